#include "upper_join.hpp"

#include <gtest/gtest.h>

#include "cobol_parser/source_reader.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// The source's lines with their ends, joined with line feeds and upper-cased as
// one text.
std::string reference(std::string_view source) {
  const std::vector<std::string> lines = split_source_lines_with_ends(source);
  std::string joined;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) joined.push_back('\n');
    joined += line;
  }
  return text::to_upper(joined);
}

// Upper-casing line by line must agree with upper-casing the joined text, also
// where a non-ASCII character upper-cases to ASCII letters or to a longer text,
// and where the bytes are not valid UTF-8; every line end counts as a line feed.
TEST(UpperJoinTest, MatchesUpperCasingTheJoinedLines) {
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
      "form\ffeed\vtab\x1c"
      "sep",
      "       exec cics send end-exec.\r\n\tpic n(5).\n",
      "abc{xyz}`@[az]~ 0129\x7f",
      // sharp s, fi ligature, dotless i, long s
      "stra\xC3\x9F"
      "e gro\xC3\x9F\n\xEF\xAC\x81le \xC4\xB1"
      "d \xC5\xBF"
      "et",
      "caf\xC3\xA9 \xCE\xB1\xCE\xB2\xCE\xB3 \xE6\x9C\x88\xE6\xAC\xA1 tail\n\xC3\xBC"
      "ber\xC3\xA4",
      "caf\xC3\xA9\r\n\xCE\xB1\xCE\xB2\rstra\xC3\x9F"
      "e\n\xEF\xAC\x81le",
      "bad \xC3 byte \xFF\xFE"
      " end\n\xE2\x82\nx\x80y",
      "bad \xC3\nbyte \xFF\r\n\xE2\x82",
      "abcdefghijk\xC3\xA9lmnopqrstuvwxyz\xE2\x84\xAA"
      "abcdefgh\n12345678\xC3\xA9",  // e acute, Kelvin sign
      "nel\xC2\x85line sep\xE2\x80\xA8"
      "para sep\xE2\x80\xA9"
      "end\n",
      "long ascii line with many words to pass the word-sized loops of the copy and map",
  };
  for (const std::string& source : cases) {
    EXPECT_EQ(joined_upper_source(source), reference(source)) << source;
  }
}

TEST(UpperJoinTest, AppendsToExistingText) {
  std::string out = "kept ";
  text::append_upper(out, "m\xC3\xA4x");
  EXPECT_EQ(out, "kept M\xC3\x84X");
}

}  // namespace
}  // namespace cobridge
