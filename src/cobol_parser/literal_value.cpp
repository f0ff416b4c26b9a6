/*
 * Scans COBOL literals in a line of text and turns a whole literal into the value it stands for.
 * The search for the closing quote underlies both jobs: blanking overwrites what lies between the
 * quotes, while evaluation checks the prefix, cuts out the body, undoubles its quotes and, for X
 * and NX, decodes the result as hexadecimal. Nothing is kept between calls, and text that is not
 * one valid literal gives an empty optional instead of an exception.
 */
#include "cobol_parser/literal_value.hpp"

#include "literal_text.hpp"
#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

bool is_quote(char c) { return c == '\'' || c == '"'; }

// A character that may continue a COBOL word: a letter or digit, a hyphen or an
// underscore.
bool continues_word(char c) { return text::is_ascii_alnum(c) || c == '-' || c == '_'; }

// The caller must have checked that `c` is a hexadecimal digit: any other character gives a
// meaningless number. 'b' is raised to 'B' and gives 1 + 10 = 11.
int hex_value(char c) {
  if (text::is_ascii_digit(c)) return c - '0';
  return text::ascii_upper(c) - 'A' + 10;
}

// The characters that hexadecimal digits name in groups of `width` (2 for
// bytes, 4 for UTF-16 units), or nothing when they do not divide into such groups.
std::optional<std::string> hex_value_text(std::string_view digits, std::size_t width) {
  // No digits at all pass this test, so X'' has an empty value and is not refused.
  if (digits.size() % width != 0) return std::nullopt;
  for (char c : digits) {
    if (!text::is_ascii_hex_digit(c)) return std::nullopt;
  }
  std::string out;
  char32_t high_surrogate = 0;
  for (std::size_t i = 0; i < digits.size(); i += width) {
    char32_t unit = 0;
    for (std::size_t k = 0; k < width; ++k) unit = unit * 16 + static_cast<char32_t>(hex_value(digits[i + k]));
    if (width == 2) {
      text::append_code_point(out, unit);
      continue;
    }
    // A high surrogate waits here for the next unit, which must be a low one. D83D then DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (high_surrogate != 0) {
      if (unit < 0xDC00 || unit > 0xDFFF) return std::nullopt;
      text::append_code_point(out, 0x10000 + ((high_surrogate - 0xD800) << 10) + (unit - 0xDC00));
      high_surrogate = 0;
    } else if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_surrogate = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return std::nullopt;
    } else {
      text::append_code_point(out, unit);
    }
  }
  if (high_surrogate != 0) return std::nullopt;
  return out;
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

}  // namespace

// `pos` must lie on the opening quote, since that character decides which quote closes; the other
// kind is plain text. In 'A''B' the pair at 2 and 3 is skipped and 5 returned.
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

void blank_literal_text(std::string& line) {
  for (std::size_t pos = line.find_first_of("'\""); pos != std::string::npos;
       pos = line.find_first_of("'\"", pos + 1)) {
    std::size_t close = closing_quote(line, pos);
    if (close == std::string::npos) close = line.size();
    for (std::size_t i = pos + 1; i < close; ++i) line[i] = '#';
    if (close == line.size()) return;
    // The search resumes after the closing quote, which would otherwise be taken for the opening
    // of another literal.
    pos = close;
  }
}

std::size_t literal_prefix_length(std::string_view s, std::size_t quote_pos) {
  auto word_starts_at = [&](std::size_t start) { return start == 0 || !continues_word(s[start - 1]); };
  // NX needs its own test: the one below refuses its X, because the N before it continues a word.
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

std::optional<LiteralValue> literal_value(std::string_view lit) {
  std::size_t quote_pos = 0;
  while (quote_pos < lit.size() && !is_quote(lit[quote_pos])) ++quote_pos;
  if (quote_pos == lit.size() || quote_pos > 2) return std::nullopt;
  // The prefix must fill everything before the quote, so a leading space or an unknown letter is
  // refused.
  if (literal_prefix_length(lit, quote_pos) != quote_pos) return std::nullopt;
  const std::size_t close = closing_quote(lit, quote_pos);
  if (close != std::string_view::npos && close + 1 != lit.size()) return std::nullopt;
  // An unclosed literal runs to the end of the text.
  const std::string_view body =
      lit.substr(quote_pos + 1, close == std::string_view::npos ? std::string_view::npos : close - quote_pos - 1);
  LiteralValue literal{text::to_upper(lit.substr(0, quote_pos)), undoubled(body, lit[quote_pos])};
  const std::string& prefix = literal.prefix;
  if (prefix.empty() || prefix == "N" || prefix == "G" || prefix == "U") return literal;
  if (prefix == "Z") {
    literal.value += '\0';
    return literal;
  }
  // Only B gets this far without being X or NX.
  if (prefix != "X" && prefix != "NX") return std::nullopt;
  std::optional<std::string> characters = hex_value_text(literal.value, prefix == "X" ? 2 : 4);
  if (!characters) return std::nullopt;
  literal.value = std::move(*characters);
  return literal;
}

}  // namespace cobridge
