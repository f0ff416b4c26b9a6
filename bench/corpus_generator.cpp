// Writes a synthetic COBOL tree for throughput measurements:
//   cobridge_corpus --lines N [--seed S] --out DIR [--cobc-twin DIR2]
// The same N and S always give the same files. --cobc-twin also writes the tree with its EXEC blocks
// turned into comments, for timing a compiler front end that has no precompiler on the same lines.
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "corpus_generator_lib.hpp"

namespace {

int usage(const char* message) {
  std::fprintf(stderr, "usage: cobridge_corpus --lines N [--seed S] --out DIR [--cobc-twin DIR]\nerror: %s\n", message);
  return 2;
}

bool parse_number(std::string_view text, std::uint64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t lines = 0;
  std::uint64_t seed = 1;
  std::string out;
  std::string twin;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return usage("missing value after an option");
    const std::string_view value = argv[++i];
    if (option == "--lines") {
      if (!parse_number(value, lines)) return usage("--lines needs a whole number");
    } else if (option == "--seed") {
      if (!parse_number(value, seed)) return usage("--seed needs a whole number");
    } else if (option == "--out") {
      out = value;
    } else if (option == "--cobc-twin") {
      twin = value;
    } else {
      return usage("unknown option");
    }
  }
  if (out.empty()) return usage("--out is required");
  if (lines < cobridge::corpus::MIN_PROGRAM_LINES) return usage("--lines must be at least 200");
  try {
    const auto summary = cobridge::corpus::write_corpus(lines, seed, out, twin);
    std::printf("corpus: %llu files, %llu lines (%llu with EXEC SQL, %llu with EXEC CICS) in %s\n",
                static_cast<unsigned long long>(summary.files), static_cast<unsigned long long>(summary.lines),
                static_cast<unsigned long long>(summary.sql_programs),
                static_cast<unsigned long long>(summary.cics_programs), out.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cobridge_corpus: %s\n", error.what());
    return 1;
  }
  return 0;
}
