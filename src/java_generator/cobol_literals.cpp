#include "cobol_literals.hpp"

#include <array>

#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// A character of a literal's value as Java source inside a string literal:
// printable ASCII as itself, other characters below U+0100 as octal escapes
// (never \u escapes, which Java reads before the literal), the rest as UTF-8.
void append_java_char(std::string& out, char32_t c) {
  if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
    out += static_cast<char>(c);
  } else if (c < 0x100) {
    out += '\\';
    out += static_cast<char>('0' + (c >> 6));
    out += static_cast<char>('0' + ((c >> 3) & 7));
    out += static_cast<char>('0' + (c & 7));
  } else {
    text::append_code_point(out, c);
  }
}

struct Figurative {
  std::array<std::string_view, 3> words;
  std::string_view java;
};

constexpr std::array<Figurative, 8> FIGURATIVES = {{
    {{"SPACE", "SPACES"}, "\"\""},
    {{"ZERO", "ZEROS", "ZEROES"}, "0"},
    {{"HIGH-VALUE", "HIGH-VALUES"}, "0xFF"},
    {{"LOW-VALUE", "LOW-VALUES"}, "0x00"},
    {{"QUOTE", "QUOTES"}, "\"\\\"\""},
    {{"NULL", "NULLS"}, "null"},
    {{"TRUE"}, "true"},
    {{"FALSE"}, "false"},
}};

bool iequals_ascii(std::string_view s, std::string_view upper) {
  return s.size() == upper.size() && text::has_ascii_word_at(s, 0, upper);
}

}  // namespace

std::optional<std::string_view> java_figurative(std::string_view word) {
  if (word.size() > 16) return std::nullopt;  // longer than any of the words
  // Non-ASCII text takes the full case mapping, under which some letters of
  // other scripts upper-case to ASCII ones (the long s to S).
  const bool ascii = text::is_ascii(word);
  const std::string upper = ascii ? std::string() : text::to_upper(word);
  for (const Figurative& f : FIGURATIVES) {
    for (std::string_view w : f.words) {
      if (!w.empty() && (ascii ? iequals_ascii(word, w) : upper == w)) return f.java;
    }
  }
  return std::nullopt;
}

std::size_t literal_end(std::string_view s, std::size_t pos) {
  const std::size_t close = closing_quote(s, pos);
  return close == std::string_view::npos ? s.size() : close + 1;
}

std::string mask_literals(std::string_view s) {
  std::size_t pos = s.find_first_of("'\"");
  if (pos == std::string_view::npos) return std::string(s);
  std::string masked(s);
  while (pos != std::string_view::npos) {
    const std::size_t close = closing_quote(s, pos);
    const std::size_t body_end = close == std::string_view::npos ? s.size() : close;
    for (std::size_t i = pos + 1; i < body_end; ++i) masked[i] = 'x';
    pos = close == std::string_view::npos ? close : s.find_first_of("'\"", close + 1);
  }
  return masked;
}

std::optional<std::string> java_literal(std::string_view lit) {
  const std::optional<LiteralValue> literal = literal_value(lit);
  if (!literal) return std::nullopt;
  if (literal->prefix != "X" && literal->prefix != "NX") return java::string_literal(literal->value);
  // The characters of hexadecimal digits are mostly control and Latin-1
  // characters: they are written as escapes.
  std::string out = "\"";
  for (std::size_t pos = 0; pos < literal->value.size();)
    append_java_char(out, text::next_code_point(literal->value, pos));
  return out + "\"";
}

std::size_t floating_literal_length(std::string_view s, std::size_t pos) {
  std::size_t i = pos;
  auto skip_digits = [&] {
    const std::size_t start = i;
    while (i < s.size() && text::is_ascii_digit(s[i])) ++i;
    return i - start;
  };
  std::size_t mantissa_digits = skip_digits();
  if (i >= s.size() || s[i] != '.') return 0;
  ++i;
  mantissa_digits += skip_digits();
  if (mantissa_digits == 0 || i >= s.size() || (s[i] != 'E' && s[i] != 'e')) return 0;
  ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (skip_digits() == 0) return 0;
  return i - pos;
}

std::optional<std::string> java_number(std::string_view s) {
  std::size_t i = 0;
  std::string_view sign;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s.substr(i++, 1);
  if (floating_literal_length(s, i) == s.size() - i) return std::string(s);
  const std::size_t digits_start = i;
  while (i < s.size() && text::is_ascii_digit(s[i])) ++i;
  if (i == digits_start) return std::nullopt;
  const std::string_view digits = s.substr(digits_start, i - digits_start);
  if (i == s.size()) {
    std::string literal = java::integer_literal(digits);
    // A value too large for a long is built from its text, sign included.
    if (sign == "-" && literal.starts_with("new ")) return literal.insert(literal.find('"') + 1, "-");
    return std::string(sign) + literal;
  }
  if (s[i] != '.') return std::nullopt;
  ++i;
  while (i < s.size() && text::is_ascii_digit(s[i])) ++i;
  if (i != s.size()) return std::nullopt;
  return std::string(s);
}

}  // namespace cobridge
