// Translation of EXEC CICS blocks into calls on CICS service objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vendor_extensions/exec_block.hpp"

namespace cobridge {

// Java lines for one parsed EXEC CICS block, each beginning with `indent`; the
// first is always "// EXEC CICS {command}".
std::vector<std::string> generate_exec_cics_java(const ExecBlock& block, std::string_view indent);

// The Java name of a CICS argument: surrounding white space and quote characters
// go, and a name that begins with an ASCII letter becomes camelCase
// (CUST-REC -> custRec, 'ABC' -> abc). Anything else (numbers, expressions
// beginning with a symbol, empty text) comes back unchanged.
std::string _to_camel(std::string_view cobol_name);

}  // namespace cobridge
