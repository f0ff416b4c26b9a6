#include "exec_names.hpp"

#include "support/unicode_text.hpp"

namespace cobridge {

std::string _camel(std::string_view name) {
  const std::string lower = text::to_lower(name);
  std::string out;
  out.reserve(lower.size());
  bool first_piece = true;
  std::size_t start = 0;
  while (start <= lower.size()) {
    std::size_t end = start;
    while (end < lower.size() && lower[end] != '-' && lower[end] != '_') ++end;
    const std::string_view piece = std::string_view(lower).substr(start, end - start);
    // Title case of the first character, as the shared naming rules do.
    out += first_piece ? std::string(piece) : text::title_first(piece);
    first_piece = false;
    start = end + 1;
  }
  return out;
}

}  // namespace cobridge
