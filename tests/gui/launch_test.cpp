// Starting the window: no display, the window icon, and pictures of the window.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QProcess>

#include "gui_test_support.hpp"
#include "gui_window.hpp"

namespace cobridge::testing {
namespace {

// Every way of having no usable display: none named, a platform or a display
// named that cannot be reached. Qt itself would abort for each.
TEST(Launch, WithoutADisplayExplainsTheCommandLineAndFails) {
  TempTree runtime;  // an empty runtime folder: no Wayland compositor listens there
  const std::vector<std::vector<std::pair<QString, QString>>> environments = {
      {},
      {{"QT_QPA_PLATFORM", "xcb"}},
      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}},
      {{"DISPLAY", ":97"}},
      {{"WAYLAND_DISPLAY", "wayland-97"}, {"XDG_RUNTIME_DIR", QString::fromStdString(runtime.path().string())}},
      {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-97"}},
      {{"QT_QPA_PLATFORM", "wayland;xcb"}},
      {{"QT_QPA_PLATFORM", "no-such-platform"}},
  };
  for (const auto& variables : environments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    QString described;
    for (const auto& [name, value] : variables) {
      environment.insert(name, value);
      described += name + "=" + value + " ";
    }
    for (const QStringList& args : {QStringList{}, QStringList{"-i", "", "-o", ""}}) {
      SCOPED_TRACE(described.toStdString() + args.join(' ').toStdString());
      QProcess process;
      process.setProcessEnvironment(environment);
      process.start(QString::fromUtf8(COBRIDGE_BINARY), args);
      ASSERT_TRUE(process.waitForFinished(60000));
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), 1);
      EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
      const QString err = QString::fromUtf8(process.readAllStandardError());
      EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
      EXPECT_TRUE(err.contains("no display")) << err.toStdString();
      EXPECT_TRUE(err.contains("-i INPUT_FOLDER -o OUTPUT_FOLDER")) << err.toStdString();
    }
  }
}

TEST(Launch, IconBesideTheExecutableBecomesTheWindowIcon) {
  TempTree folder;
  CobolToJavaApp window;
  EXPECT_FALSE(apply_window_icon(window, folder.path()));
  EXPECT_TRUE(window.windowIcon().isNull());

  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(QColor("#2c3e50"));
  ASSERT_TRUE(image.save(QString::fromStdString(folder.path("icon.ico").string()), "ICO"));
  EXPECT_TRUE(apply_window_icon(window, folder.path()));
  EXPECT_FALSE(window.windowIcon().isNull());
}

// Pictures for the documentation and for checking the fonts by eye; every script
// must show glyphs, not empty boxes.
using Screenshots = WindowTest;

TEST_F(Screenshots, RendersTheWindowInFourLanguagesAndAfterARun) {
  const QDir folder(QString::fromStdString((fs::path(COBRIDGE_BINARY).parent_path() / "screenshots").string()));
  ASSERT_TRUE(folder.mkpath("."));
  auto save = [&](const QString& name) {
    // Lets the layouts take the new texts' sizes, one level of nesting per pass.
    for (int pass = 0; pass < 8; ++pass) QCoreApplication::sendPostedEvents();
    QImage picture = window->grab().toImage();
    EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio()) << name.toStdString();
    EXPECT_TRUE(picture.save(folder.filePath(name))) << name.toStdString();
  };
  auto show_language = [&](const char* native) {
    window->language_box->setCurrentIndex(window->language_box->findText(QString::fromUtf8(native)));
  };
  for (const char* native : {"English", "日本語", "العربية", "हिन्दी"}) {
    show_language(native);
    save(QString("window-%1.png").arg(QString::fromStdString(window->i18n.lang())));
  }
  // The longest texts at the smallest size.
  window->resize(window->minimumSize());
  for (const char* native : {"Русский", "Español"}) {
    show_language(native);
    save(QString("window-%1-smallest.png").arg(QString::fromStdString(window->i18n.lang())));
  }
  window->resize(850, 750);

  window->language_box->setCurrentIndex(0);
  tree.write("in/ALPHA.cbl", alpha_program());
  tree.write("in/sub/BETA.cbl", cobol_program("BETA"));
  set_folders(tree.path("in").string(), tree.path("out").string());
  window->_log("Cancellation requested...", LogTag::WARNING);
  convert_and_wait();
  window->_log("  ERROR: an example of the error colour", LogTag::ERROR);
  save("window-run.png");
}

}  // namespace
}  // namespace cobridge::testing
