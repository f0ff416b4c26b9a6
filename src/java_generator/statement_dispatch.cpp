// The one entry from a method body to the statement translators: one row per
// statement kind, each naming the translator that writes the kind's lines.
#include <array>
#include <cstddef>

#include "cobol_parser/naming.hpp"
#include "java_generator/java_code_generator.hpp"
#include "java_generator/line_sink.hpp"
#include "java_generator/translator_lines.hpp"

namespace cobridge {
namespace {

using Translator = void (JavaCodeGenerator::*)(LineSink&, const Statement&, const Indent&) const;
using G = JavaCodeGenerator;
using T = StatementType;

struct Route {
  StatementType type;
  Translator translate;
};

// In the order of StatementType. ELSE, WHEN, END_IF and END_EVALUATE never stand
// as statements of their own; like UNSTRING, INSPECT and UNKNOWN they keep their
// text in a TODO line.
constexpr std::array<Route, STATEMENT_TYPE_COUNT> ROUTES = {{
    {T::MOVE, &G::_gen_move},
    {T::ADD, &G::_gen_add},
    {T::SUBTRACT, &G::_gen_subtract},
    {T::MULTIPLY, &G::_gen_multiply},
    {T::DIVIDE, &G::_gen_divide},
    {T::COMPUTE, &G::_gen_compute},
    {T::IF, &G::_gen_if},
    {T::ELSE, &G::_gen_todo},
    {T::END_IF, &G::_gen_todo},
    {T::EVALUATE, &G::_gen_evaluate},
    {T::WHEN, &G::_gen_todo},
    {T::END_EVALUATE, &G::_gen_todo},
    {T::PERFORM, &G::_gen_perform},
    {T::DISPLAY, &G::_gen_display},
    {T::ACCEPT, &G::_gen_accept},
    {T::READ, &G::_gen_read},
    {T::WRITE, &G::_gen_write},
    {T::OPEN, &G::_gen_open},
    {T::CLOSE, &G::_gen_close},
    {T::STOP_RUN, &G::_gen_stop_run},
    {T::GOBACK, &G::_gen_return},
    {T::CALL, &G::_gen_call},
    {T::STRING, &G::_gen_string_stmt},
    {T::UNSTRING, &G::_gen_todo},
    {T::INSPECT, &G::_gen_todo},
    {T::INITIALIZE, &G::_gen_initialize},
    {T::SET, &G::_gen_set},
    {T::EXIT, &G::_gen_return},
    {T::CONTINUE, &G::_gen_continue},
    {T::GO_TO, &G::_gen_go_to},
    {T::EXEC_SQL, &G::_gen_exec},
    {T::EXEC_CICS, &G::_gen_exec},
    {T::EXEC_DLI, &G::_gen_exec},
    {T::EXEC_OTHER, &G::_gen_exec},
    {T::XML_GENERATE, &G::_gen_xml_generate},
    {T::XML_PARSE, &G::_gen_xml_parse},
    {T::JSON_GENERATE, &G::_gen_json_generate},
    {T::JSON_PARSE, &G::_gen_json_parse},
    {T::INVOKE, &G::_gen_invoke},
    {T::ENTER, &G::_gen_enter},
    {T::UNKNOWN, &G::_gen_todo},
}};

constexpr bool every_kind_in_its_row() {
  for (std::size_t i = 0; i < ROUTES.size(); ++i) {
    if (static_cast<std::size_t>(ROUTES[i].type) != i || ROUTES[i].translate == nullptr) return false;
  }
  return true;
}
static_assert(every_kind_in_its_row(), "one row per statement kind, in the order of StatementType");

}  // namespace

void JavaCodeGenerator::_generate_statement(LineSink& out, const Statement& stmt, int depth) const {
  const Indent indent(depth);
  (this->*ROUTES[static_cast<std::size_t>(stmt.type)].translate)(out, stmt, indent);
}

void JavaCodeGenerator::_generate_statements(LineSink& out, std::span<const Statement> statements,
                                             int depth) const {
  for (const Statement& stmt : statements) _generate_statement(out, stmt, depth);
}

void JavaCodeGenerator::_gen_todo(LineSink& out, const Statement& stmt, const Indent& indent) const {
  write_todo_line(out, indent, stmt.raw_text);
}

}  // namespace cobridge
