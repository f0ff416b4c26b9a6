#include "vendor_extensions/upper_join.hpp"

#include <cstddef>

#include "cobol_parser/unicode_text.hpp"

namespace cobridge {
namespace {

// Both loops below run over the whole span without an early exit, so the
// compiler can process many bytes per step.
bool all_ascii(std::string_view s) {
  unsigned char seen = 0;
  for (char c : s) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

void append_upper_ascii(std::string& out, std::string_view s) {
  const std::size_t start = out.size();
  out.resize(start + s.size());
  char* dest = out.data() + start;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    dest[i] = static_cast<char>(c - (static_cast<unsigned char>(c - 'a') < 26 ? 0x20 : 0));
  }
}

bool is_ascii_byte(char c) { return static_cast<unsigned char>(c) < 0x80; }

}  // namespace

void append_upper(std::string& out, std::string_view s) {
  if (all_ascii(s)) {
    append_upper_ascii(out, s);
    return;
  }
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t end = pos;
    while (end < s.size() && is_ascii_byte(s[end])) ++end;
    append_upper_ascii(out, s.substr(pos, end - pos));
    pos = end;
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

}  // namespace cobridge
