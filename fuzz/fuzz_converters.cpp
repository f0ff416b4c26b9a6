// Operand, condition and expression conversion on arbitrary text.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.hpp"
#include "java_generator/java_code_generator.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cobridge;
  static const JavaCodeGenerator generator;
  const std::string text = fuzz::decoded(data, size);
  const std::size_t total = generator._convert_operand(text).size() + generator._convert_condition(text).size() +
                            generator._convert_expression(text).size();
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
