// EXEC block parsing and the SQL, CICS and DL/I translators. The text is offered
// as written and with an EXEC frame of each kind around it, so that the
// translators see bodies of every shape and not only what passes the frame test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_input.hpp"
#include "vendor_extensions/exec_block.hpp"
#include "vendor_extensions/exec_cics.hpp"
#include "vendor_extensions/exec_dli.hpp"
#include "vendor_extensions/exec_sql.hpp"

namespace {

std::size_t translate_all(const cobridge::ExecBlock& block) {
  using namespace cobridge;
  return generate_exec_sql_java(block, "    ").size() + generate_exec_cics_java(block, "    ").size() +
         generate_exec_dli_java(block, "    ").size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cobridge;
  const std::string text = fuzz::decoded(data, size);
  std::size_t lines = 0;
  if (auto block = parse_exec_block(text)) lines += translate_all(*block);
  static constexpr std::array<std::string_view, 4> KINDS = {"SQL", "CICS", "DLI", "OTHER"};
  for (std::string_view kind : KINDS) {
    const std::string framed = "EXEC " + std::string(kind) + " " + text + " END-EXEC";
    if (auto block = parse_exec_block(framed)) lines += translate_all(*block);
  }
  return lines == static_cast<std::size_t>(-1) ? 1 : 0;
}
