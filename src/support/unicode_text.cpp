/*
 * Provides UTF-8 text helpers: decoding and encoding, validation, case mapping, trimming, and word
 * search. Functions that change case build new strings, taking a byte-wise path for ASCII and ICU
 * for the rest, while trimming and slicing return views into their argument, which must outlive
 * them. Stepping forward relies on next_code_point, and stepping backward on previous_length,
 * which checks its guess by decoding forward again. Positions and lengths are in bytes, except in
 * the functions that count characters, where a character is one code point. Lengths handed to ICU
 * are int32_t, so those texts must stay below 2 GiB.
 */
#include "support/unicode_text.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "support/ascii.hpp"

namespace cobridge::text {
namespace {

// Multiplying a byte value by this copies it into all eight bytes of a word.
constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101ULL;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;

// a-z to A-Z in eight ASCII bytes at once. Adding to a byte below 0x80 never
// carries into the next, so the high bit of each sum tells how the byte compares.
std::uint64_t upper_ascii_word(std::uint64_t word) {
  // 'a' (0x61) plus 0x1F gives 0x80, so the high bit is set from 'a' upwards. In the next line 'z'
  // (0x7A) plus 5 gives 0x7F and '{' gives 0x80, so there it is set only past 'z'.
  const std::uint64_t from_a = word + (0x80 - 'a') * EVERY_BYTE;
  const std::uint64_t past_z = word + (0x80 - 'z' - 1) * EVERY_BYTE;
  // The surviving 0x80 shifted right by 2 is 0x20, the bit that separates the cases: 0x61 becomes
  // 0x41.
  return word ^ ((from_a & ~past_z & HIGH_BITS) >> 2);
}

// Appends the upper-cased leading ASCII part of `s`, checking and mapping in one
// pass, eight bytes at a time; returns its length.
std::size_t append_upper_ascii_prefix(std::string& out, std::string_view s) {
  const std::size_t start = out.size();
  // Makes room for the longest possible result; the final resize cuts off what was not written.
  // Growing may move the buffer, so `s` must not be a view into `out`.
  out.resize(start + s.size());
  char* dest = out.data() + start;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= s.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    // The word may still begin with ASCII bytes; the byte loop below takes those.
    if ((word & HIGH_BITS) != 0) break;
    word = upper_ascii_word(word);
    std::memcpy(dest + i, &word, sizeof word);
  }
  for (; i < s.size() && static_cast<unsigned char>(s[i]) < 0x80; ++i) dest[i] = ascii_upper(s[i]);
  out.resize(start + i);
  return i;
}

// Length in bytes of the code point that ends just before `end`; an invalid
// sequence counts as one byte.
std::size_t previous_length(std::string_view s, std::size_t end) {
  // `end` must be above 0. The scan goes back over at most three continuation bytes to a possible
  // lead byte.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  std::size_t probe = start;
  next_code_point(s, probe);
  // Decoding from the candidate must land exactly on `end`. For C3 A9 it does, giving 2; for 'a'
  // followed by a stray 80 it stops one byte short, so the stray byte counts alone.
  return probe == end ? end - start : 1;
}

std::string from_unicode(const icu::UnicodeString& u) {
  std::string out;
  u.toUTF8String(out);
  return out;
}

}  // namespace

char32_t previous_code_point(std::string_view s, std::size_t end) {
  std::size_t start = end - previous_length(s, end);
  return next_code_point(s, start);
}

// `pos` must lie inside `s`. U8_NEXT moves on by at least one byte even over an ill-formed
// sequence, for which it yields a negative value, returned here as U+FFFD; loops over bad input
// therefore still end.
char32_t _next_multibyte_code_point(std::string_view s, std::size_t& pos) {
  int32_t i = static_cast<int32_t>(pos);
  UChar32 cp;
  U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, static_cast<int32_t>(s.size()), cp);
  pos = static_cast<std::size_t>(i);
  return cp < 0 ? 0xFFFD : static_cast<char32_t>(cp);
}

// Does not check the range, so the caller must pass a valid code point that is no surrogate.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void append_code_point(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Returns the length of the longest well-formed prefix, which equals the size when all of `s` is
// valid. A sequence cut off by the end is left out: "ab" followed by E2 82 gives 2.
std::size_t valid_utf8_prefix(std::string_view s) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t size = s.size();
  std::size_t i = 0;
  while (i < size) {
    // Sources are nearly all ASCII: skip it eight bytes at a time.
    std::uint64_t word;
    while (i + sizeof word <= size) {
      std::memcpy(&word, bytes + i, sizeof word);
      if ((word & 0x8080808080808080ULL) != 0) break;
      i += sizeof word;
    }
    if (i == size) break;
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The well-formed sequences: the lead byte fixes the length and the range of
    // the second byte; every further byte is 80..BF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // After E0, a second byte below A0 would be an overlong form; after ED, one above 9F would
      // encode a surrogate.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // After F0, a second byte below 90 would be overlong; after F4, one above 8F would pass
      // U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    // The length is tested first, so that the second byte is read only if it exists.
    if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high) return i;
    for (std::size_t k = 2; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return i;
    }
    i += length;
  }
  return i;
}

bool _is_non_ascii_space(char32_t cp) { return u_isUWhiteSpace(static_cast<UChar32>(cp)); }

bool is_word_char(char32_t cp) {
  if (cp < 0x80) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == '_';
  }
  return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// Unlike is_word_char, this also accepts combining marks, so a name with a decomposed accent (e
// followed by U+0301) stays in one piece.
bool is_name_char(char32_t cp) {
  if (cp < 0x80) return is_word_char(cp);
  return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & (U_GC_L_MASK | U_GC_N_MASK | U_GC_M_MASK)) != 0;
}

std::string_view trim_left(std::string_view s) { return s.substr(skip_space(s, 0)); }

std::string_view trim_right(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0) {
    auto last = static_cast<unsigned char>(s[end - 1]);
    if (last < 0x80) {
      if (!is_ascii_space(last)) break;
      --end;
      continue;
    }
    // A multibyte space must go as a whole, or the view would end inside a character.
    std::size_t len = previous_length(s, end);
    if (!is_space(previous_code_point(s, end))) break;
    end -= len;
  }
  return s.substr(0, end);
}

std::size_t skip_space(std::string_view s, std::size_t pos) { return skip_while(s, pos, is_space); }

std::string_view trim(std::string_view s) { return trim_right(trim_left(s)); }

bool is_blank(std::string_view s) { return trim_left(s).empty(); }

std::string_view first_word(std::string_view s) {
  s = trim_left(s);
  return s.substr(0, skip_while(s, 0, [](char32_t cp) { return !is_space(cp); }));
}

std::vector<std::string_view> split_ws(std::string_view s) {
  std::vector<std::string_view> pieces;
  for_each_word(s, [&pieces](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

bool is_ascii(std::string_view s) {
  const char* bytes = s.data();
  const std::size_t size = s.size();
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if ((word & HIGH_BITS) != 0) return false;
  }
  for (; i < size; ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
  }
  return true;
}

std::string to_upper(std::string_view s) {
  std::string out;
  to_upper_into(s, out);
  return out;
}

// `s` must not point into `out`, which is cleared before `s` is read.
void to_upper_into(std::string_view s, std::string& out) {
  out.clear();
  append_upper(out, s);
}

void append_upper(std::string& out, std::string_view s) {
  // Upper-casing in the root locale maps each character on its own (no context,
  // unlike lower-casing's final sigma), and an ill-formed sequence never takes in
  // an ASCII byte, so ASCII is mapped here and only the runs of other bytes go
  // through ICU.
  std::size_t pos = 0;
  while (pos < s.size()) {
    pos += append_upper_ascii_prefix(out, s.substr(pos));
    std::size_t end = pos;
    while (end < s.size() && static_cast<unsigned char>(s[end]) >= 0x80) ++end;
    // The prefix stops only at a non-ASCII byte or at the end of `s`, so an empty run means that
    // the text is finished.
    if (end == pos) continue;
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(s.data() + pos, static_cast<int32_t>(end - pos)));
    // toUTF8String appends, keeping what is already in `out`. The length may change, as when
    // U+00DF becomes "SS".
    u.toUpper(icu::Locale::getRoot()).toUTF8String(out);
    pos = end;
  }
}

std::string to_lower(std::string_view s) {
  if (is_ascii(s)) {
    std::string out(s);
    for (char& c : out) c = ascii_lower(c);
    return out;
  }
  // The whole text goes to ICU at once, because a capital sigma maps differently at the end of a
  // word. Ill-formed bytes come back as U+FFFD.
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  return from_unicode(u.toLower(icu::Locale::getRoot()));
}

// Changes the first code point only. Title case can differ from upper case: U+01C6 becomes U+01C5,
// not U+01C4.
std::string title_first(std::string_view s) {
  if (s.empty()) return {};
  std::size_t pos = 0;
  char32_t first = next_code_point(s, pos);
  std::string out;
  if (first < 0x80) {
    out.push_back(ascii_upper(static_cast<char>(first)));
  } else {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(pos)));
    // Title-casing one character with no break iterator maps it to its full title-case form.
    u.toTitle(nullptr, icu::Locale::getRoot(), U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT);
    u.toUTF8String(out);
  }
  out.append(s.substr(pos));
  return out;
}

std::string lower_first(std::string_view s) {
  if (s.empty()) return {};
  std::size_t pos = 0;
  next_code_point(s, pos);
  std::string out = to_lower(s.substr(0, pos));
  out.append(s.substr(pos));
  return out;
}

// Full folding can lengthen the text (U+00DF becomes "ss"), so the result is a key for comparison,
// not text to show. For ASCII, folding and lower-casing are the same.
std::string fold_case(std::string_view s) {
  if (is_ascii(s)) return to_lower(s);
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size()))).foldCase().toUTF8String(out);
  return out;
}

bool iequals(std::string_view a, std::string_view b) {
  // Sizes may be compared only when both sides are ASCII: the three-byte Kelvin sign U+212A folds
  // to the single byte "k" and must equal it.
  if (is_ascii(a) && is_ascii(b)) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
  }
  icu::UnicodeString ua = icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())));
  icu::UnicodeString ub = icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), static_cast<int32_t>(b.size())));
  return ua.foldCase() == ub.foldCase();
}

bool starts_with_ci(std::string_view s, std::string_view prefix) {
  if (is_ascii(prefix)) {
    if (s.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
  }
  // The matching part of `s` can differ in length from `prefix`: U+0131 takes two bytes but
  // upper-cases to "I", so it matches "Ix". Callers must not cut prefix.size() bytes off `s` after
  // such a match.
  return to_upper(s).starts_with(to_upper(prefix));
}

// Counts the bytes that are not continuation bytes, so a stray continuation byte adds nothing,
// although next_code_point would step over it as a character.
std::size_t code_point_count(std::string_view s) {
  std::size_t count = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string_view first_chars(std::string_view s, std::size_t n) { return char_slice(s, 0, n); }

// `from` and `n` count code points, and running past the end shortens the result or leaves it
// empty. From "aéb", a slice at 1 of length 1 covers bytes 1 to 3, the two bytes of "é".
std::string_view char_slice(std::string_view s, std::size_t from, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < from && pos < s.size(); ++i) next_code_point(s, pos);
  std::size_t start = pos;
  if (n == std::string_view::npos) return s.substr(start);
  for (std::size_t i = 0; i < n && pos < s.size(); ++i) next_code_point(s, pos);
  return s.substr(start, pos - start);
}

std::string_view strip_trailing(std::string_view s, char c) {
  while (!s.empty() && s.back() == c) s.remove_suffix(1);
  return s;
}

// Quotes are not matched in pairs: each side loses its whole run, whatever the other side has.
std::string_view strip_quotes(std::string_view s) {
  while (!s.empty() && is_ascii_quote(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_ascii_quote(s.back())) s.remove_suffix(1);
  return s;
}

// Finds `word` where neither neighbour is a word character: in "concat cat" the hit at 3 follows
// 'n' and fails, and the one at 7 counts. A hyphen is no word character, so "cat" is found in
// "cat-1".
bool contains_word(std::string_view s, std::string_view word) {
  if (word.empty()) return false;
  std::size_t pos = 0;
  while ((pos = s.find(word, pos)) != std::string_view::npos) {
    bool start_ok = pos == 0 || !is_word_char(previous_code_point(s, pos));
    std::size_t end = pos + word.size();
    std::size_t probe = end;
    bool end_ok = end >= s.size() || !is_word_char(next_code_point(s, probe));
    if (start_ok && end_ok) return true;
    // Moves on by one byte, not by the word's length, so that overlapping occurrences are tried
    // too.
    ++pos;
  }
  return false;
}

// Each blank in `phrase` stands for one or more spaces in `s`. The ends are not checked for word
// boundaries, so "end if" is found in "append  iffy". Words in `phrase` must be separated by
// single blanks, since two in a row never match, and a leading blank gives false.
bool contains_phrase(std::string_view s, std::string_view phrase) {
  const std::size_t first_blank = phrase.find(' ');
  const std::string_view first = phrase.substr(0, first_blank);
  if (first.empty()) return false;
  for (std::size_t pos = s.find(first); pos != std::string_view::npos; pos = s.find(first, pos + 1)) {
    std::size_t at = pos + first.size();
    std::size_t blank = first_blank;
    bool matched = true;
    while (matched && blank != std::string_view::npos) {
      const std::size_t next_blank = phrase.find(' ', blank + 1);
      // For the last word next_blank is npos, and substr clips the oversized length to the end of
      // the phrase.
      const std::string_view word = phrase.substr(blank + 1, next_blank - blank - 1);
      const std::size_t after_space = skip_space(s, at);
      // after_space equals `at` when no space follows the previous word, so "endif" does not match
      // "end if".
      matched = after_space != at && s.substr(after_space).starts_with(word);
      at = after_space + word.size();
      blank = next_blank;
    }
    if (matched) return true;
  }
  return false;
}

}  // namespace cobridge::text
