// Console and file statements: DISPLAY and ACCEPT become standard output and the
// class's line reader; OPEN, CLOSE, READ and WRITE become calls of the file
// handler objects that the main class holds.
#include "console_file_statements.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cobol_literals.hpp"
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

// The Java argument of a DISPLAY: its items joined by " + ". Comma and
// semicolon items only separate the others, and an item that converts to
// nothing adds no separator either. Nothing when an item has no Java form.
std::optional<std::string> display_argument(const std::vector<std::string>& items) {
  std::string args;
  for (const std::string& item : items) {
    if (item.find_first_not_of(",;") == std::string::npos) continue;
    const std::string java = _convert_operand(item);
    if (java.empty()) continue;
    if (!java::is_expression(java)) return std::nullopt;
    if (!args.empty()) args += " + ";
    args += java;
  }
  return args;
}

// Parentheses opened and not closed in a piece, outside its literals.
int open_parentheses(std::string_view piece) {
  int depth = 0;
  const std::string masked = mask_literals(piece);
  for (char c : masked) {
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
  }
  return depth;
}

bool is_word(std::string_view piece, std::string_view upper) { return text::iequals(piece, upper); }

// The items of a DISPLAY: the pieces cut at blanks (a literal ends its piece),
// put back together where one item spans several: an argument list or a
// subscript with blanks in it, FUNCTION and ALL with what they apply to, and a
// name with its OF or IN qualification.
std::vector<std::string> display_items(std::string_view content) {
  std::vector<std::string> items;
  bool joins_next = false;
  for (const std::string& piece : _split_display_args(content)) {
    const bool continues = !items.empty() && (joins_next || open_parentheses(items.back()) > 0 ||
                                              piece.front() == '(' || is_word(piece, "OF") || is_word(piece, "IN"));
    if (continues) {
      items.back() += ' ';
      items.back() += piece;
    } else {
      items.push_back(piece);
    }
    joins_next = is_word(piece, "FUNCTION") || is_word(piece, "ALL") || is_word(piece, "OF") || is_word(piece, "IN");
  }
  return items;
}

// Where a DISPLAY writes, and whether a line end follows.
struct DisplayPhrases {
  std::string_view stream = "System.out";
  bool advancing = true;
  std::string kept;        // an UPON name of no known stream, for a TODO line
  bool elsewhere = false;  // UPON a name that sets something other than an output
};

// The devices an UPON names: the console and the error stream, and the names
// through which DISPLAY sets the environment or the command line instead.
constexpr std::pair<std::string_view, std::string_view> UPON_STREAMS[] = {
    {"CONSOLE", "System.out"}, {"SYSOUT", "System.out"}, {"STDOUT", "System.out"},
    {"SYSERR", "System.err"},  {"STDERR", "System.err"},
};
constexpr std::string_view UPON_SETTINGS[] = {"ENVIRONMENT-NAME", "ENVIRONMENT-VALUE", "ARGUMENT-NUMBER",
                                              "ARGUMENT-VALUE", "COMMAND-LINE"};

// Takes UPON name, [WITH] NO ADVANCING off the end of the items.
DisplayPhrases take_phrases(std::vector<std::string>& items) {
  DisplayPhrases phrases;
  while (!items.empty()) {
    const std::size_t n = items.size();
    if (n >= 2 && is_word(items[n - 2], "NO") && is_word(items[n - 1], "ADVANCING")) {
      phrases.advancing = false;
      items.resize(n >= 3 && is_word(items[n - 3], "WITH") ? n - 3 : n - 2);
      continue;
    }
    if (n >= 2 && is_word(items[n - 2], "UPON")) {
      const std::string device = text::to_upper(items[n - 1]);
      bool known = false;
      for (const auto& [name, stream] : UPON_STREAMS) {
        if (device == name) {
          phrases.stream = stream;
          known = true;
        }
      }
      for (std::string_view name : UPON_SETTINGS) {
        if (device == name) phrases.elsewhere = true;
      }
      if (!known) phrases.kept = "UPON " + items[n - 1];
      items.resize(n - 2);
      continue;
    }
    break;
  }
  return phrases;
}

}  // namespace

// DISPLAY writes its items, then a line end unless NO ADVANCING says otherwise,
// on standard output, or on standard error UPON SYSERR. An UPON of another name
// keeps its words on a TODO line; one that sets the environment or the command
// line keeps the whole statement.
void _gen_display(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern display(DISPLAY_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, display);
  if (!m) return;
  std::vector<std::string> items = display_items((*m)[0]);
  const DisplayPhrases phrases = take_phrases(items);
  const std::optional<std::string> args = display_argument(items);
  if (!args || phrases.elsewhere) return keep_as_comment(out, stmt, indent);
  if (!phrases.kept.empty()) write_todo_line(out, indent, phrases.kept);
  out.line({indent, phrases.stream, phrases.advancing ? ".println(" : ".print(", *args, ");"});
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

// Words of the OPEN and CLOSE phrases that name no file: tape and lock
// handling, which the handlers do not know.
bool is_file_phrase_word(std::string_view word) {
  static constexpr std::string_view WORDS[] = {"WITH", "NO",      "REWIND",  "LOCK", "REVERSED", "REEL", "UNIT",
                                               "FOR",  "REMOVAL", "SHARING", "ALL",  "OTHER",    "READ", "ONLY"};
  for (std::string_view w : WORDS) {
    if (text::iequals(word, w)) return true;
  }
  return false;
}

bool is_open_mode(std::string_view word) {
  return text::iequals(word, "INPUT") || text::iequals(word, "OUTPUT") || text::iequals(word, "I-O") ||
         text::iequals(word, "EXTEND");
}

// One line per file of the list: the file's handler field, then the call that
// `call_for(file)` gives. The phrase words of the list follow on a TODO line.
template <typename CallFor>
void write_handler_calls(LineSink& out, const Statement& stmt, std::string_view indent, std::string_view files,
                         CallFor call_for) {
  std::vector<std::pair<std::string, std::string>> calls;
  std::string kept;
  for (std::string_view word : list_items(files)) {
    if (is_file_phrase_word(word)) {
      if (!kept.empty()) kept += ' ';
      kept += word;
      continue;
    }
    std::optional<std::string> call = call_for(word);
    if (!call) continue;
    calls.emplace_back(java_name_with(word, "Handler"), std::move(*call));
  }
  if (calls.empty()) return keep_as_comment(out, stmt, indent);
  for (const auto& [handler, call] : calls) out.line({indent, handler, call});
  if (!kept.empty()) write_todo_line(out, indent, kept);
}

}  // namespace

// OPEN opens each file in the mode written before it: OPEN INPUT A OUTPUT B.
void _gen_open(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern open(OPEN_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, open);
  if (!m) return;
  std::string mode = text::to_upper((*m)[0]);
  write_handler_calls(out, stmt, indent, (*m)[1], [&](std::string_view word) -> std::optional<std::string> {
    if (!is_open_mode(word)) return ".open(\"" + mode + "\");";
    mode = text::to_upper(word);
    return std::nullopt;
  });
}

void _gen_close(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern close(CLOSE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, close);
  if (!m) return;
  write_handler_calls(out, stmt, indent, (*m)[0],
                      [](std::string_view) -> std::optional<std::string> { return ".close();"; });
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
