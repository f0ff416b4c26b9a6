// Console and file statements: DISPLAY and ACCEPT become standard output and the
// class's line reader; OPEN, CLOSE, READ and WRITE become calls of the file
// handler objects that the main class holds.
#include "java_generator/console_file_statements.hpp"

#include <optional>
#include <string>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"
#include "java_generator/converters.hpp"
#include "java_generator/statement_patterns.hpp"
#include "java_generator/statement_shapes.hpp"
#include "java_generator/translator_lines.hpp"

namespace cobridge {

namespace {

// The Java argument of a DISPLAY: its pieces joined by " + ". Comma and
// semicolon pieces only separate the others, and a piece that converts to
// nothing adds no separator either. Nothing when a piece has no Java form.
std::optional<std::string> display_argument(const std::vector<std::string>& pieces) {
  std::string args;
  for (const std::string& piece : pieces) {
    if (piece.find_first_not_of(",;") == std::string::npos) continue;
    const std::string java = _convert_operand(piece);
    if (java.empty()) continue;
    if (!java::is_expression(java)) return std::nullopt;
    if (!args.empty()) args += " + ";
    args += java;
  }
  return args;
}

// The items of a DISPLAY read whole: a subscript or an argument list with blanks
// in it stays with its name, and FUNCTION with the function it calls.
std::vector<std::string> display_items(std::string_view content) {
  std::vector<std::string> items;
  bool function = false;
  for (std::string_view item : list_items(content)) {
    if (function) {
      items.back() += ' ';
      items.back() += item;
    } else {
      items.emplace_back(item);
    }
    function = text::iequals(item, "FUNCTION");
  }
  return items;
}

}  // namespace

void _gen_display(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern display(DISPLAY_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, display);
  if (!m) return;
  // The pieces cut at blanks, and where that leaves a piece without a Java form
  // (a call whose arguments hold a blank), the items read whole.
  std::optional<std::string> args = display_argument(_split_display_args((*m)[0]));
  if (!args) args = display_argument(display_items((*m)[0]));
  if (!args) return write_todo_line(out, indent, stmt.raw_text);
  out.line({indent, "System.out.println(", *args, ");"});
}

void _gen_accept(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern accept(ACCEPT_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, accept);
  if (!m) return;
  const JavaPiece target = java_receiver((*m)[0]);
  if (!target) return write_todo_line(out, indent, stmt.raw_text);
  out.line({indent, *target, " = scanner.nextLine();"});
}

namespace {

// One line per file of the list: the file's handler field, then `call`.
void write_handler_calls(LineSink& out, const Statement& stmt, std::string_view indent, std::string_view files,
                         std::string_view call) {
  const std::vector<std::string_view> items = list_items(files);
  if (items.empty()) return write_todo_line(out, indent, stmt.raw_text);
  for (std::string_view file : items) out.line({indent, java_name_with(file, "Handler"), call});
}

}  // namespace

void _gen_open(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern open(OPEN_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, open);
  if (!m) return;
  const std::string call = ".open(\"" + text::to_upper((*m)[0]) + "\");";
  write_handler_calls(out, stmt, indent, (*m)[1], call);
}

void _gen_close(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern close(CLOSE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, close);
  if (!m) return;
  write_handler_calls(out, stmt, indent, (*m)[0], ".close();");
}

void _gen_read(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern read(READ_SHAPE);
  static const StatementPattern at_end("AT _ END _", StatementPattern::Scope::ANYWHERE);
  const auto m = match_or_todo(out, stmt, indent, read);
  if (!m) return;
  // The record variable and the handler are both named after the file.
  const std::string record = java_name_with((*m)[0], "Record");
  out.line({indent, "String ", record, " = ", java_name_with((*m)[0], "Handler"), ".readRecord();"});
  if (at_end.match(stmt.raw_text)) {
    out.line({indent, "if (", record, " == null) {"});
    out.line({indent, INDENT_UNIT, "// AT END processing"});
    out.line({indent, "}"});
  }
}

void _gen_write(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern write(WRITE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, write);
  if (!m) return;
  const JavaPiece record = java_receiver((*m)[0]);
  if (!record) return write_todo_line(out, indent, stmt.raw_text);
  out.line({indent, java_name_with((*m)[0], "Handler"), ".writeRecord(", *record, ".toString());"});
}

}  // namespace cobridge
