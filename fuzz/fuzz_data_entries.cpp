// Data description entries: ASCII entries are read by hand scans, which must
// read every entry exactly as the clause patterns read it.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "cobol_parser/data_entry.hpp"
#include "fuzz_input.hpp"

namespace {

bool same(const cobridge::DataItem& a, const cobridge::DataItem& b) {
  return a.level == b.level && a.name == b.name && a.picture == b.picture && a.usage == b.usage &&
         a.value == b.value && a.occurs == b.occurs && a.occurs_depending == b.occurs_depending &&
         a.redefines == b.redefines && a.is_filler == b.is_filler && a.is_88_level == b.is_88_level &&
         a.condition_values == b.condition_values && a.children.empty() && b.children.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string entry = cobridge::fuzz::decoded(data, size);
  const std::optional<cobridge::DataItem> scanned = cobridge::_read_data_entry(entry, false);
  const std::optional<cobridge::DataItem> by_patterns = cobridge::_read_data_entry(entry, true);
  if (scanned.has_value() != by_patterns.has_value()) __builtin_trap();
  if (scanned && !same(*scanned, *by_patterns)) __builtin_trap();
  return 0;
}
