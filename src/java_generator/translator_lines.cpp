#include "java_generator/translator_lines.hpp"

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

void write_todo_line(LineSink& out, std::string_view indent, std::string_view text) {
  out.line({indent, "// TODO: ", text});
}

}  // namespace cobridge
