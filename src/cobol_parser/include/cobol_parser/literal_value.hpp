// What a COBOL alphanumeric or national literal stands for. The data division
// reads VALUE clauses with it and the Java generator writes statement literals
// from it, so one literal has one value wherever it is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cobridge {

// The position of the quote that closes the literal opened at `pos` (a doubled
// quote character counts as one character of the value), or npos.
std::size_t closing_quote(std::string_view text, std::size_t pos);

// The length of the literal prefix (X, N, NX, G, Z, U, B: hexadecimal, national,
// national hexadecimal, DBCS, null-terminated, UTF-8, boolean) that ends right
// before the quote at `quote_pos`, or 0. A prefix is a whole word: it does not
// continue a longer name (MAX'...' has none).
std::size_t literal_prefix_length(std::string_view text, std::size_t quote_pos);

struct LiteralValue {
  std::string prefix;  // upper-cased; empty for a plain literal
  // UTF-8. Doubled quotes are undoubled; X gives one character (U+0000 to
  // U+00FF) per pair of digits, NX one per UTF-16 unit (surrogate pairs joined);
  // Z ends the text with a NUL.
  std::string value;
};

// The value of one whole literal: its prefix, its quotes and the text between
// them; an unclosed literal runs to the end of the text. Nothing when the text is
// not exactly one literal or its value cannot be stated (odd or non-hexadecimal
// digits, a broken surrogate pair, a boolean literal).
std::optional<LiteralValue> literal_value(std::string_view literal);

}  // namespace cobridge
