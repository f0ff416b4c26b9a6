// The one entry from a method body to the statement translators: picks the
// translator by statement kind, and writes the one-line kinds itself.
#include "cobol_parser/naming.hpp"
#include "java_generator/java_code_generator.hpp"
#include "java_generator/line_sink.hpp"
#include "java_generator/translator_lines.hpp"

namespace cobridge {
namespace {

using Writer = void (JavaCodeGenerator::*)(LineSink&, const Statement&, std::string_view) const;
using Translator = Lines (JavaCodeGenerator::*)(const Statement&, std::string_view) const;

struct WriterRoute {
  StatementType type;
  Writer write;
};

struct Route {
  StatementType type;
  Translator translate;
};

// The commonest kinds write their lines straight into the sink.
constexpr WriterRoute WRITER_ROUTES[] = {
    {StatementType::MOVE, &JavaCodeGenerator::_write_move},
    {StatementType::PERFORM, &JavaCodeGenerator::_write_perform},
    {StatementType::ADD, &JavaCodeGenerator::_write_add},
    {StatementType::SUBTRACT, &JavaCodeGenerator::_write_subtract},
    {StatementType::MULTIPLY, &JavaCodeGenerator::_write_multiply},
    {StatementType::DIVIDE, &JavaCodeGenerator::_write_divide},
    {StatementType::COMPUTE, &JavaCodeGenerator::_write_compute},
    {StatementType::DISPLAY, &JavaCodeGenerator::_write_display},
    {StatementType::SET, &JavaCodeGenerator::_write_set},
};

// The other kinds whose translator takes the indent string.
constexpr Route ROUTES[] = {
    {StatementType::ACCEPT, &JavaCodeGenerator::_gen_accept},
    {StatementType::CALL, &JavaCodeGenerator::_gen_call},
    {StatementType::OPEN, &JavaCodeGenerator::_gen_open},
    {StatementType::CLOSE, &JavaCodeGenerator::_gen_close},
    {StatementType::READ, &JavaCodeGenerator::_gen_read},
    {StatementType::WRITE, &JavaCodeGenerator::_gen_write},
    {StatementType::INITIALIZE, &JavaCodeGenerator::_gen_initialize},
    {StatementType::STRING, &JavaCodeGenerator::_gen_string_stmt},
    {StatementType::EXEC_SQL, &JavaCodeGenerator::_gen_exec},
    {StatementType::EXEC_CICS, &JavaCodeGenerator::_gen_exec},
    {StatementType::EXEC_DLI, &JavaCodeGenerator::_gen_exec},
    {StatementType::EXEC_OTHER, &JavaCodeGenerator::_gen_exec},
    {StatementType::XML_GENERATE, &JavaCodeGenerator::_gen_xml_generate},
    {StatementType::XML_PARSE, &JavaCodeGenerator::_gen_xml_parse},
    {StatementType::JSON_GENERATE, &JavaCodeGenerator::_gen_json_generate},
    {StatementType::JSON_PARSE, &JavaCodeGenerator::_gen_json_parse},
    {StatementType::INVOKE, &JavaCodeGenerator::_gen_invoke},
    {StatementType::ENTER, &JavaCodeGenerator::_gen_enter},
};

Writer writer_for(StatementType type) {
  for (const WriterRoute& r : WRITER_ROUTES) {
    if (r.type == type) return r.write;
  }
  return nullptr;
}

Translator translator_for(StatementType type) {
  for (const Route& r : ROUTES) {
    if (r.type == type) return r.translate;
  }
  return nullptr;
}

}  // namespace

Lines JavaCodeGenerator::_generate_statement(const Statement& stmt, int depth) const {
  return collect_lines([&](LineSink& out) { _write_statement(out, stmt, depth); });
}

void JavaCodeGenerator::_write_statement(LineSink& out, const Statement& stmt, int depth) const {
  const Indent indent(depth);
  if (Writer write = writer_for(stmt.type)) return (this->*write)(out, stmt, indent);
  if (Translator translate = translator_for(stmt.type)) {
    out.lines((this->*translate)(stmt, indent));
    return;
  }
  switch (stmt.type) {
    case StatementType::IF:
      return _write_if(out, stmt, depth);
    case StatementType::EVALUATE:
      return _write_evaluate(out, stmt, depth);
    case StatementType::STOP_RUN:
      return out.line({indent, "System.exit(0);"});
    case StatementType::GOBACK:
    case StatementType::EXIT:
      return out.line({indent, "return;"});
    case StatementType::CONTINUE:
      return out.line({indent, "// CONTINUE"});
    case StatementType::GO_TO: {
      // A GO TO without a target has nothing to call; it keeps its text instead.
      const std::string target = _extract_after(stmt.raw_text, "GO TO");
      if (target.empty()) return out.line({indent, "// TODO: ", stmt.raw_text});
      out.line({indent, "// GO TO ", target, " - requires manual refactoring"});
      return out.line({indent, to_camel_case(target), "();"});
    }
    default:
      return out.line({indent, "// TODO: ", stmt.raw_text});
  }
}

}  // namespace cobridge
