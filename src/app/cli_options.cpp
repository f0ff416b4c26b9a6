/*
 * Turns the words of the command line into a CliOptions and prints the usage and help, driven by
 * one constant table. parse_command_line walks the words, resolves each option to a table row by
 * long name, prefix or short letter, and store writes the value through the row's member pointer.
 * The help functions loop over the same rows, so a new row shows up in parsing, usage and help
 * together. read_command_line adds the printing and exit status, and the functions after it
 * translate the finished options into what the conversion uses.
 */
#include "cli_options.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <ostream>

#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// An empty span switches off the choice check in store and the "one of" line in help_text.
constexpr std::span<const std::string_view> kAnyValue{};

// Adding an option is adding a row (and its field in CliOptions).
const std::array<OptionSpec, 21> COMMAND_LINE_OPTIONS = {{
    {'h', "help", "", "show this help message and exit", "", std::monostate{}, kAnyValue},
    {'i', "input", "FOLDER", "Input folder containing COBOL files (CLI execution)", "", &CliOptions::input, kAnyValue},
    {'o', "output", "FOLDER", "Output folder for generated Java files", "", &CliOptions::output, kAnyValue},
    {'p', "package", "PACKAGE", "Package name for generated classes", DEFAULT_PACKAGE, &CliOptions::package, kAnyValue},
    {'e', "encoding", "ENCODING", "Source encoding", DEFAULT_ENCODING, &CliOptions::encoding, kAnyValue},
    {'\0', "ext", "EXTENSIONS", "Comma-separated file extensions to process", DEFAULT_EXTENSIONS, &CliOptions::ext,
     kAnyValue},
    {'\0', "vendor", "VENDOR", "Vendor dialect", AUTO_DIALECT, &CliOptions::vendor, DIALECT_SETTINGS},
    {'\0', "no-getters", "", "Disable generating Getters/Setters", "", &CliOptions::no_getters, kAnyValue},
    {'\0', "no-bigdecimal", "", "Disable using BigDecimal for decimals", "", &CliOptions::no_bigdecimal, kAnyValue},
    {'\0', "no-javadoc", "", "Disable generating Javadoc comments", "", &CliOptions::no_javadoc, kAnyValue},
    {'\0', "no-tostring", "", "Disable generating toString()", "", &CliOptions::no_tostring, kAnyValue},
    {'\0', "no-classes", "", "Disable extracting Data Classes", "", &CliOptions::no_classes, kAnyValue},
    {'\0', "no-enums", "", "Disable extracting Enums", "", &CliOptions::no_enums, kAnyValue},
    {'\0', "no-services", "", "Disable extracting Services", "", &CliOptions::no_services, kAnyValue},
    {'\0', "no-filehandlers", "", "Disable extracting File Handlers", "", &CliOptions::no_filehandlers, kAnyValue},
    // Added after the conversion options; neither name shares a first letter with
    // them, so every prefix that resolved before still resolves the same way.
    {'j', "jobs", "N", "Number of parallel workers", "0 = every core", &CliOptions::jobs, kAnyValue},
    {'\0', "report", "FILE", "Write a JSON migration assessment report to FILE when the batch ends", "",
     &CliOptions::report, kAnyValue},
    // No other long option begins with "c", so "--c" and up resolve here alone.
    {'I', "copybook-dir", "DIR", "Folder searched for COPY members; repeat for more folders, searched in order", "",
     &CliOptions::copybook_dirs, kAnyValue},
    // The only long option that begins with "s": "--s" and up resolve here alone.
    {'\0', "source-format", "FORMAT",
     "Source layout: auto (the source's directives, else the way its lines are written), fixed or free",
     SOURCE_FORMAT_NAMES[0], &CliOptions::source_format, SOURCE_FORMAT_NAMES},
    // "--h" keeps naming --help alone: this option answers to "--ht" and up.
    {'\0', "html-report", "DIR", "Write an HTML migration report (index.html and a page per source) into DIR", "",
     &CliOptions::html_report, kAnyValue, 2},
    // Shares "--r" with --report: "--re" and "--ru" tell them apart.
    {'\0', "runnable", "", "Generate Java that compiles and runs as the COBOL does, with its runtime", "",
     &CliOptions::runnable, kAnyValue},
}};

// The help row (monostate) and the switches (bool) stand alone; a text, list or number row needs a
// value.
bool takes_value(const OptionSpec& spec) {
  return !std::holds_alternative<std::monostate>(spec.target) &&
         !std::holds_alternative<bool CliOptions::*>(spec.target);
}

std::string display_name(const OptionSpec& spec) {
  std::string name;
  if (spec.short_name != '\0') name = std::string("-") + spec.short_name + "/";
  return name + "--" + std::string(spec.long_name);
}

// A word that reads as an option rather than as a value; a lone "-" and negative
// numbers are values.
bool looks_like_option(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  // "-1.5" has only digits and dots after its dash, so it is a value; "--" does not, so it is
  // never taken as the value of the option before it.
  return !std::all_of(word.begin() + 1, word.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

struct Resolution {
  const OptionSpec* spec = nullptr;
  std::string error;
};

// An exact long name wins; otherwise a prefix must match exactly one option.
Resolution resolve_long(std::string_view name, std::string_view word) {
  std::vector<const OptionSpec*> candidates;
  for (const OptionSpec& spec : COMMAND_LINE_OPTIONS) {
    if (spec.long_name == name) return {&spec, {}};
    // An empty name, as in "--=x", is shorter than every shortest_prefix and matches nothing. With
    // 2 for html-report, "--h" reaches help alone, while "--ht" finds html-report.
    if (name.size() >= spec.shortest_prefix && spec.long_name.starts_with(name)) candidates.push_back(&spec);
  }
  if (candidates.size() == 1) return {candidates.front(), {}};
  if (candidates.empty()) return {nullptr, "unrecognized arguments: " + std::string(word)};
  // Several rows share the prefix: "--e" ends here with the list "--encoding, --ext".
  std::string list;
  for (const OptionSpec* spec : candidates) list += (list.empty() ? "--" : ", --") + std::string(spec->long_name);
  return {nullptr, "ambiguous option: " + std::string(word) + " could match " + list};
}

const OptionSpec* find_short(char name) {
  for (const OptionSpec& spec : COMMAND_LINE_OPTIONS) {
    // Rows without a short form hold '\0', which must not count as a match.
    if (spec.short_name != '\0' && spec.short_name == name) return &spec;
  }
  return nullptr;
}

// Stores one value; returns a usage error, if any.
std::optional<std::string> store(const OptionSpec& spec, std::string_view value, CliOptions& options) {
  // Compared exactly, case included, and before anything is stored, so a refused value leaves
  // options unchanged.
  if (!spec.choices.empty() && std::find(spec.choices.begin(), spec.choices.end(), value) == spec.choices.end()) {
    std::string list;
    for (std::string_view choice : spec.choices) list += (list.empty() ? "" : ", ") + quoted(choice);
    return "argument " + display_name(spec) + ": invalid choice: " + quoted(value) + " (choose from " + list + ")";
  }
  if (auto number = std::get_if<int CliOptions::*>(&spec.target)) {
    int parsed = 0;
    // from_chars stops at the first character it can't use, so end must reach the end of the text:
    // "4x" parses as 4 but is refused. A number too large for int comes back as an error, and
    // "-1", which looks_like_option lets through as a value, fails the range test.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() || parsed < 0 ||
        parsed > MAX_JOBS) {
      return "argument " + display_name(spec) + ": invalid value: " + quoted(value) +
             " (expected a whole number from 0 to " + std::to_string(MAX_JOBS) + ")";
    }
    // Assignment means a repeated option keeps its last value, while the list branch below
    // appends.
    options.** number = parsed;
  } else if (auto text = std::get_if<std::string CliOptions::*>(&spec.target)) {
    options.** text = std::string(value);
  } else if (auto list = std::get_if<std::vector<std::string> CliOptions::*>(&spec.target)) {
    (options.**list).emplace_back(value);
  }
  return std::nullopt;
}

std::string left_column(const OptionSpec& spec) {
  std::string left = "  ";
  if (spec.short_name != '\0') left += std::string("-") + spec.short_name + ", ";
  left += "--" + std::string(spec.long_name);
  if (!spec.value_name.empty()) left += " " + std::string(spec.value_name);
  return left;
}

// Uses the short form where there is one: "[-i FOLDER]", but "[--ext EXTENSIONS]". Every token is
// bracketed, since the parser demands no option.
std::string usage_token(const OptionSpec& spec) {
  std::string name = spec.short_name != '\0' ? std::string("-") + spec.short_name : "--" + std::string(spec.long_name);
  if (!spec.value_name.empty()) name += " " + std::string(spec.value_name);
  return "[" + name + "]";
}

}  // namespace

std::span<const OptionSpec> command_line_options() { return COMMAND_LINE_OPTIONS; }

// Values are stored as they are met, so after an error parsed.options still holds those that came
// before it; callers must look at error first.
ParsedCommandLine parse_command_line(std::span<const std::string> args) {
  ParsedCommandLine parsed;
  auto fail = [&parsed](std::string message) {
    parsed.error = std::move(message);
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") {
      // There are no positional arguments, so a word after "--" is an error, while a trailing "--"
      // just ends the parse.
      if (i + 1 < args.size()) return fail("unrecognized arguments: " + args[i + 1]);
      break;
    }
    if (!looks_like_option(word)) return fail("unrecognized arguments: " + word);

    const OptionSpec* spec = nullptr;
    // The optional tells "--package=" (an empty value was given) from "--package" (the value is
    // still to be found in the next word).
    std::optional<std::string_view> inline_value;
    if (word.starts_with("--")) {
      std::string_view body = std::string_view(word).substr(2);
      std::size_t equals = body.find('=');
      if (equals != std::string_view::npos) {
        inline_value = body.substr(equals + 1);
        body = body.substr(0, equals);
      }
      Resolution resolved = resolve_long(body, word);
      if (!resolved.spec) return fail(resolved.error);
      spec = resolved.spec;
    } else {
      spec = find_short(word[1]);
      // Help and the switches can't have text behind their letter, so "-hi" is refused rather than
      // read as two options.
      if (!spec || (!takes_value(*spec) && word.size() > 2)) return fail("unrecognized arguments: " + word);
      // The rest of the word is the value as it stands: "-j4" gives "4", but "-j=4" gives "=4",
      // which store refuses.
      if (word.size() > 2) inline_value = std::string_view(word).substr(2);
    }

    if (std::holds_alternative<std::monostate>(spec->target)) {
      parsed.help_requested = true;
      return parsed;
    }
    if (!takes_value(*spec)) {
      // A switch can only be turned on: "--no-enums=false" is a usage error, not a way to turn it
      // off.
      if (inline_value)
        return fail("argument " + display_name(*spec) + ": ignored explicit argument " + quoted(*inline_value));
      parsed.options.*std::get<bool CliOptions::*>(spec->target) = true;
      continue;
    }
    std::string_view value;
    if (inline_value) {
      // An inline value skips the looks_like_option test, so a value that starts with a dash can
      // be given as "--output=-dir".
      value = *inline_value;
    } else if (i + 1 < args.size() && !looks_like_option(args[i + 1])) {
      value = args[++i];
    } else {
      return fail("argument " + display_name(*spec) + ": expected one argument");
    }
    if (auto error = store(*spec, value, parsed.options)) return fail(*error);
  }
  return parsed;
}

std::string option_help(const OptionSpec& spec) {
  std::string help(spec.help);
  if (!spec.shown_default.empty()) help += " (default: " + std::string(spec.shown_default) + ")";
  return help;
}

std::string usage_line() {
  constexpr std::size_t kWidth = 100;
  const std::string head = "usage: " + std::string(PROGRAM_NAME) + " ";
  std::string usage = head;
  std::size_t line_length = head.size();
  bool first = true;
  for (const OptionSpec& spec : COMMAND_LINE_OPTIONS) {
    std::string token = usage_token(spec);
    // The 1 is the separating space. The first token is never wrapped, as that would leave the
    // head alone on its line.
    if (!first && line_length + 1 + token.size() > kWidth) {
      usage += "\n" + std::string(head.size(), ' ');
      line_length = head.size();
    } else if (!first) {
      usage += ' ';
      ++line_length;
    }
    usage += token;
    line_length += token.size();
    first = false;
  }
  return usage;
}

std::string help_text() {
  constexpr std::size_t kHelpColumn = 30;
  std::string help = usage_line() + "\n\n" + std::string(PROGRAM_DESCRIPTION) + "\n\noptions:\n";
  const std::string indent(kHelpColumn, ' ');
  for (const OptionSpec& spec : COMMAND_LINE_OPTIONS) {
    std::string left = left_column(spec);
    // A left side of up to 28 characters keeps at least two spaces before the help column; a
    // longer one gets a line of its own. The 24 characters of "  -I, --copybook-dir DIR" are
    // padded with 6 spaces.
    if (left.size() + 2 > kHelpColumn) {
      help += left + "\n" + indent;
    } else {
      help += left + std::string(kHelpColumn - left.size(), ' ');
    }
    help += option_help(spec) + "\n";
    if (!spec.choices.empty()) {
      std::string list;
      for (std::string_view choice : spec.choices) list += (list.empty() ? "" : ", ") + std::string(choice);
      help += indent + "one of: " + list + "\n";
    }
  }
  return help;
}

std::variant<CliOptions, int> read_command_line(std::span<const std::string> args, std::ostream& out,
                                                std::ostream& err) {
  ParsedCommandLine parsed = parse_command_line(args);
  // The parser stops at the help option or at the first error, so at most one of the two is set.
  if (parsed.help_requested) {
    out << help_text();
    return 0;
  }
  if (!parsed.error.empty()) {
    err << usage_line() << "\n" << PROGRAM_NAME << ": error: " << parsed.error << "\n";
    return 2;
  }
  return std::move(parsed.options);
}

LaunchMode launch_mode(const CliOptions& options) {
  bool has_input = !options.input.empty();
  bool has_output = !options.output.empty();
  if (has_input && has_output) return LaunchMode::BATCH;
  if (has_input || has_output) return LaunchMode::INCOMPLETE_FOLDERS;
  return LaunchMode::WINDOW;
}

SourceFormat source_format(const CliOptions& options) {
  return parse_source_format(options.source_format).value_or(SourceFormat::AUTO);
}

std::vector<std::filesystem::path> copybook_folders(const CliOptions& options) {
  std::vector<std::filesystem::path> folders;
  for (const std::string& dir : options.copybook_dirs) {
    // " lib " becomes "lib". Nothing here tests whether a folder exists or was already given.
    std::string_view trimmed = text::trim(dir);
    if (!trimmed.empty()) folders.emplace_back(trimmed);
  }
  return folders;
}

TransformOptions transform_options(const CliOptions& options) {
  TransformOptions transform;
  transform.package_name = options.package;
  // The switches say what to leave out and these fields what to do, hence the negations; a new
  // switch of this kind needs one too.
  transform.generate_getters_setters = !options.no_getters;
  transform.use_big_decimal = !options.no_bigdecimal;
  transform.generate_javadoc = !options.no_javadoc;
  transform.generate_toString = !options.no_tostring;
  transform.extract_data_classes = !options.no_classes;
  transform.extract_enums = !options.no_enums;
  transform.extract_file_handlers = !options.no_filehandlers;
  transform.group_related_paragraphs = !options.no_services;
  transform.vendor_type = options.vendor;
  return transform;
}

}  // namespace cobridge
