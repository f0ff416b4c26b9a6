// Opening the desktop window: the program's mode when it is started without
// input and output folders.
#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace cobridge {

// False on a host that has no display to open a window on: no X11 or Wayland
// display and no Qt platform named in the environment.
bool display_available();

// The line written to standard error when there is no display.
std::string no_display_message();

// Sets "icon.ico" in the folder as the window's icon when that file exists;
// returns whether it did.
bool apply_window_icon(QWidget& window, const std::filesystem::path& base_dir);

// Opens the window and runs its event loop until it is closed. Returns the exit
// status: 0, or 1 when there is no display.
int run_window(int argc, char** argv);

}  // namespace cobridge
