// How source lines are laid out: fixed reference format (sequence area, indicator
// column, code in columns 8-72) or free format, and how a batch chooses between them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cobridge {

enum class SourceFormat {
  // Each source's own layout: compiler directives where it has them, else told
  // from how its lines are written.
  AUTO,
  // Every line in fixed format (a source that gives nothing so is read as free).
  FIXED,
  // Free format until a directive says otherwise.
  FREE,
};

// The names the command line takes, in the order of SourceFormat.
inline constexpr std::array<std::string_view, 3> SOURCE_FORMAT_NAMES = {"auto", "fixed", "free"};

std::optional<SourceFormat> parse_source_format(std::string_view name);
std::string_view source_format_name(SourceFormat format);

}  // namespace cobridge
