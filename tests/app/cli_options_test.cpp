/*
 * Follows the command line from raw words to the settings of a run. parse_command_line fills a
 * CliOptions or an error text, read_command_line turns errors and help into printed text and an
 * exit status, launch_mode decides between batch and window, and transform_options carries the
 * switches over to the conversion. All of it runs on plain vectors of words that do not include
 * the program name. Most tests are tables fed through one loop, so a new form usually needs just a
 * new row.
 */
#include "cli_options.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {
namespace {

using Args = std::vector<std::string>;

// The expectation is a predicate instead of a complete CliOptions, so a row checks just the fields
// it is about and stays valid when options are added.
struct AcceptedCase {
  Args args;
  std::function<bool(const CliOptions&)> holds;
  const char* what;
};

TEST(CommandLine, AcceptedForms) {
  // Some rows fix less obvious rules. A short option takes everything attached to it, so
  // "-p=three" yields "=three" with the equals sign, while "--package=three" would yield "three".
  // A lone "-" is a value and not an option. Values such as " .cbl , " come through untrimmed;
  // trimming is left to later steps.
  const AcceptedCase cases[] = {
      {{},
       [](const CliOptions& o) {
         return o.input.empty() && o.output.empty() && o.package == "com.migrated" && o.encoding == "utf-8" &&
                o.ext == ".cbl,.cob,.cobol,.CBL,.COB" && o.vendor == "auto" && !o.no_getters && !o.no_filehandlers;
       },
       "defaults"},
      {{"-i", "in", "-o", "out"},
       [](const CliOptions& o) { return o.input == "in" && o.output == "out"; },
       "short options"},
      {{"--input", "in", "--output=out"},
       [](const CliOptions& o) { return o.input == "in" && o.output == "out"; },
       "long option with next word or ="},
      {{"-iin", "-p", "a.b"},
       [](const CliOptions& o) { return o.input == "in" && o.package == "a.b"; },
       "short option with attached value"},
      {{"--inp", "in", "--out", "out", "--pack=p", "--enc", "cp932", "--ve", "ibm", "--ex", ".x"},
       [](const CliOptions& o) {
         // A long option may be cut short as long as one option matches: --ex is enough for --ext,
         // whereas --e would also fit --encoding and is refused in UsageErrors.
         return o.input == "in" && o.output == "out" && o.package == "p" && o.encoding == "cp932" &&
                o.vendor == "ibm" && o.ext == ".x";
       },
       "unique prefixes"},
      {{"-p", "one", "--package", "two", "-p=three"},
       [](const CliOptions& o) { return o.package == "=three"; },
       "last value wins"},
      {{"--input="}, [](const CliOptions& o) { return o.input.empty(); }, "empty value"},
      {{"-p", "-", "--ext", " .cbl , "},
       [](const CliOptions& o) { return o.package == "-" && o.ext == " .cbl , "; },
       "values kept as written"},
      {{"--no-getters", "--no-bigd", "--no-j", "--no-t", "--no-c", "--no-e", "--no-s", "--no-f"},
       [](const CliOptions& o) {
         // One letter after "--no-" is enough for seven of these because the eight switches all
         // start with different letters. A new switch that shares a first letter would break this
         // row.
         return o.no_getters && o.no_bigdecimal && o.no_javadoc && o.no_tostring && o.no_classes && o.no_enums &&
                o.no_services && o.no_filehandlers;
       },
       "every switch, by prefix"},
      {{"--s", "free", "--source-format=fixed"},
       [](const CliOptions& o) { return o.source_format == "fixed"; },
       "source format, by prefix and in full"},
      {{},
       [](const CliOptions& o) { return o.source_format == "auto" && source_format(o) == SourceFormat::AUTO; },
       "source format by default"},
      {{"--ht", "web", "--html-report=site"},
       [](const CliOptions& o) { return o.html_report == "site"; },
       "HTML report folder, by prefix and in full"},
  };
  for (const AcceptedCase& c : cases) {
    ParsedCommandLine parsed = parse_command_line(c.args);
    EXPECT_EQ(parsed.error, "") << c.what;
    EXPECT_FALSE(parsed.help_requested) << c.what;
    EXPECT_TRUE(c.holds(parsed.options)) << c.what;
  }
}

TEST(CommandLine, EveryDialectCodeIsAcceptedAndNothingElse) {
  // Walks the vendor list itself, so a newly added dialect is covered without a change here.
  for (VendorType vendor : all_vendor_types()) {
    std::string code(vendor_code(vendor));
    ParsedCommandLine parsed = parse_command_line(Args{"--vendor", code});
    EXPECT_EQ(parsed.error, "") << code;
    EXPECT_EQ(parsed.options.vendor, code);
  }
  // Unlike option names, vendor codes must match exactly: no other case, no prefix, no blanks
  // around them.
  for (const char* bad : {"IBM", "", "gnu", "auto "}) {
    EXPECT_NE(parse_command_line(Args{"--vendor", bad}).error.find("invalid choice"), std::string::npos) << bad;
  }
}

TEST(CommandLine, UsageErrors) {
  struct Case {
    Args args;
    const char* error;
  };
  // In "-i -o out" the word -o is not swallowed as the folder, because it looks like an option, so
  // -i is left without a value. After "--" words are no longer options, and since the program
  // takes no bare arguments, "in" is left over. Some rows hold only the beginning of a longer
  // message, such as the list of vendors.
  const Case cases[] = {
      {{"--bogus"}, "unrecognized arguments: --bogus"},
      {{"-x"}, "unrecognized arguments: -x"},
      {{"stray"}, "unrecognized arguments: stray"},
      {{"-i", "in", "-o", "out", "extra"}, "unrecognized arguments: extra"},
      {{"--", "in"}, "unrecognized arguments: in"},
      {{"-i"}, "argument -i/--input: expected one argument"},
      {{"-i", "-o", "out"}, "argument -i/--input: expected one argument"},
      {{"--ext"}, "argument --ext: expected one argument"},
      {{"--e", "x"}, "ambiguous option: --e could match --encoding, --ext"},
      {{"--no"}, "ambiguous option: --no could match --no-getters, --no-bigdecimal"},
      {{"--no-getters=yes"}, "argument --no-getters: ignored explicit argument 'yes'"},
      {{"-hx"}, "unrecognized arguments: -hx"},
      {{"--vendor", "acme"}, "argument --vendor: invalid choice: 'acme' (choose from 'auto', 'standard', 'ibm'"},
      {{"--source-format", "FREE"},
       "argument --source-format: invalid choice: 'FREE' (choose from 'auto', 'fixed', 'free')"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    std::variant<CliOptions, int> result = read_command_line(c.args, out, err);
    // Has to be an ASSERT: std::get<int> below would throw if the variant held options.
    ASSERT_TRUE(std::holds_alternative<int>(result)) << c.error;
    EXPECT_EQ(std::get<int>(result), 2) << c.error;
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(err.str().starts_with("usage: cobridge ")) << err.str();
    // Searched for as a part of the text, since the usage comes first and the row may stop before
    // the message does.
    EXPECT_NE(err.str().find("cobridge: error: " + std::string(c.error)), std::string::npos) << err.str();
  }
}

TEST(CommandLine, HelpListsEveryOptionAndExitsZero) {
  // "--h" also begins --html-report but must still mean help. In the last row help is met before
  // "--bogus", so the unknown option is never reported.
  for (const Args& args :
       {Args{"-h"}, Args{"--help"}, Args{"--he"}, Args{"--h"}, Args{"-i", "in", "--help", "--bogus"}}) {
    std::ostringstream out;
    std::ostringstream err;
    std::variant<CliOptions, int> result = read_command_line(args, out, err);
    ASSERT_TRUE(std::holds_alternative<int>(result));
    EXPECT_EQ(std::get<int>(result), 0);
    EXPECT_EQ(err.str(), "");
    const std::string help = out.str();
    EXPECT_TRUE(help.starts_with("usage: cobridge "));
    EXPECT_NE(help.find("\nCOBOL to Java Migration Tool\n"), std::string::npos);
    // Reads the option table itself, so an option added there must show up in the help with its
    // text.
    for (const OptionSpec& spec : command_line_options()) {
      EXPECT_NE(help.find("--" + std::string(spec.long_name)), std::string::npos) << spec.long_name;
      EXPECT_NE(help.find(option_help(spec) + "\n"), std::string::npos) << spec.help;
    }
    // The defaults must appear as their real values in the help, so changing one means changing it
    // here and in AcceptedForms.
    for (const char* line :
         {"Package name for generated classes (default: com.migrated)\n", "Source encoding (default: utf-8)\n",
          "Comma-separated file extensions to process (default: .cbl,.cob,.cobol,.CBL,.COB)\n",
          "Vendor dialect (default: auto)\n"}) {
      EXPECT_NE(help.find(line), std::string::npos) << line;
    }
  }
}

// Only emptiness counts: both folders given means batch, one means an error, none means the
// window.
TEST(CommandLine, ModeRule) {
  struct Case {
    const char* input;
    const char* output;
    LaunchMode mode;
  };
  const Case cases[] = {
      {"in", "out", LaunchMode::BATCH},
      {"   ", "out", LaunchMode::BATCH},  // blanks are a value; the batch then finds no folder
      {"in", "", LaunchMode::INCOMPLETE_FOLDERS},
      {"", "out", LaunchMode::INCOMPLETE_FOLDERS},
      {"", "", LaunchMode::WINDOW},
  };
  for (const Case& c : cases) {
    CliOptions options;
    options.input = c.input;
    options.output = c.output;
    EXPECT_EQ(launch_mode(options), c.mode) << "'" << c.input << "' '" << c.output << "'";
  }
}

TEST(CommandLine, SwitchesTurnTheirConversionOptionOff) {
  // The package keeps its blanks at this stage. With no switch given, every conversion option is
  // on.
  TransformOptions defaults = transform_options(parse_command_line(Args{"-p", " pkg "}).options);
  EXPECT_EQ(defaults.package_name, " pkg ");
  EXPECT_EQ(defaults.vendor_type, "auto");
  EXPECT_TRUE(defaults.generate_getters_setters && defaults.use_big_decimal && defaults.generate_javadoc &&
              defaults.generate_toString && defaults.extract_data_classes && defaults.extract_enums &&
              defaults.extract_file_handlers && defaults.group_related_paragraphs);

  // The pointer to member lets a row name the field its switch turns off, so one loop can check
  // them all. The pairs are not always alike by name: --no-services clears
  // group_related_paragraphs.
  struct Case {
    const char* option;
    bool TransformOptions::*field;
  };
  const Case cases[] = {
      {"--no-getters", &TransformOptions::generate_getters_setters},
      {"--no-bigdecimal", &TransformOptions::use_big_decimal},
      {"--no-javadoc", &TransformOptions::generate_javadoc},
      {"--no-tostring", &TransformOptions::generate_toString},
      {"--no-classes", &TransformOptions::extract_data_classes},
      {"--no-enums", &TransformOptions::extract_enums},
      {"--no-services", &TransformOptions::group_related_paragraphs},
      {"--no-filehandlers", &TransformOptions::extract_file_handlers},
  };
  for (const Case& c : cases) {
    TransformOptions options = transform_options(parse_command_line(Args{c.option, "--vendor", "nec"}).options);
    EXPECT_FALSE(options.*c.field) << c.option;
    EXPECT_EQ(options.vendor_type, "nec");
    // Adds one for each listed field that is false. For --no-enums, extract_enums adds 1 and the
    // other seven add 0; a sum above 1 means that the switch touched a neighbour.
    int off = 0;
    for (const Case& other : cases) off += options.*other.field ? 0 : 1;
    EXPECT_EQ(off, 1) << c.option << " turned off another switch too";
  }
}

}  // namespace
}  // namespace cobridge
