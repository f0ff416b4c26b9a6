/*
 * Computes a two-part, 128-bit digest of a text in one pass. Both lanes start from the length,
 * take in the text as 8-byte words and then a zero-padded tail, and are crossed and finalised at
 * the end. Words are loaded in the machine's byte order, so digests agree only between machines of
 * the same endianness.
 */
#include "support/text_digest.hpp"

#include <cstring>

namespace cobridge {
namespace {

constexpr std::uint64_t PRIME_1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t PRIME_2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t PRIME_3 = 0x165667B19E3779F9ULL;

constexpr std::uint64_t rotate_left(std::uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

// The 64-bit finaliser of MurmurHash3: every input bit reaches every output bit.
constexpr std::uint64_t finalise(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDULL;
  value ^= value >> 33;
  value *= 0xC4CEB9FE1A85EC53ULL;
  value ^= value >> 33;
  return value;
}

std::uint64_t load(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

TextDigest digest_text(std::string_view text) {
  // Two lanes, each taking every word through its own multiply and rotation.
  std::uint64_t first = PRIME_1 ^ text.size();
  std::uint64_t second = PRIME_2 + text.size();
  std::size_t pos = 0;
  for (; pos + 8 <= text.size(); pos += 8) {
    const std::uint64_t word = load(text.data() + pos);
    first = rotate_left(first ^ (word * PRIME_2), 29) * PRIME_1;
    second = rotate_left(second + (word * PRIME_3), 23) * PRIME_2;
  }
  // An 11-byte text leaves 3 bytes here. The padding alone would not tell "a" from "a" plus a zero
  // byte; the length in the seeds does.
  std::uint64_t tail = 0;
  if (pos < text.size()) std::memcpy(&tail, text.data() + pos, text.size() - pos);
  first = rotate_left(first ^ (tail * PRIME_2), 29) * PRIME_1;
  second = rotate_left(second + (tail * PRIME_3), 23) * PRIME_2;
  return {finalise(first ^ rotate_left(second, 17)), finalise(second + first)};
}

}  // namespace cobridge
