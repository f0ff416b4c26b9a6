// The command line: its options as one table, the parser over that table, the
// help text, and the rule that picks between the batch and the window.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cobol_parser/source_format.hpp"
#include "driver/run_defaults.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

// One value per option. An empty folder value counts as not given.
struct CliOptions {
  std::string input;
  std::string output;
  std::string package{DEFAULT_PACKAGE};
  std::string encoding{DEFAULT_ENCODING};
  std::string ext{DEFAULT_EXTENSIONS};
  std::string vendor{AUTO_DIALECT};
  bool no_getters = false;
  bool no_bigdecimal = false;
  bool no_javadoc = false;
  bool no_tostring = false;
  bool no_classes = false;
  bool no_enums = false;
  bool no_services = false;
  bool no_filehandlers = false;
  // Beyond the conversion itself: parallel workers (0: one per core) and the
  // assessment report's file (empty: no report).
  int jobs = 0;
  std::string report;
  // The folder of the HTML report (empty: no HTML report).
  std::string html_report;
  // Folders searched for COPY members, in the order given; none: COPY statements
  // are not expanded.
  std::vector<std::string> copybook_dirs;
  // How source lines are laid out: a name of SOURCE_FORMAT_NAMES.
  std::string source_format{SOURCE_FORMAT_NAMES[0]};
  // The runnable form in place of the readable one.
  bool runnable = false;
};

// The largest worker count the command line accepts.
inline constexpr int MAX_JOBS = 1024;

// Where an option's value goes: nothing (the help option), a text (the last
// value wins), a switch, a list that collects every value in order, or a whole
// number from 0 to MAX_JOBS.
using OptionTarget = std::variant<std::monostate, std::string CliOptions::*, bool CliOptions::*,
                                  std::vector<std::string> CliOptions::*, int CliOptions::*>;

struct OptionSpec {
  char short_name;              // '\0' when the option has no short form
  std::string_view long_name;   // without the leading "--"
  std::string_view value_name;  // shown in the help; empty for switches
  std::string_view help;
  std::string_view shown_default;  // added to the help as " (default: ...)"; empty: none
  OptionTarget target;
  std::span<const std::string_view> choices;  // empty: any value
  // The fewest characters of the long name that select it, so that an option
  // added later takes no prefix that named another option before.
  std::size_t shortest_prefix = 1;
};

// Every option in the order of the help listing, the help option first.
std::span<const OptionSpec> command_line_options();

inline constexpr std::string_view PROGRAM_NAME = "cobridge";
inline constexpr std::string_view PROGRAM_DESCRIPTION = "COBOL to Java Migration Tool";

struct ParsedCommandLine {
  CliOptions options;
  bool help_requested = false;
  std::string error;  // a usage error; empty when the command line is valid
};

// Parses the words after the program name. Stops at the first usage error or
// at the help option.
ParsedCommandLine parse_command_line(std::span<const std::string> args);

// The option's line of the help: its text and, when it has one, its default.
std::string option_help(const OptionSpec& spec);
std::string usage_line();
std::string help_text();

// Parses the command line; prints the help (to `out`) or a usage error (to `err`)
// and returns the exit status (0 or 2) when the program should end there.
std::variant<CliOptions, int> read_command_line(std::span<const std::string> args, std::ostream& out,
                                                std::ostream& err);

enum class LaunchMode { BATCH, WINDOW, INCOMPLETE_FOLDERS };

LaunchMode launch_mode(const CliOptions& options);

inline constexpr std::string_view INCOMPLETE_FOLDERS_ERROR =
    "[ERROR] Both -i/--input and -o/--output must be provided for CLI execution.";

// The conversion options that the switches and the package give.
TransformOptions transform_options(const CliOptions& options);

// The source format the option names (AUTO for a name it does not know, which
// the command line refuses before).
SourceFormat source_format(const CliOptions& options);

// The copybook folders to search, in the order given. Blank values are dropped:
// they would name the working directory.
std::vector<std::filesystem::path> copybook_folders(const CliOptions& options);

}  // namespace cobridge
