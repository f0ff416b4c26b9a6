// Program entry: reads the command line, then runs the batch (both folders given)
// or opens the desktop window (neither given).
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "batch.hpp"
#include "cli_options.hpp"
#include "progress_line.hpp"

#if COBRIDGE_HAVE_GUI
#include "gui_window.hpp"
#endif

int main(int argc, char** argv) {
  using namespace cobridge;
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  std::variant<CliOptions, int> command_line = read_command_line(args, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&command_line)) return *status;
  const CliOptions& options = std::get<CliOptions>(command_line);

  switch (launch_mode(options)) {
    case LaunchMode::BATCH: {
      // The progress line is for people watching a terminal; redirected standard
      // error stays exactly the diagnostic traces.
      std::optional<ProgressLine> progress;
      if (auto columns = terminal_columns(STDERR_FILENO)) progress.emplace(std::cerr, *columns);
      return run_cli(options, std::cout, std::cerr, progress ? &*progress : nullptr);
    }
    case LaunchMode::INCOMPLETE_FOLDERS: std::cout << INCOMPLETE_FOLDERS_ERROR << std::endl; return 1;
    case LaunchMode::WINDOW: break;
  }
#if COBRIDGE_HAVE_GUI
  return run_window(argc, argv);
#else
  std::cerr << PROGRAM_NAME
            << ": the desktop window is not built into this executable; convert from the command line with "
               "-i INPUT_FOLDER -o OUTPUT_FOLDER (see --help)"
            << std::endl;
  return 1;
#endif
}
