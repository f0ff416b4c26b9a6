// Translation of EXEC SQL blocks into JDBC code: prepared statements with "?"
// markers and values bound by position, never host values spliced into SQL text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vendor_extensions/exec_block.hpp"

namespace cobridge {

// Java lines for one parsed EXEC SQL block, each beginning with `indent`; the
// first is always "// EXEC SQL: {command}".
std::vector<std::string> generate_exec_sql_java(const ExecBlock& block, std::string_view indent);

}  // namespace cobridge
