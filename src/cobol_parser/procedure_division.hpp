// Private to the parser: the PROCEDURE DIVISION step. The lines are cut into
// tokens (procedure_tokens.hpp), and one walk over the tokens builds sections,
// paragraphs and the nested, classified statements (statement_scopes.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// Reads the procedure division from lines[start..] into `program`; `origins`
// (the source line of each of `lines`, or nothing) places its statements.
void _parse_procedure_division(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program,
                               std::span<const std::uint32_t> origins = {});

}  // namespace cobridge
