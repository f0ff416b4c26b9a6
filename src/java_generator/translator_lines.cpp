#include "java_generator/translator_lines.hpp"

namespace cobridge {

void write_todo_line(LineSink& out, std::string_view indent, std::string_view text) {
  out.line({indent, "// TODO: ", text});
}

}  // namespace cobridge
