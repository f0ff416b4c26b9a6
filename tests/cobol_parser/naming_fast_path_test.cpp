// All-ASCII names take a one-pass route through the naming rules; it must agree
// with the rule spelled out with the general text helpers.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "cobol_parser/naming.hpp"
#include "cobol_parser/unicode_text.hpp"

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

}  // namespace
}  // namespace cobridge
