// Character classes and case mapping of the ASCII range, for scanners that take
// a byte at a time and leave other characters to the Unicode helpers.
#pragma once

#include <cstddef>
#include <string_view>

namespace cobridge::text {

constexpr bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_alnum(char c) { return is_ascii_letter(c) || is_ascii_digit(c); }
constexpr bool is_ascii_hex_digit(char c) {
  return is_ascii_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Letter, digit or underscore.
constexpr bool is_ascii_word_char(char c) { return is_ascii_alnum(c) || c == '_'; }
// Blank, tab and the line ends (the ASCII members of Unicode White_Space).
constexpr bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// An apostrophe or a quotation mark, the quotes of COBOL literals.
constexpr bool is_ascii_quote(char c) { return c == '\'' || c == '"'; }
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when `s` at `pos` holds `upper_word` in any ASCII letter case.
constexpr bool has_ascii_word_at(std::string_view s, std::size_t pos, std::string_view upper_word) {
  if (pos > s.size() || s.size() - pos < upper_word.size()) return false;
  for (std::size_t i = 0; i < upper_word.size(); ++i) {
    if (ascii_upper(s[pos + i]) != upper_word[i]) return false;
  }
  return true;
}

}  // namespace cobridge::text
