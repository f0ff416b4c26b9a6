// Unicode-aware text helpers shared by every stage. Texts are UTF-8 in std::string;
// a "character" is a code point. Each helper has an ASCII fast path, since COBOL
// sources are overwhelmingly ASCII.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge::text {

// The multi-byte part of next_code_point.
char32_t _next_multibyte_code_point(std::string_view s, std::size_t& pos);
// The non-ASCII part of is_space.
bool _is_non_ascii_space(char32_t cp);

// Decodes the code point starting at `pos` and advances `pos` past it. Invalid
// sequences yield U+FFFD and advance by one byte. Inline: every scanner walks
// text with it, and nearly every character is ASCII.
inline char32_t next_code_point(std::string_view s, std::size_t& pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  if (b < 0x80) {
    ++pos;
    return b;
  }
  return _next_multibyte_code_point(s, pos);
}
// The code point that ends just before byte offset `end` (> 0); an invalid
// sequence there yields U+FFFD.
char32_t previous_code_point(std::string_view s, std::size_t end);
void append_code_point(std::string& out, char32_t cp);
// Length of the longest prefix of `s` that is well-formed UTF-8 (no overlong forms,
// surrogates or code points above U+10FFFF); it ends on a code point boundary.
std::size_t valid_utf8_prefix(std::string_view s);

// Unicode White_Space property (blank, tab, line ends, ideographic space, ...).
inline bool is_space(char32_t cp) {
  if (cp < 0x80) return cp == ' ' || (cp >= 0x09 && cp <= 0x0D);
  return _is_non_ascii_space(cp);
}
// Letter, digit or underscore of any script: the "word character" of the patterns.
bool is_word_char(char32_t cp);

// The position after the run of characters satisfying `test` that starts at `pos`.
template <typename Test>
std::size_t skip_while(std::string_view s, std::size_t pos, Test test) {
  while (pos < s.size()) {
    std::size_t next = pos;
    if (!test(next_code_point(s, next))) break;
    pos = next;
  }
  return pos;
}
// The position after the run of white space that starts at `pos` (`pos` when none does).
std::size_t skip_space(std::string_view s, std::size_t pos);
// True when a white-space character starts at `pos`.
inline bool space_at(std::string_view s, std::size_t pos) { return skip_space(s, pos) != pos; }

std::string_view trim(std::string_view s);
std::string_view trim_left(std::string_view s);
std::string_view trim_right(std::string_view s);
bool is_blank(std::string_view s);

// The first run of non-white-space characters after leading white space; empty
// when there is none.
std::string_view first_word(std::string_view s);
// Splits at runs of white space; no empty pieces.
std::vector<std::string_view> split_ws(std::string_view s);
// Calls on_word(piece) for each piece split_ws gives, without building the list.
template <typename OnWord>
void for_each_word(std::string_view s, OnWord&& on_word) {
  const auto space = [](char32_t cp) { return is_space(cp); };
  const auto not_space = [](char32_t cp) { return !is_space(cp); };
  for (std::size_t pos = skip_while(s, 0, space); pos < s.size(); pos = skip_while(s, pos, space)) {
    const std::size_t start = pos;
    pos = skip_while(s, pos, not_space);
    on_word(s.substr(start, pos - start));
  }
}

// Full Unicode case mapping (one character may map to several, as ß to SS).
std::string to_upper(std::string_view s);
// to_upper into `out` (replacing its content), so a loop can reuse one buffer.
// `s` must not point into `out`.
void to_upper_into(std::string_view s, std::string& out);
// Appends to_upper(s) to `out`; ASCII is mapped eight bytes at a time. `s` must
// not point into `out`.
void append_upper(std::string& out, std::string_view s);
// True when every byte is below 0x80.
bool is_ascii(std::string_view s);
std::string to_lower(std::string_view s);
// Title-case form of the first character followed by the rest unchanged.
std::string title_first(std::string_view s);
// Lower-case form of the first character followed by the rest unchanged.
std::string lower_first(std::string_view s);

// Full case folding: texts that iequals calls equal fold to the same text.
std::string fold_case(std::string_view s);
// Case-insensitive equality under full case folding.
bool iequals(std::string_view a, std::string_view b);
bool starts_with_ci(std::string_view s, std::string_view prefix);

std::size_t code_point_count(std::string_view s);
// The first `n` characters of `s`; never splits a code point.
std::string_view first_chars(std::string_view s, std::size_t n);
// Characters [from, from + n) counted in code points (n = npos: to the end).
std::string_view char_slice(std::string_view s, std::size_t from, std::size_t n = std::string_view::npos);

// True when `part` occurs anywhere in `s`.
inline bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
// True when any of `parts` occurs anywhere in `s`.
template <typename Parts>
bool contains_any(std::string_view s, const Parts& parts) {
  for (std::string_view part : parts) {
    if (contains(s, part)) return true;
  }
  return false;
}
inline bool contains_any(std::string_view s, std::initializer_list<std::string_view> parts) {
  return contains_any<std::initializer_list<std::string_view>>(s, parts);
}
// Removes every trailing occurrence of `c`.
std::string_view strip_trailing(std::string_view s, char c);
// Removes every apostrophe and quotation mark from both ends.
std::string_view strip_quotes(std::string_view s);
// True when `word` occurs in `s` with no word character directly before or after.
bool contains_word(std::string_view s, std::string_view word);

}  // namespace cobridge::text
