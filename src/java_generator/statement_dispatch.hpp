// The one entry from a method body to the statement translators: each statement
// goes to the translator of its kind, which writes its lines into the sink; the
// nested statements that the translator does not place itself (conditional
// phrases such as ON SIZE ERROR) follow its lines. Internal to the Java
// generator.
#pragma once

#include <span>

#include "cobol_parser/program_model.hpp"
#include "line_sink.hpp"

namespace cobridge {

// The lines of one statement, each led by the indent of `depth` (the statements
// of a method body are at depth 2), inside the blocks that `context` describes.
void _generate_statement(LineSink& out, const Statement& stmt, int depth, BlockContext context = {});
// The lines of each statement in order, at one depth.
void _generate_statements(LineSink& out, std::span<const Statement> statements, int depth, BlockContext context = {});

// A nested statement list as a Java block: "{indent}{", the statements one level
// deeper, "{indent}}".
void write_block(LineSink& out, std::span<const Statement> statements, const Indent& indent);

}  // namespace cobridge
