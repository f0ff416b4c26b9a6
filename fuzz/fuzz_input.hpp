// Helpers shared by the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cobol_parser/source_reader.hpp"

namespace cobridge::fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Every text the stages see was decoded from a file first, so the targets feed
// them the decoded form: undecodable bytes become U+FFFD exactly as in a batch.
inline std::string decoded(const std::uint8_t* data, std::size_t size) {
  return decode_bytes(as_text(data, size), "utf-8");
}

}  // namespace cobridge::fuzz
