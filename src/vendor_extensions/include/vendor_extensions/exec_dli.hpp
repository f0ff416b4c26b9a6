// EXEC DLI blocks (IMS database calls) become a comment marked for manual work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vendor_extensions/exec_block.hpp"

namespace cobridge {

// Exactly three comment lines, each beginning with `indent`.
std::vector<std::string> generate_exec_dli_java(const ExecBlock& block, std::string_view indent);

}  // namespace cobridge
