// One row per statement kind, each naming the translator that writes the kind's
// lines and the nested lists it places itself. What a translator leaves of the
// nesting (conditional phrases above all) the dispatcher writes after it, so
// that every nested statement reaches the Java.
#include "statement_dispatch.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "console_file_statements.hpp"
#include "control_flow.hpp"
#include "data_statements.hpp"
#include "interop_statements.hpp"
#include "translator_lines.hpp"

namespace cobridge {
namespace {

using T = StatementType;

// The nested lists of a statement, as a set.
enum Nests : std::uint8_t {
  NONE = 0,
  CHILDREN = 1,
  ELSE_CHILDREN = 2,
  WHENS = 4,
};

// The kinds without a translation keep their text; a SEARCH (of unknown kind)
// also gets its WHEN branches.
void _gen_todo(LineSink& out, const Statement& stmt, const Indent& indent) {
  keep_as_comment(out, stmt, indent);
  if (!stmt.when_blocks.empty()) write_when_chain(out, stmt.when_blocks, indent);
}

struct Route {
  StatementType type;
  Translator* translate;
  std::uint8_t places;  // the nested lists the translator writes itself
};

// In the order of StatementType. ELSE, WHEN, END_IF and END_EVALUATE never stand
// as statements of their own; like UNSTRING, INSPECT and UNKNOWN they keep their
// text in a TODO line.
constexpr std::array<Route, STATEMENT_TYPE_COUNT> ROUTES = {{
    {T::MOVE, &_gen_move, NONE},
    {T::ADD, &_gen_add, NONE},
    {T::SUBTRACT, &_gen_subtract, NONE},
    {T::MULTIPLY, &_gen_multiply, NONE},
    {T::DIVIDE, &_gen_divide, NONE},
    {T::COMPUTE, &_gen_compute, NONE},
    {T::IF, &_gen_if, CHILDREN | ELSE_CHILDREN},
    {T::ELSE, &_gen_todo, WHENS},
    {T::END_IF, &_gen_todo, WHENS},
    {T::EVALUATE, &_gen_evaluate, CHILDREN | WHENS},
    {T::WHEN, &_gen_todo, WHENS},
    {T::END_EVALUATE, &_gen_todo, WHENS},
    {T::PERFORM, &_gen_perform, CHILDREN},
    {T::DISPLAY, &_gen_display, NONE},
    {T::ACCEPT, &_gen_accept, NONE},
    {T::READ, &_gen_read, CHILDREN | ELSE_CHILDREN},
    {T::WRITE, &_gen_write, NONE},
    {T::OPEN, &_gen_open, NONE},
    {T::CLOSE, &_gen_close, NONE},
    {T::STOP_RUN, &_gen_stop_run, NONE},
    {T::GOBACK, &_gen_goback, NONE},
    {T::CALL, &_gen_call, NONE},
    {T::STRING, &_gen_string_stmt, NONE},
    {T::UNSTRING, &_gen_todo, WHENS},
    {T::INSPECT, &_gen_todo, WHENS},
    {T::INITIALIZE, &_gen_initialize, NONE},
    {T::SET, &_gen_set, NONE},
    {T::EXIT, &_gen_exit, NONE},
    {T::CONTINUE, &_gen_continue, NONE},
    {T::GO_TO, &_gen_go_to, NONE},
    {T::EXEC_SQL, &_gen_exec, NONE},
    {T::EXEC_CICS, &_gen_exec, NONE},
    {T::EXEC_DLI, &_gen_exec, NONE},
    {T::EXEC_OTHER, &_gen_exec, NONE},
    {T::XML_GENERATE, &_gen_xml_generate, NONE},
    {T::XML_PARSE, &_gen_xml_parse, NONE},
    {T::JSON_GENERATE, &_gen_json_generate, NONE},
    {T::JSON_PARSE, &_gen_json_parse, NONE},
    {T::INVOKE, &_gen_invoke, NONE},
    {T::ENTER, &_gen_enter, NONE},
    {T::UNKNOWN, &_gen_todo, WHENS},
}};

constexpr bool every_kind_in_its_row() {
  for (std::size_t i = 0; i < ROUTES.size(); ++i) {
    if (static_cast<std::size_t>(ROUTES[i].type) != i) return false;
  }
  return true;
}
static_assert(every_kind_in_its_row(), "one row per statement kind, in the order of StatementType");

// A conditional phrase whose condition Java cannot test: its words as a TODO
// marker, then its statements in a block of their own.
void write_phrase(LineSink& out, const ConditionalPhrase& phrase, const Indent& indent) {
  write_todo_line(out, indent, phrase.words);
  if (!phrase.statements.empty()) write_block(out, phrase.statements, indent);
}

}  // namespace

void _generate_statement(LineSink& out, const Statement& stmt, int depth, BlockContext context) {
  const SourceLineScope from(out, stmt.source_line);
  const Indent indent(depth, context);
  const Route& route = ROUTES[static_cast<std::size_t>(stmt.type)];
  route.translate(out, stmt, indent);
  if (!stmt.has_nested()) return;
  // Lists the translator does not place (none that the parser builds) still
  // reach the Java, each as a block after the statement.
  if (!(route.places & CHILDREN) && !stmt.children.empty()) write_block(out, stmt.children, indent);
  if (!(route.places & ELSE_CHILDREN) && !stmt.else_children.empty()) write_block(out, stmt.else_children, indent);
  if (!(route.places & WHENS) && !stmt.when_blocks.empty()) write_when_chain(out, stmt.when_blocks, indent);
  for (const ConditionalPhrase& phrase : stmt.phrases) write_phrase(out, phrase, indent);
}

void _generate_statements(LineSink& out, std::span<const Statement> statements, int depth, BlockContext context) {
  for (const Statement& stmt : statements) _generate_statement(out, stmt, depth, context);
}

void write_block(LineSink& out, std::span<const Statement> statements, const Indent& indent) {
  out.line({indent, "{"});
  _generate_statements(out, statements, indent.depth() + 1, indent.context());
  out.line({indent, "}"});
}

}  // namespace cobridge
