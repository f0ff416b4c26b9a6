// Console and file statements: DISPLAY and ACCEPT become standard output and the
// class's line reader; OPEN, CLOSE, READ and WRITE become calls of the file
// handler objects that the main class holds.
#include "console_file_statements.hpp"

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"
#include "converters.hpp"
#include "statement_dispatch.hpp"
#include "statement_patterns.hpp"
#include "statement_shapes.hpp"
#include "translator_lines.hpp"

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

// ACCEPT reads a line of standard input; a source other than the console (FROM
// DATE, FROM ENVIRONMENT ...) has no such form and is kept on a TODO line.
void _gen_accept(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern accept(ACCEPT_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, accept);
  if (!m) return;
  if (!(*m)[1].empty()) write_todo_line(out, indent, (*m)[1]);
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

// The record is read into a new local. The AT END branch runs when there was
// none left; the NOT AT END branch otherwise, after INTO has copied the record.
// Phrases of no Java form (KEY IS, lock phrases) are kept on a TODO line.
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
  const std::string record = file + "Record";
  std::string_view into;
  std::string kept;
  const std::vector<std::string_view> words = statement_operands((*m)[1]);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (text::iequals(words[i], "INTO") && i + 1 < words.size()) {
      into = words[++i];
    } else if (!text::iequals(words[i], "NEXT") && !text::iequals(words[i], "RECORD")) {
      if (!kept.empty()) kept += ' ';
      kept += words[i];
    }
  }
  if (!kept.empty()) write_todo_line(out, indent, kept);
  out.line({indent, "String ", record, " = ", file, "Handler.readRecord();"});
  const int depth = indent.depth();
  auto found = [&] {
    if (!into.empty()) out.line({indent, INDENT_UNIT, to_camel_case(into), " = ", record, ";"});
    _generate_statements(out, stmt.children, depth + 1, indent.context());
  };
  const bool has_found = !into.empty() || !stmt.children.empty();
  if (!stmt.else_children.empty()) {
    out.line({indent, "if (", record, " == null) {"});
    out.line({indent, INDENT_UNIT, "// AT END processing"});
    _generate_statements(out, stmt.else_children, depth + 1, indent.context());
    if (has_found) {
      out.line({indent, "} else {"});
      found();
    }
    out.line({indent, "}"});
  } else if (has_found) {
    out.line({indent, "if (", record, " != null) {"});
    found();
    out.line({indent, "}"});
  }
}

// WRITE ... FROM moves the item to the record first, as COBOL does; the
// ADVANCING phrase has no Java form and is kept on a TODO line.
void _gen_write(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern write(WRITE_SHAPE);
  static const StatementPattern from("FROM _ {short} _ BEFORE|AFTER _ {rest}");
  static const StatementPattern from_only("FROM _ {rest}");
  const auto m = match_or_todo(out, stmt, indent, write);
  if (!m) return;
  const std::string record = to_camel_case((*m)[0]);
  std::string_view rest = (*m)[1];
  if (auto f = from.match(rest)) {
    out.line({indent, record, " = ", _convert_operand((*f)[0]), ";"});
    rest = text_from(rest, (*f)[1]);
  } else if (auto f = from_only.match(rest)) {
    out.line({indent, record, " = ", _convert_operand((*f)[0]), ";"});
    rest = {};
  }
  if (!rest.empty()) write_todo_line(out, indent, rest);
  out.line({indent, record, "Handler.writeRecord(", record, ".toString());"});
}

}  // namespace cobridge
