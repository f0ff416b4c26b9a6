// Opening the desktop window: the program's mode when it is started without
// input and output folders.
#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace cobridge {

// The line written to standard error when there is no display.
std::string no_display_message();

// Sets "icon.ico" in the folder as the window's icon when that file exists;
// returns whether it did.
bool apply_window_icon(QWidget& window, const std::filesystem::path& base_dir);

// Opens the window and runs its event loop until it is closed. Returns the exit
// status: 0; ends the process with status 1 and no_display_message when Qt finds
// no usable display, however it is named (or not) in the environment.
int run_window(int argc, char** argv);

}  // namespace cobridge
