// COBOL literals in statement text: where one ends, and the one Java literal
// that states its value (literal_prefix_length and literal_value come with it).
// Every translator writes literals through these, so a value is always written
// the same way. Internal to the Java generator.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cobol_parser/literal_value.hpp"

namespace cobridge {

// The end of the literal whose opening quotation mark or apostrophe stands at
// `pos`: after its closing quote, a doubled quote character counting as one
// character of the value ('IT''S'); the end of the text when it is not closed.
std::size_t literal_end(std::string_view text, std::size_t pos);

// A copy of the text in which every byte inside a literal (between its quotes)
// is replaced by "x", so that offsets stay valid and no pattern can find a
// keyword or white space inside a literal. A copy of the text itself when it
// holds no quote.
std::string mask_literals(std::string_view text);

// The Java literal for one whole COBOL literal (prefix, quotes and all): a string
// literal holding the literal's value, doubled quotes undoubled; a hexadecimal
// literal gives the characters of its bytes, a null-terminated one its text and
// a NUL. Nothing when the text is not exactly one literal or its value cannot be
// stated (odd or non-hexadecimal digits, a boolean literal).
std::optional<std::string> java_literal(std::string_view cobol_literal);

// The Java value of a figurative constant named by the whole word, any case:
// SPACE(S) "", ZERO(S/ES) 0, HIGH-VALUE(S) 0xFF, LOW-VALUE(S) 0x00, QUOTE(S) a
// string of one quotation mark, NULL(S) null, TRUE and FALSE.
std::optional<std::string_view> java_figurative(std::string_view word);

// The length of the floating-point literal that starts at `pos` (a mantissa
// with a decimal point, E, an optional sign and the exponent's digits:
// 2.0E-3), or 0. Without its decimal point the text is a name (1E-5 is one).
std::size_t floating_literal_length(std::string_view text, std::size_t pos);

// The Java literal for a COBOL numeric literal: an optional sign, digits and an
// optional decimal point with more digits, or a floating-point literal. Whole
// numbers lose their leading zeros and get the type that holds them (2147483648
// gives 2147483648L); decimals and floating-point literals are written as they
// stand. Nothing for any other text (a comma as decimal point is not guessed).
std::optional<std::string> java_number(std::string_view cobol_number);

}  // namespace cobridge
