// Statements that reach beyond the program: CALL, the XML and JSON statements,
// INVOKE, ENTER and the embedded EXEC blocks (all four EXEC kinds go to
// _gen_exec). Internal to the Java generator.
#pragma once

#include "cobol_parser/program_model.hpp"
#include "java_generator/line_sink.hpp"

namespace cobridge {

void _gen_call(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_xml_generate(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_xml_parse(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_json_generate(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_json_parse(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_invoke(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_enter(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_exec(LineSink& out, const Statement& stmt, const Indent& indent);

}  // namespace cobridge
