// Console and file statements: DISPLAY and ACCEPT become standard output and the
// class's line reader; OPEN, CLOSE, READ and WRITE become calls of the file
// handler objects that the main class holds.
#include "console_file_statements.hpp"

#include <optional>
#include <string>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "converters.hpp"
#include "statement_dispatch.hpp"
#include "statement_patterns.hpp"
#include "statement_shapes.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"
#include "translator_lines.hpp"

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
  if (!args) return keep_as_comment(out, stmt, indent);
  out.line({indent, "System.out.println(", *args, ");"});
}

// ACCEPT reads a line of standard input; a source other than the console (FROM
// DATE, FROM ENVIRONMENT ...) has no such form and is kept on a TODO line.
void _gen_accept(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern accept(ACCEPT_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, accept);
  if (!m) return;
  const JavaPiece target = java_receiver((*m)[0]);
  if (!target) return keep_as_comment(out, stmt, indent);
  if (!(*m)[1].empty()) write_todo_line(out, indent, (*m)[1]);
  out.line({indent, *target, " = scanner.nextLine();"});
}

namespace {

// One line per file of the list: the file's handler field, then `call`.
void write_handler_calls(LineSink& out, const Statement& stmt, std::string_view indent, std::string_view files,
                         std::string_view call) {
  const std::vector<std::string_view> items = list_items(files);
  if (items.empty()) return keep_as_comment(out, stmt, indent);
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

// The record is read into a new local. The AT END branch runs when there was
// none left; the NOT AT END branch otherwise, after INTO has copied the record.
// Phrases of no Java form (KEY IS, lock phrases, an INTO item Java cannot
// name) are kept on a TODO line.
void _gen_read(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern read(READ_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, read);
  if (!m) {
    if (!stmt.else_children.empty()) write_block(out, stmt.else_children, indent);
    if (!stmt.children.empty()) write_block(out, stmt.children, indent);
    return;
  }
  // The record variable and the handler are both named after the file.
  const std::string record = java_name_with((*m)[0], "Record");
  JavaPiece into;
  std::string kept;
  auto keep = [&](std::string_view word) {
    if (!kept.empty()) kept += ' ';
    kept += word;
  };
  const std::vector<std::string_view> words = statement_operands((*m)[1]);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (text::iequals(words[i], "INTO") && i + 1 < words.size()) {
      into = java_receiver(words[++i]);
      if (!into) {
        keep(words[i - 1]);
        keep(words[i]);
      }
    } else if (!text::iequals(words[i], "NEXT") && !text::iequals(words[i], "RECORD")) {
      keep(words[i]);
    }
  }
  if (!kept.empty()) write_todo_line(out, indent, kept);
  out.line({indent, "String ", record, " = ", java_name_with((*m)[0], "Handler"), ".readRecord();"});
  const int depth = indent.depth();
  auto found = [&] {
    if (into) out.line({indent, INDENT_UNIT, *into, " = ", record, ";"});
    _generate_statements(out, stmt.children, depth + 1, indent.context());
  };
  const bool has_found = into || !stmt.children.empty();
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
  const JavaPiece record = java_receiver((*m)[0]);
  if (!record) return keep_as_comment(out, stmt, indent);
  std::string_view rest = (*m)[1];
  std::optional<JavaPiece> source;  // set when there is a FROM phrase
  if (auto f = from.match(rest)) {
    source = java_value((*f)[0]);
    rest = text_from(rest, (*f)[1]);
  } else if (auto f = from_only.match(rest)) {
    source = java_value((*f)[0]);
    rest = {};
  }
  if (source && !*source) return keep_as_comment(out, stmt, indent);
  if (source) out.line({indent, *record, " = ", **source, ";"});
  if (!rest.empty()) write_todo_line(out, indent, rest);
  out.line({indent, java_name_with((*m)[0], "Handler"), ".writeRecord(", *record, ".toString());"});
}

}  // namespace cobridge
