// Decimal digits of any script (Unicode category Nd: ASCII, full-width, Arabic-Indic,
// ...). Level numbers, OCCURS counts and PICTURE repeat counts accept them all,
// like the white space and letters of the front end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cobridge {

// The value 0 to 9 of a decimal digit of any script, or -1 for any other character.
int decimal_digit_value(char32_t cp);

// Reads the run of decimal digits that starts at byte `pos` and moves `pos` past it.
// The value saturates at `cap`; `digits` counts the digits read (0 when none).
std::uint64_t read_decimal(std::string_view s, std::size_t& pos, std::uint64_t cap, std::size_t& digits);

// Reads a PICTURE repeat count, "(" with one or more decimal digits and ")", at
// `pos`: its value saturated at `cap`, with `pos` moved past the ")". Nothing,
// and `pos` unchanged, when no count stands there.
std::optional<std::uint64_t> read_repeat_count(std::string_view s, std::size_t& pos, std::uint64_t cap);

}  // namespace cobridge
