// Line shapes shared by the statement translators. Internal to the Java
// generator.
#pragma once

#include <string>
#include <string_view>

#include "support/unicode_text.hpp"
#include "java_generator/line_sink.hpp"

namespace cobridge {

// "{indent}// TODO: {text}": how a shape that no pattern fits reaches the Java.
void write_todo_line(LineSink& out, std::string_view indent, std::string_view text);

// One line per white-space separated word of `receivers`, in order: the indent,
// then what `append(line, word)` appends; every word counts, COBOL phrase words
// included. When there is no word at all (the text ended right after its
// keyword), the statement's TODO line instead, so that it is never dropped
// without a trace.
template <typename Append>
void write_line_per_receiver(LineSink& out, std::string_view receivers, std::string_view indent,
                             std::string_view raw_text, Append&& append) {
  bool any = false;
  text::for_each_word(receivers, [&](std::string_view word) {
    any = true;
    std::string& line = out.open_line();
    line += indent;
    append(line, word);
  });
  if (!any) write_todo_line(out, indent, raw_text);
}

}  // namespace cobridge
