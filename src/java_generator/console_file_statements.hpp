// Console and file statements: DISPLAY and ACCEPT become standard output and the
// class's line reader; OPEN, CLOSE, READ and WRITE become calls of the file
// handler objects that the main class holds. Internal to the Java generator.
#pragma once

#include "cobol_parser/program_model.hpp"
#include "java_generator/line_sink.hpp"

namespace cobridge {

void _gen_display(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_accept(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_open(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_close(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_read(LineSink& out, const Statement& stmt, const Indent& indent);
void _gen_write(LineSink& out, const Statement& stmt, const Indent& indent);

}  // namespace cobridge
