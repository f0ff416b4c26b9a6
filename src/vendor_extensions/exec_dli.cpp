/*
 * Turns an EXEC DLI block into three Java comment lines, the last quoting at most the first 100
 * characters of its raw text.
 */
#include "vendor_extensions/exec_dli.hpp"

#include "support/unicode_text.hpp"

namespace cobridge {

std::vector<std::string> generate_exec_dli_java(const ExecBlock& block, std::string_view indent) {
  const std::string in(indent);
  return {
      in + "// EXEC DLI " + block.command + " (IMS Database)",
      in + "// TODO: Convert IMS DL/I call to JPA/Hibernate",
      in + "// Original: " + std::string(text::first_chars(block.raw_text, 100)),
  };
}

}  // namespace cobridge
