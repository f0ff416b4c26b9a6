// Control flow: IF, EVALUATE, PERFORM of paragraphs and the one-line kinds
// STOP RUN, GOBACK, EXIT, CONTINUE and GO TO. IF and EVALUATE translate their
// nested statements through the dispatcher, one or two levels deeper than the
// indent's depth. Internal to the Java generator.
#pragma once

#include "cobol_parser/program_model.hpp"
#include "java_generator/line_sink.hpp"

namespace cobridge {

void _gen_if(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_evaluate(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_perform(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_stop_run(LineSink& out, const Statement& stmt, const Indent& indent);
// GOBACK and every EXIT.
void _gen_return(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_continue(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_go_to(LineSink& out, const Statement& stmt, const Indent& indent);

}  // namespace cobridge
