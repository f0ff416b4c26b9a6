#include "java_generator/translator_lines.hpp"

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

void write_todo_line(LineSink& out, std::string_view indent, std::string_view text) {
  out.line({indent, "// TODO: ", text});
}

void keep_as_comment(LineSink& out, const Statement& stmt, std::string_view indent) {
  write_todo_line(out, indent, stmt.raw_text);
  out.note_statement_as_comment();
}

std::optional<PatternMatch> match_or_todo(LineSink& out, const Statement& stmt, std::string_view indent,
                                          const StatementPattern& pattern) {
  auto m = pattern.match(stmt.raw_text);
  if (!m) keep_as_comment(out, stmt, indent);
  return m;
}

void write_line_per_receiver(LineSink& out, const Statement& stmt, std::string_view indent,
                             std::string_view receivers, std::initializer_list<std::string_view> parts) {
  bool any = false;
  text::for_each_word(receivers, [&](std::string_view word) {
    any = true;
    std::string& line = out.open_line();
    line += indent;
    line += to_camel_case(word);
    for (std::string_view p : parts) line += p;
  });
  if (!any) keep_as_comment(out, stmt, indent);
}

}  // namespace cobridge
