#include "vendor_extensions/upper_join.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cobol_parser/source_reader.hpp"
#include "cobol_parser/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101ULL;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;

// a-z to A-Z in eight ASCII bytes at once: adding to a byte below 0x80 never
// carries into the next, so the high bit of each sum tells how the byte compares.
std::uint64_t upper_ascii_word(std::uint64_t word) {
  const std::uint64_t from_a = word + (0x80 - 'a') * EVERY_BYTE;
  const std::uint64_t past_z = word + (0x80 - 'z' - 1) * EVERY_BYTE;
  return word ^ ((from_a & ~past_z & HIGH_BITS) >> 2);
}

char upper_ascii_byte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_ascii_byte(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Appends the upper-cased leading ASCII part of `s`, checking and mapping in
// one pass, eight bytes at a time; returns its length.
std::size_t append_upper_ascii_prefix(std::string& out, std::string_view s) {
  const std::size_t start = out.size();
  out.resize(start + s.size());
  char* dest = out.data() + start;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= s.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    if ((word & HIGH_BITS) != 0) break;
    word = upper_ascii_word(word);
    std::memcpy(dest + i, &word, sizeof word);
  }
  for (; i < s.size() && is_ascii_byte(s[i]); ++i) dest[i] = upper_ascii_byte(s[i]);
  out.resize(start + i);
  return i;
}

}  // namespace

void append_upper(std::string& out, std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    pos += append_upper_ascii_prefix(out, s.substr(pos));
    std::size_t end = pos;
    while (end < s.size() && !is_ascii_byte(s[end])) ++end;
    if (end > pos) out += text::to_upper(s.substr(pos, end - pos));
    pos = end;
  }
}

std::string joined_upper(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string out;
  // Upper-casing may lengthen non-ASCII text; the reserve covers the usual case.
  out.reserve(size);
  for (const std::string& line : lines) {
    if (&line != &lines.front()) out.push_back('\n');
    append_upper(out, line);
  }
  return out;
}

std::string joined_upper_source(std::string_view text) {
  // Every break inside the text becomes two line feeds (the line's own end and
  // the joint), a break at the very end one. The text is not counted through
  // first: one break per 16 bytes covers most sources, and the text grows for the rest.
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 1);
  LineCursor cursor(text, LineBreaks::kFile);
  std::string_view line;
  bool ended = false;
  bool first = true;
  while (cursor.next(line, ended)) {
    if (!first) out.push_back('\n');
    first = false;
    append_upper(out, line);
    if (ended) out.push_back('\n');
  }
  return out;
}

}  // namespace cobridge
