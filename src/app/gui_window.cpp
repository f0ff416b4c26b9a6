#include "app/gui_window.hpp"

#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "app/cli_options.hpp"
#include "app/gui_app.hpp"
#include "app/gui_conversion_run.hpp"
#include "app/gui_style.hpp"

#if COBRIDGE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace cobridge {
namespace {

bool has_environment_value(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Qt aborts the process when DISPLAY names an X server that does not answer, so
// try the connection first.
bool x_server_answers() {
#if COBRIDGE_HAVE_XCB
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool ok = connection != nullptr && xcb_connection_has_error(connection) == 0;
  if (connection != nullptr) xcb_disconnect(connection);
  return ok;
#else
  return true;
#endif
}

}  // namespace

bool display_available() {
#if defined(_WIN32) || defined(__APPLE__)
  return true;
#else
  if (has_environment_value("QT_QPA_PLATFORM") || has_environment_value("WAYLAND_DISPLAY")) return true;
  return has_environment_value("DISPLAY") && x_server_answers();
#endif
}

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
  // Qt would abort without a display; say what to do instead.
  if (!display_available()) {
    std::cerr << no_display_message() << std::endl;
    return 1;
  }
  QApplication app(argc, argv);
  apply_light_theme(app);
  CobolToJavaApp window;
  apply_window_icon(window, utf8_path(QCoreApplication::applicationDirPath().toStdString()));
  window.show();
  QApplication::exec();
  return 0;
}

}  // namespace cobridge
