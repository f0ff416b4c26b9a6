// Data statements: MOVE, the four arithmetic verbs, COMPUTE, INITIALIZE, STRING
// and SET. Each writes the statement's lines into the sink, led by the indent.
// Internal to the Java generator.
#pragma once

#include "cobol_parser/program_model.hpp"
#include "java_generator/line_sink.hpp"

namespace cobridge {

void _gen_move(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_add(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_subtract(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_multiply(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_divide(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_compute(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_initialize(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_string_stmt(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_set(LineSink& out, const Statement& stmt, const Indent& indent);

}  // namespace cobridge
