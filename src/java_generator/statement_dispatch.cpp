// One row per statement kind, each naming the translator that writes the kind's
// lines.
#include "java_generator/statement_dispatch.hpp"

#include <array>
#include <cstddef>

#include "java_generator/console_file_statements.hpp"
#include "java_generator/control_flow.hpp"
#include "java_generator/data_statements.hpp"
#include "java_generator/interop_statements.hpp"
#include "java_generator/translator_lines.hpp"

namespace cobridge {
namespace {

using T = StatementType;

// The kinds without a translation keep their text.
void _gen_todo(LineSink& out, const Statement& stmt, const Indent& indent) {
  write_todo_line(out, indent, stmt.raw_text);
}

struct Route {
  StatementType type;
  Translator* translate;
};

// In the order of StatementType. ELSE, WHEN, END_IF and END_EVALUATE never stand
// as statements of their own; like UNSTRING, INSPECT and UNKNOWN they keep their
// text in a TODO line.
constexpr std::array<Route, STATEMENT_TYPE_COUNT> ROUTES = {{
    {T::MOVE, &_gen_move},
    {T::ADD, &_gen_add},
    {T::SUBTRACT, &_gen_subtract},
    {T::MULTIPLY, &_gen_multiply},
    {T::DIVIDE, &_gen_divide},
    {T::COMPUTE, &_gen_compute},
    {T::IF, &_gen_if},
    {T::ELSE, &_gen_todo},
    {T::END_IF, &_gen_todo},
    {T::EVALUATE, &_gen_evaluate},
    {T::WHEN, &_gen_todo},
    {T::END_EVALUATE, &_gen_todo},
    {T::PERFORM, &_gen_perform},
    {T::DISPLAY, &_gen_display},
    {T::ACCEPT, &_gen_accept},
    {T::READ, &_gen_read},
    {T::WRITE, &_gen_write},
    {T::OPEN, &_gen_open},
    {T::CLOSE, &_gen_close},
    {T::STOP_RUN, &_gen_stop_run},
    {T::GOBACK, &_gen_return},
    {T::CALL, &_gen_call},
    {T::STRING, &_gen_string_stmt},
    {T::UNSTRING, &_gen_todo},
    {T::INSPECT, &_gen_todo},
    {T::INITIALIZE, &_gen_initialize},
    {T::SET, &_gen_set},
    {T::EXIT, &_gen_return},
    {T::CONTINUE, &_gen_continue},
    {T::GO_TO, &_gen_go_to},
    {T::EXEC_SQL, &_gen_exec},
    {T::EXEC_CICS, &_gen_exec},
    {T::EXEC_DLI, &_gen_exec},
    {T::EXEC_OTHER, &_gen_exec},
    {T::XML_GENERATE, &_gen_xml_generate},
    {T::XML_PARSE, &_gen_xml_parse},
    {T::JSON_GENERATE, &_gen_json_generate},
    {T::JSON_PARSE, &_gen_json_parse},
    {T::INVOKE, &_gen_invoke},
    {T::ENTER, &_gen_enter},
    {T::UNKNOWN, &_gen_todo},
}};

constexpr bool every_kind_in_its_row() {
  for (std::size_t i = 0; i < ROUTES.size(); ++i) {
    if (static_cast<std::size_t>(ROUTES[i].type) != i || ROUTES[i].translate == nullptr) return false;
  }
  return true;
}
static_assert(every_kind_in_its_row(), "one row per statement kind, in the order of StatementType");

}  // namespace

void _generate_statement(LineSink& out, const Statement& stmt, int depth) {
  const Indent indent(depth);
  ROUTES[static_cast<std::size_t>(stmt.type)].translate(out, stmt, indent);
}

void _generate_statements(LineSink& out, std::span<const Statement> statements, int depth) {
  for (const Statement& stmt : statements) _generate_statement(out, stmt, depth);
}

}  // namespace cobridge
