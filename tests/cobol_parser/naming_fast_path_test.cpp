// All-ASCII names and pictures take one-pass routes through the naming and type
// rules; they must agree with the general paths.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

std::string pascal_by_rule(std::string_view name) {
  std::string lower = text::to_lower(name);
  std::string result;
  std::size_t start = 0;
  while (start <= lower.size()) {
    std::size_t end = lower.find_first_of("-_", start);
    if (end == std::string::npos) end = lower.size();
    if (end > start) result += text::title_first(std::string_view(lower).substr(start, end - start));
    start = end + 1;
  }
  return result;
}

TEST(NamingFastPath, AsciiNamesFollowTheGeneralRule) {
  const std::string alphabet = "aAzZmM09-_-_ .$#@[`{~\x7F\x01";
  std::mt19937 rng(11);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 10);
  for (int round = 0; round < 5000; ++round) {
    std::string name;
    for (int i = length(rng); i > 0; --i) name += alphabet[pick(rng)];
    const std::string pascal = pascal_by_rule(name);
    ASSERT_EQ(to_pascal_case(name), pascal) << name;
    ASSERT_EQ(to_camel_case(name), text::lower_first(pascal)) << name;
  }
  EXPECT_EQ(to_camel_case("WS-CUSTOMER-NAME"), "wsCustomerName");
  EXPECT_EQ(to_pascal_case("--9A_b-"), "9aB");
}

// An upper-case letter that is no picture symbol plays the same part whether it
// is ASCII or not, and a run repeated zero times counts for nothing: swapping X
// for \u00c4 and adding "\u00c4(0)" sends a picture down the general path with the
// same expected type.
TEST(NamingFastPath, AsciiPicturesFollowTheGeneralPath) {
  const std::string alphabet = "9999XxSsVv.ZzN0P-+(()) $,B123";
  std::mt19937 rng(5);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(1, 9);
  const char* usages[] = {"", "COMP-3", "PACKED-DECIMAL", "comp"};
  for (int round = 0; round < 5000; ++round) {
    std::string ascii;
    std::string general;
    for (int i = length(rng); i > 0; --i) {
      const char c = alphabet[pick(rng)];
      ascii += c;
      general += c == 'X' ? std::string("\u00c4") : std::string(1, c);
    }
    general += "\u00c4(0)";
    const char* usage = usages[round % 4];
    ASSERT_EQ(pic_to_java_type(ascii, usage), pic_to_java_type(general, usage)) << ascii << " / " << usage;
  }
}

TEST(NamingFastPath, UsageWordsMatchIgnoringCaseOnlyForAscii) {
  EXPECT_EQ(pic_to_java_type("", "binary-short"), "short");
  EXPECT_EQ(pic_to_java_type("", "BINARY-\u017fHORT"), "short");  // the long s upper-cases to S
  EXPECT_EQ(pic_to_java_type("", "BINARY-SHORTX"), "int");
}

}  // namespace
}  // namespace cobridge
