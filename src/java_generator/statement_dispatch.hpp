// The one entry from a method body to the statement translators: each statement
// goes to the translator of its kind, which writes its lines into the sink.
// Internal to the Java generator.
#pragma once

#include <span>

#include "cobol_parser/program_model.hpp"
#include "java_generator/line_sink.hpp"

namespace cobridge {

// The lines of one statement, each led by the indent of `depth` (the statements
// of a method body are at depth 2).
void _generate_statement(LineSink& out, const Statement& stmt, int depth);
// The lines of each statement in order, at one depth.
void _generate_statements(LineSink& out, std::span<const Statement> statements, int depth);

}  // namespace cobridge
