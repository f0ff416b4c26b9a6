#include "vendor_extensions/exec_cics.hpp"

#include "cobol_parser/unicode_text.hpp"
#include "vendor_extensions/exec_names.hpp"

namespace cobridge {

namespace {

bool is_quote(char c) { return c == '\'' || c == '"'; }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string _to_camel(std::string_view cobol_name) {
  std::string_view name = text::trim(cobol_name);
  while (!name.empty() && is_quote(name.front())) name.remove_prefix(1);
  while (!name.empty() && is_quote(name.back())) name.remove_suffix(1);
  if (name.empty() || !is_ascii_letter(name.front())) return std::string(name);
  return _camel(name);
}

std::vector<std::string> generate_exec_cics_java(const ExecBlock& block, std::string_view indent) {
  return {std::string(indent) + "// EXEC CICS " + block.command};
}

}  // namespace cobridge
