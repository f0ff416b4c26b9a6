// A 128-bit digest of a text, to tell texts apart without keeping them. Not a
// cryptographic hash: it is built for speed on texts nobody crafts to collide.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace cobridge {

struct TextDigest {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  auto operator<=>(const TextDigest&) const = default;
};

TextDigest digest_text(std::string_view text);

}  // namespace cobridge
