// The options beyond the conversion itself: -j/--jobs and --report.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli_options.hpp"

namespace cobridge {
namespace {

using Args = std::vector<std::string>;

// The conversion's own long options. Each of their prefixes must resolve as it
// would if these were the only options: to the same option, or to the same error.
constexpr std::string_view CONVERSION_OPTIONS[] = {
    "help",        "input",      "output",     "package",       "encoding",
    "ext",         "vendor",     "no-getters", "no-bigdecimal", "no-javadoc",
    "no-tostring", "no-classes", "no-enums",   "no-services",   "no-filehandlers",
};

TEST(BatchOptions, EveryPrefixOfTheConversionOptionsResolvesAsBefore) {
  for (std::string_view name : CONVERSION_OPTIONS) {
    for (std::size_t length = 1; length <= name.size(); ++length) {
      const std::string prefix(name.substr(0, length));
      // The expected matches come from the table alone, so a newer option that shares a prefix
      // with one of these names makes the test fail. An option starting with "p", for example,
      // would turn --p, now short for --package, ambiguous.
      std::vector<std::string_view> matches;
      for (std::string_view other : CONVERSION_OPTIONS) {
        if (other == prefix) {
          matches = {other};
          break;
        }
        if (other.starts_with(prefix)) matches.push_back(other);
      }
      // The help option ends parsing, a value option takes the word after it, a switch none.
      const ParsedCommandLine parsed = parse_command_line(Args{"--" + prefix, "value"});
      // For example, --e fits both encoding and ext and must be refused, while --en leaves only
      // encoding.
      if (matches.size() > 1) {
        EXPECT_NE(parsed.error.find("ambiguous option: --" + prefix + " could match"), std::string::npos) << prefix;
        continue;
      }
      ASSERT_EQ(matches.size(), 1u) << prefix;
      const std::string_view option = matches.front();
      if (option == "help") {
        EXPECT_TRUE(parsed.help_requested) << prefix;
      } else if (option.starts_with("no-")) {
        // The complaint about the leftover word shows that the switch was recognised and did not
        // consume it.
        EXPECT_EQ(parsed.error, "unrecognized arguments: value") << prefix;
      } else {
        // An empty error means the option took the word as its value. Only vendor restricts its
        // values, and its message gives the full option name even when the prefix was as short as
        // --v.
        EXPECT_EQ(parsed.error, option == "vendor" ? "argument --vendor: invalid choice: 'value' (choose from "
                                                     "'auto', 'standard', 'ibm', 'fujitsu', 'nec', 'hitachi', "
                                                     "'microfocus', 'unisys', 'bull', 'hp', 'gnucobol')"
                                                   : "")
            << prefix;
      }
    }
  }
}

TEST(BatchOptions, JobsAndReport) {
  struct Case {
    Args args;
    int jobs;
    std::string report;
  };
  const Case cases[] = {
      {{}, 0, ""},
      {{"-j", "4"}, 4, ""},
      {{"-j8"}, 8, ""},
      {{"--jobs=0"}, 0, ""},
      {{"--j", "2", "--rep", "r.json"}, 2, "r.json"},
      {{"--report", "a.json", "--report=b.json", "-j", "1", "-j", "1024"}, 1024, "b.json"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = parse_command_line(c.args);
    EXPECT_EQ(parsed.error, "") << c.args.size();
    EXPECT_EQ(parsed.options.jobs, c.jobs);
    EXPECT_EQ(parsed.options.report, c.report);
  }
  // Covers a negative number that looks like an option, a word, empty text, trailing characters,
  // one past the limit, and a number too large for a 32-bit int, which must give the same error
  // rather than wrap into range.
  for (const char* bad : {"-1", "two", "", "3x", "1025", "99999999999"}) {
    EXPECT_EQ(parse_command_line(Args{"--jobs", bad}).error,
              "argument -j/--jobs: invalid value: '" + std::string(bad) + "' (expected a whole number from 0 to 1024)")
        << bad;
  }
  // With no word left after it, the option must report the missing value instead of leaving the
  // report path empty.
  EXPECT_EQ(parse_command_line(Args{"--report"}).error, "argument --report: expected one argument");
}

}  // namespace
}  // namespace cobridge
