#include "upper_join.hpp"

#include <cstddef>

#include "cobol_parser/source_reader.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

std::string joined_upper_source(std::string_view source) {
  // Every break inside the text becomes two line feeds (the line's own end and
  // the joint), a break at the very end one. The text is not counted through
  // first: one break per 16 bytes covers most sources, and the text grows for the rest.
  std::string out;
  out.reserve(source.size() + source.size() / 16 + 1);
  bool first = true;
  for_each_line(source, LineBreaks::SOURCE_FILE, [&](std::string_view line, bool ended) {
    if (!first) out.push_back('\n');
    first = false;
    text::append_upper(out, line);
    if (ended) out.push_back('\n');
  });
  return out;
}

}  // namespace cobridge
