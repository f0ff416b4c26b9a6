#include "gui_window.hpp"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "cli_options.hpp"
#include "gui_app.hpp"
#include "gui_conversion_run.hpp"
#include "gui_style.hpp"

namespace cobridge {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// What Qt says while it connects to the display, held back until it is known
// whether there is one.
std::vector<HeldMessage>& held_messages() {
  static std::vector<HeldMessage> messages;
  return messages;
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held_messages().push_back({type, context.category, text});
    return;
  }
  // Qt cannot start its display platform, whichever way there is none (no
  // display named, a display or a platform named that cannot be reached): it
  // would abort. Say what to do instead and end normally.
  std::fputs((no_display_message() + "\n").c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

// Installs hold_message while it lives; then gives Qt's held messages to the
// handler that was there before, as Qt would have.
class PlatformStartGuard {
 public:
  PlatformStartGuard() : previous_(qInstallMessageHandler(hold_message)) {}
  ~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> messages = std::move(held_messages());
    held_messages().clear();
    for (const HeldMessage& message : messages) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
      if (previous_ != nullptr) {
        previous_(message.type, context, message.text);
      } else {
        std::fputs((message.text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
      }
    }
  }
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace

std::string no_display_message() {
  return std::string(PROGRAM_NAME) +
         ": no display to open the window on; convert from the command line with -i INPUT_FOLDER -o OUTPUT_FOLDER";
}

bool apply_window_icon(QWidget& window, const std::filesystem::path& base_dir) {
  const std::filesystem::path file = base_dir / "icon.ico";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  const std::u8string name = file.u8string();
  QIcon icon(QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size())));
  if (icon.isNull()) return false;
  window.setWindowIcon(icon);
  return true;
}

int run_window(int argc, char** argv) {
  std::optional<QApplication> app;
  {
    const PlatformStartGuard guard;
    app.emplace(argc, argv);
  }
  apply_light_theme(*app);
  CobolToJavaApp window;
  apply_window_icon(window, utf8_path(QCoreApplication::applicationDirPath().toStdString()));
  window.show();
  QApplication::exec();
  return 0;
}

}  // namespace cobridge
