#include "cobol_literals.hpp"

#include <array>

#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

bool is_quote(char c) { return c == '\'' || c == '"'; }

// A character that may continue a COBOL word: a letter or digit, a hyphen or an
// underscore.
bool continues_word(char c) { return text::is_ascii_alnum(c) || c == '-' || c == '_'; }

int hex_value(char c) {
  if (text::is_ascii_digit(c)) return c - '0';
  return text::ascii_upper(c) - 'A' + 10;
}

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

// The digits of a hexadecimal literal in groups of `width` (2 for bytes, 4 for
// national characters), or nothing when they do not divide into such groups.
std::optional<std::string> hex_value_literal(std::string_view digits, std::size_t width) {
  if (digits.size() % width != 0) return std::nullopt;
  for (char c : digits) {
    if (!text::is_ascii_hex_digit(c)) return std::nullopt;
  }
  std::string out = "\"";
  char32_t high_surrogate = 0;
  for (std::size_t i = 0; i < digits.size(); i += width) {
    char32_t unit = 0;
    for (std::size_t k = 0; k < width; ++k) unit = unit * 16 + static_cast<char32_t>(hex_value(digits[i + k]));
    if (width == 2) {
      append_java_char(out, unit);
      continue;
    }
    if (high_surrogate != 0) {
      if (unit < 0xDC00 || unit > 0xDFFF) return std::nullopt;
      append_java_char(out, 0x10000 + ((high_surrogate - 0xD800) << 10) + (unit - 0xDC00));
      high_surrogate = 0;
    } else if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_surrogate = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return std::nullopt;
    } else {
      append_java_char(out, unit);
    }
  }
  if (high_surrogate != 0) return std::nullopt;
  return out + "\"";
}

// The value between the quotes: a doubled quote character stands for one.
std::string undoubled(std::string_view body, char quote) {
  std::string value;
  value.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    value += body[i];
    if (body[i] == quote && i + 1 < body.size() && body[i + 1] == quote) ++i;
  }
  return value;
}

// The position of the quote that closes the literal opened at `pos`, or npos.
std::size_t closing_quote(std::string_view s, std::size_t pos) {
  const char quote = s[pos];
  std::size_t i = pos + 1;
  while (true) {
    const std::size_t close = s.find(quote, i);
    if (close == std::string_view::npos) return close;
    if (close + 1 < s.size() && s[close + 1] == quote) {
      i = close + 2;
      continue;
    }
    return close;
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

std::size_t literal_prefix_length(std::string_view s, std::size_t quote_pos) {
  auto word_starts_at = [&](std::size_t start) { return start == 0 || !continues_word(s[start - 1]); };
  if (quote_pos >= 2 && text::ascii_upper(s[quote_pos - 2]) == 'N' && text::ascii_upper(s[quote_pos - 1]) == 'X' &&
      word_starts_at(quote_pos - 2)) {
    return 2;
  }
  if (quote_pos >= 1 &&
      std::string_view("XNGZUB").find(text::ascii_upper(s[quote_pos - 1])) != std::string_view::npos &&
      word_starts_at(quote_pos - 1)) {
    return 1;
  }
  return 0;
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
  std::size_t quote_pos = 0;
  while (quote_pos < lit.size() && !is_quote(lit[quote_pos])) ++quote_pos;
  if (quote_pos == lit.size() || quote_pos > 2) return std::nullopt;
  if (literal_prefix_length(lit, quote_pos) != quote_pos) return std::nullopt;
  if (literal_end(lit, quote_pos) != lit.size()) return std::nullopt;
  const char quote = lit[quote_pos];
  const std::size_t close = closing_quote(lit, quote_pos);
  // An unclosed literal runs to the end of the text.
  const std::string_view body =
      lit.substr(quote_pos + 1, close == std::string_view::npos ? std::string_view::npos : close - quote_pos - 1);
  const std::string value = undoubled(body, quote);
  const std::string prefix = text::to_upper(lit.substr(0, quote_pos));
  if (prefix.empty() || prefix == "N" || prefix == "G" || prefix == "U") return java::string_literal(value);
  if (prefix == "X") return hex_value_literal(value, 2);
  if (prefix == "NX") return hex_value_literal(value, 4);
  if (prefix == "Z") {
    std::string out = java::string_literal(value);
    out.insert(out.size() - 1, "\\000");
    return out;
  }
  return std::nullopt;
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
