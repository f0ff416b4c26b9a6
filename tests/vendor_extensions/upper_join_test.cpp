#include "vendor_extensions/upper_join.hpp"

#include <gtest/gtest.h>

#include "cobol_parser/source_reader.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

std::string reference(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) joined.push_back('\n');
    joined += line;
  }
  return text::to_upper(joined);
}

// The line-wise mapping must agree with upper-casing the joined text, also where
// a non-ASCII character upper-cases to ASCII letters or to a longer text, and
// where the bytes are not valid UTF-8.
TEST(UpperJoinTest, MatchesUpperCasingTheJoinedText) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"", ""},
      {"       exec cics send end-exec.\r\n", "\tpic n(5).\n"},
      {"abc{xyz}`@[az]~ 0129\x7f"},
      {"stra\xC3\x9F" "e gro\xC3\x9F", "\xEF\xAC\x81le \xC4\xB1" "d \xC5\xBF" "et"},  // ß, fi ligature, dotless i, long s
      {"caf\xC3\xA9 \xCE\xB1\xCE\xB2\xCE\xB3 \xE6\x9C\x88\xE6\xAC\xA1 tail", "\xC3\xBC" "ber\xC3\xA4"},
      {"bad \xC3 byte \xFF\xFE" " end", "\xE2\x82", "x\x80y"},
      {"abcdefghijk\xC3\xA9lmnopqrstuvwxyz\xE2\x84\xAA" "abcdefgh", "12345678\xC3\xA9"},  // e acute, Kelvin sign
      {"long ascii line with many words to pass the word-sized loops of the copy and map"},
  };
  for (const auto& lines : cases) {
    EXPECT_EQ(joined_upper(lines), reference(lines)) << (lines.empty() ? "" : lines.front());
  }
}

// Decoded source texts give the same joined text as their lines with ends.
TEST(UpperJoinTest, SourceTextJoinsLikeItsLinesWithEnds) {
  const std::string cases[] = {
      "",
      "\n",
      "\r",
      "\r\n\r\n",
      "a",
      "a\n",
      "exec\ncics\n",
      "exec\r\ncics\r\nend-exec",
      "a\rb\r\rc\r",
      "a\r\rb\r\r\nc\n\rd",
      "\n\nmid\n\n",
      "form\ffeed\vtab\x1c" "sep",
      "caf\xC3\xA9\r\n\xCE\xB1\xCE\xB2\rstra\xC3\x9F" "e\n\xEF\xAC\x81le",
      "bad \xC3\nbyte \xFF\r\n\xE2\x82",
      "nel\xC2\x85line sep\xE2\x80\xA8" "para sep\xE2\x80\xA9" "end\n",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(joined_upper_source(text), joined_upper(split_source_lines_with_ends(text))) << text;
  }
}

TEST(UpperJoinTest, AppendsToExistingText) {
  std::string out = "kept ";
  text::append_upper(out, "m\xC3\xA4x");
  EXPECT_EQ(out, "kept M\xC3\x84X");
}

}  // namespace
}  // namespace cobridge
