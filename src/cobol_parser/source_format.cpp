/*
 * Maps source formats to names and back through one table, so the table's order must match the
 * enum's values.
 */
#include "cobol_parser/source_format.hpp"

#include <algorithm>

namespace cobridge {

std::optional<SourceFormat> parse_source_format(std::string_view name) {
  // The match is exact: a name in another letter case gives nullopt.
  const auto found = std::find(SOURCE_FORMAT_NAMES.begin(), SOURCE_FORMAT_NAMES.end(), name);
  if (found == SOURCE_FORMAT_NAMES.end()) return std::nullopt;
  return static_cast<SourceFormat>(found - SOURCE_FORMAT_NAMES.begin());
}

std::string_view source_format_name(SourceFormat format) {
  return SOURCE_FORMAT_NAMES[static_cast<std::size_t>(format)];
}

}  // namespace cobridge
