#include "java_generator/translator_lines.hpp"

#include "cobol_parser/unicode_text.hpp"

namespace cobridge {

std::string java_line(std::string_view indent, std::initializer_list<std::string_view> parts) {
  std::size_t size = indent.size();
  for (std::string_view p : parts) size += p.size();
  std::string line;
  line.reserve(size);
  line += indent;
  for (std::string_view p : parts) line += p;
  return line;
}

std::string todo_line(std::string_view indent, std::string_view text) { return java_line(indent, {"// TODO: ", text}); }

std::vector<std::string> line_per_receiver(std::string_view receivers, std::string_view indent,
                                           std::string_view raw_text,
                                           const std::function<std::string(std::string_view word)>& make) {
  std::vector<std::string> lines;
  text::for_each_word(receivers, [&](std::string_view word) { lines.push_back(make(word)); });
  if (lines.empty()) lines.push_back(todo_line(indent, raw_text));
  return lines;
}

}  // namespace cobridge
