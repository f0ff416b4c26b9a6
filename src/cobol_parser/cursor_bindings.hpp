// Private to the parser: embedded SQL cursors whose DECLARE names host variables.
#pragma once

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// The host variables written in a cursor's DECLARE (in the procedure division or
// among the data division's SQL blocks) take their values when the cursor is
// opened. Each OPEN of such a cursor that binds nothing itself is read as
// OPEN cursor USING those variables, in their order, so that the translation
// of the OPEN binds them to the "?" markers that replace them in the cursor text.
void bind_cursor_host_variables(CobolProgram& program);

}  // namespace cobridge
