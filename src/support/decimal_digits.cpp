/*
 * Reads decimal digits of any script from UTF-8 text, bare or as a parenthesised repeat count,
 * limiting the value to a cap.
 */
#include "support/decimal_digits.hpp"

#include <unicode/uchar.h>

#include <algorithm>

#include "support/unicode_text.hpp"

namespace cobridge {

int decimal_digit_value(char32_t cp) {
  if (cp < 0x80) return cp >= '0' && cp <= '9' ? static_cast<int>(cp - '0') : -1;
  if (u_charType(static_cast<UChar32>(cp)) != U_DECIMAL_DIGIT_NUMBER) return -1;
  return u_charDigitValue(static_cast<UChar32>(cp));
}

std::uint64_t read_decimal(std::string_view s, std::size_t& pos, std::uint64_t cap, std::size_t& digits) {
  std::uint64_t value = 0;
  digits = 0;
  while (pos < s.size()) {
    std::size_t next = pos;
    const int digit = decimal_digit_value(text::next_code_point(s, next));
    if (digit < 0) break;
    const auto d = static_cast<std::uint64_t>(digit);
    // Tests for overflow before multiplying: with cap 100, value 12 and digit 3, 12 exceeds 97 /
    // 10 = 9, so the value becomes 100. The cap must be at least 9, or cap - d wraps.
    value = value > (cap - d) / 10 ? cap : value * 10 + d;
    pos = next;
    ++digits;
  }
  return value;
}

// pos moves only on success, past the closing parenthesis.
std::optional<std::uint64_t> read_repeat_count(std::string_view s, std::size_t& pos, std::uint64_t cap) {
  if (pos >= s.size() || s[pos] != '(') return std::nullopt;
  std::size_t close = pos + 1;
  std::size_t digits = 0;
  const std::uint64_t count = read_decimal(s, close, cap, digits);
  if (digits == 0 || close >= s.size() || s[close] != ')') return std::nullopt;
  pos = close + 1;
  return count;
}

}  // namespace cobridge
