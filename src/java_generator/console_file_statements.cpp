// Console and file statements: DISPLAY and ACCEPT become standard output and the
// class's line reader; OPEN, CLOSE, READ and WRITE become calls of the file
// handler objects that the main class holds.
#include "java_generator/console_file_statements.hpp"

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"
#include "java_generator/converters.hpp"
#include "java_generator/statement_dispatch.hpp"
#include "java_generator/statement_patterns.hpp"
#include "java_generator/statement_shapes.hpp"
#include "java_generator/translator_lines.hpp"

namespace cobridge {

void _gen_display(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern display(DISPLAY_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, display);
  if (!m) return;
  std::string& line = out.open_line();
  line += indent;
  line += "System.out.println(";
  // A piece that converts to nothing adds no separator either.
  const std::size_t start = line.size();
  for (const std::string& piece : _split_display_args((*m)[0])) {
    if (line.size() != start) line += " + ";
    line += _convert_operand(piece);
  }
  line += ");";
}

void _gen_accept(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern accept(ACCEPT_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, accept);
  if (!m) return;
  out.line({indent, to_camel_case((*m)[0]), " = scanner.nextLine();"});
}

void _gen_open(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern open(OPEN_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, open);
  if (!m) return;
  write_line_per_receiver(out, stmt, indent, (*m)[1], {"Handler.open(\"", text::to_upper((*m)[0]), "\");"});
}

void _gen_close(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern close(CLOSE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, close);
  if (!m) return;
  write_line_per_receiver(out, stmt, indent, (*m)[0], {"Handler.close();"});
}

// The record is read into a new local; the AT END branch runs when there was
// none left, the NOT AT END branch otherwise.
void _gen_read(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern read(READ_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, read);
  if (!m) {
    if (!stmt.else_children.empty()) write_block(out, stmt.else_children, indent);
    if (!stmt.children.empty()) write_block(out, stmt.children, indent);
    return;
  }
  // The record variable and the handler are both named after the file.
  const std::string file = to_camel_case((*m)[0]);
  out.line({indent, "String ", file, "Record = ", file, "Handler.readRecord();"});
  const int depth = indent.depth();
  if (!stmt.else_children.empty()) {
    out.line({indent, "if (", file, "Record == null) {"});
    out.line({indent, INDENT_UNIT, "// AT END processing"});
    _generate_statements(out, stmt.else_children, depth + 1, indent.context());
    if (!stmt.children.empty()) {
      out.line({indent, "} else {"});
      _generate_statements(out, stmt.children, depth + 1, indent.context());
    }
    out.line({indent, "}"});
  } else if (!stmt.children.empty()) {
    out.line({indent, "if (", file, "Record != null) {"});
    _generate_statements(out, stmt.children, depth + 1, indent.context());
    out.line({indent, "}"});
  }
}

void _gen_write(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern write(WRITE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, write);
  if (!m) return;
  const std::string record = to_camel_case((*m)[0]);
  out.line({indent, record, "Handler.writeRecord(", record, ".toString());"});
}

}  // namespace cobridge
