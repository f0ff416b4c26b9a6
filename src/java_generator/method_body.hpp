// A method's body: its statements' lines, with every local that the
// translations declare more than once declared once, first thing in the body.
// Internal to the Java generator.
#pragma once

#include <span>

#include "cobol_parser/program_model.hpp"
#include "line_sink.hpp"

namespace cobridge {

// The statements at `depth`. Each translation declares the locals it needs
// where it stands (a READ its record, a STRING its builder, an SQL statement
// its prepared statement); two in one method would declare one name twice,
// which Java refuses, so such a name is declared at the head of the body and
// each translation assigns it.
void write_method_body(LineSink& out, std::span<const Statement> statements, int depth);

}  // namespace cobridge
