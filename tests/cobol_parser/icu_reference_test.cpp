// The text helpers' fast paths must give what ICU gives for the whole text:
// UTF-8 sources skip the converter where they are well-formed, and upper-casing
// maps ASCII itself.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <random>
#include <string>
#include <vector>

#include "cobol_parser/source_reader.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// The converter's answer with its default substitution (U+FFFD for UTF-8).
std::string icu_reference(const std::string& bytes) {
  // ICU calls return at once when status already holds an error, so the steps below need no check
  // of their own and a single one at the end covers them.
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open("UTF-8", &status);
  // A UTF-8 byte yields at most one UTF-16 unit, and the conversion adds a terminator, so this
  // size cannot overflow. Empty input still gets a buffer of two units.
  std::vector<UChar> units(bytes.size() * 2 + 2);
  int32_t length = ucnv_toUChars(converter, units.data(), static_cast<int32_t>(units.size()), bytes.data(),
                                 static_cast<int32_t>(bytes.size()), &status);
  ucnv_close(converter);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  std::string out;
  // The explicit length keeps NUL characters inside the text; reading up to a terminator would cut
  // it at the first one.
  icu::UnicodeString(units.data(), length).toUTF8String(out);
  return out;
}

std::string hex(const std::string& bytes) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned so that the shift gives an index from 0 to 15. With a signed
  // char, 0xC3 would be negative and index before the table; here it prints as C3.
  for (unsigned char c : bytes) {
    out += DIGITS[c >> 4];
    out += DIGITS[c & 15];
    out += ' ';
  }
  return out;
}

TEST(Utf8Decode, IllFormedBytesMatchTheConverter) {
  const std::string ascii_run = "01234567890123456789";  // longer than one eight-byte step
  // Some literals are split in two because a hex escape takes in all hex digits that follow, so
  // \xBF directly before the B of BOM would swallow that letter. The NUL row gives its length of
  // 10, as the constructor would otherwise stop after three characters.
  const std::vector<std::string> cases = {
      "",
      "\xEF\xBB\xBF"
      "BOM stays",
      "plain " + ascii_run,
      ascii_run + "\xFF" + ascii_run,
      ascii_run + "\xC3",                                 // cut short at the end
      "\xC0\xAF \xC1\xBF \xE0\x80\x80 \xF0\x80\x80\x80",  // overlong forms
      "\xED\xA0\x80 \xED\xBF\xBF \xED\x9F\xBF",           // surrogates, and the last code point before them
      "\xF4\x8F\xBF\xBF \xF4\x90\x80\x80 \xF5\x80",       // U+10FFFF, above it, a lead that never starts
      "\xE2\x82 \xE2\x82\xAC \xF0\x9F\x98 \xF0\x9F\x98\x80",
      "\x80\x80\xBF"
      "continuations alone",
      "\xF8\x88\x80\x80\x80 \xFC\x84\x80\x80\x80\x80 \xFE\xFF",
      std::string("NUL\0inside", 10),
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE6\x97\xA5\xE6\x9C\xAC " +
          ascii_run + "\xE2\x82",
  };
  for (const std::string& bytes : cases) {
    EXPECT_EQ(decode_bytes(bytes, "utf-8"), icu_reference(bytes)) << hex(bytes);
  }
}

TEST(Utf8Decode, RandomByteSoupMatchesTheConverter) {
  // Bytes drawn mostly from the ranges that decide well-formedness.
  const unsigned char interesting[] = {'A',  ' ',  0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                       0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1,
                                       0xF3, 0xF4, 0xF5, 0xF7, 0xF8, 0xFB, 0xFC, 0xFE, 0xFF};
  std::mt19937 rng(20240611);
  // sizeof counts bytes, which equals the number of elements since each is one byte wide. The
  // upper bound is inclusive, hence minus one.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof interesting - 1);
  std::uniform_int_distribution<int> length(0, 40);
  // Lengths from 0 to 40 cover empty text, text shorter than one eight-byte step, and bad
  // sequences that straddle such steps.
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    for (int i = length(rng); i > 0; --i) bytes += static_cast<char>(interesting[pick(rng)]);
    ASSERT_EQ(decode_bytes(bytes, "utf-8"), icu_reference(bytes)) << hex(bytes);
  }
}

TEST(Utf8Decode, WellFormedPrefixEndsBeforeTheFirstBadSequence) {
  const struct {
    std::string bytes;
    std::size_t prefix;
  } cases[] = {
      {"", 0},
      {"ABCDEFGHIJ", 10},
      {"ABCDEFGHIJ\xE6\x97\xA5", 13},
      {"ABCDEFGHIJ\xE6\x97", 10},
      {"\xF0\x9F\x98\x80\xED\xA0\x80", 4},
      {"\xC3\xA9\xC3", 2},
  };
  // The prefix is counted in bytes and stops before a sequence that is cut short: ten letters and
  // a whole three-byte character give 13, but with its last byte missing the result is 10.
  for (const auto& c : cases) EXPECT_EQ(text::valid_utf8_prefix(c.bytes), c.prefix) << hex(c.bytes);
}

std::string icu_upper(const std::string& s) {
  std::string out;
  // The root locale keeps the mapping free of language rules; under a Turkish locale i would
  // become a dotted capital I.
  icu::UnicodeString::fromUTF8(s).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

TEST(UpperCase, MixedTextMatchesUpperCasingTheWholeText) {
  // Full mappings (one character to several), Greek with accents and the final
  // sigma, the dotted capital I, a combining mark after ASCII, ill-formed bytes.
  const std::string pieces[] = {"a",
                                "z",
                                "Q",
                                "1",
                                " ",
                                "-",
                                "\xC3\x9F",
                                "\xC5\x89",
                                "\xEF\xAC\x81",
                                "\xCE\x90",
                                "\xCF\x82",
                                "\xCF\x83",
                                "\xC3\xA9",
                                "\xC4\xB0",
                                "\xC4\xB1",
                                "\xCD\x85",
                                "\xCC\x87",
                                "\xE1\xBE\xB3",
                                "\xE6\x97\xA5",
                                "\xF0\x90\x90\xA8",
                                "\xFF",
                                "\xC3",
                                "\xE2\x82"};
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int round = 0; round < 5000; ++round) {
    std::string s;
    // Pieces are joined at random so that ASCII runs start and stop next to multi-byte characters,
    // where the code changes from one way of mapping to the other.
    for (int i = length(rng); i > 0; --i) s += pieces[pick(rng)];
    ASSERT_EQ(text::to_upper(s), icu_upper(s)) << hex(s);
  }
}

TEST(UpperCase, EveryAsciiByteAtEveryOffset) {
  std::string all;
  for (int c = 0; c < 0x80; ++c) all += static_cast<char>(c);
  for (std::size_t offset = 0; offset < 9; ++offset) {
    // The leading x characters shift the ASCII table by 0 to 8 bytes, so each byte value meets
    // each position within an eight-byte step. The tail varies the length as well: offset 3 gives
    // 3 + 128 + 3 = 134 bytes.
    const std::string s = std::string(offset, 'x') + all + all.substr(0, offset);
    EXPECT_EQ(text::to_upper(s), icu_upper(s)) << offset;
    // The same text with a sharp s at its end is no longer pure ASCII. That letter becomes SS, and
    // the ASCII before it must come out as it did without it.
    EXPECT_EQ(text::to_upper(s + "\xC3\x9F"), icu_upper(s + "\xC3\x9F")) << offset;
  }
}

}  // namespace
}  // namespace cobridge
