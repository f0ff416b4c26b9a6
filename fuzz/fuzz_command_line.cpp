// The command line parser: the input is split at NUL bytes into words, as the
// operating system hands them over (a word can hold any other byte).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli_options.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cobridge;
  const std::string_view input = fuzz::as_text(data, size);
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= input.size()) {
    const std::size_t nul = std::min(input.find('\0', start), input.size());
    args.emplace_back(input.substr(start, nul - start));
    start = nul + 1;
  }
  std::ostringstream out;
  std::ostringstream err;
  const auto result = read_command_line(args, out, err);
  if (const CliOptions* options = std::get_if<CliOptions>(&result)) {
    (void)launch_mode(*options);
    (void)transform_options(*options);
  }
  return 0;
}
