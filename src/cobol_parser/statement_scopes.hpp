// Sections, paragraphs and statement trees from the tokens of a PROCEDURE
// DIVISION, with the scopes COBOL itself defines: a statement begins at a verb,
// a separator period ends every open statement, an END-verb terminator ends
// the innermost open statement of its verb, ELSE and WHEN end what is open
// inside their IF or EVALUATE, and a conditional phrase (AT END, ON SIZE ERROR,
// ...) ends what is open inside the statement it belongs to.
#pragma once

#include <cstdint>
#include <span>

#include "cobol_parser/program_model.hpp"
#include "procedure_tokens.hpp"

namespace cobridge {

// Appends the sections and paragraphs that `tokens` describe to `program`,
// raises its embedded-block flags and collects its literal CALL targets (for
// statements that stand directly in a paragraph). One pass with an explicit
// stack of open statements: nesting depth costs no recursion.
// `origins` holds the source line of each logical line that the tokens index
// (or nothing): statements, paragraphs and sections take the line they begin on.
void build_procedure(std::span<const Token> tokens, CobolProgram& program, std::span<const std::uint32_t> origins = {});

}  // namespace cobridge
