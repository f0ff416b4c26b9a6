// Operand, condition and expression conversion on arbitrary text.
#include <cstddef>
#include <cstdint>

#include "converters.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cobridge;
  const std::string text = fuzz::decoded(data, size);
  // Each converter reads the same decoded text, and no output is compared with an expected one.
  const std::size_t total =
      _convert_operand(text).size() + _convert_condition(text).size() + _convert_expression(text).size();
  // Testing the total makes the results count as used; ordinary sizes give 0.
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
