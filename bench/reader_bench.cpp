// Reading, decoding, normalising and scanning sources must stay linear in their
// size: a 50 MB file and a 1 MB line included. Each benchmark reports its
// complexity fit over a range of sizes (expect O(N)).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/source_reader.hpp"
#include "division_scanner.hpp"
#include "normalisation.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMiB = 1 << 20;

class TempFile {
 public:
  explicit TempFile(const std::string& content) {
    std::string pattern = (fs::temp_directory_path() / "cobridge-bench-XXXXXX").string();
    int fd = mkstemp(pattern.data());
    if (fd >= 0) ::close(fd);
    path_ = pattern;
    std::ofstream(path_, std::ios::binary) << content;
  }
  ~TempFile() {
    std::error_code ec;
    fs::remove(path_, ec);
  }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// A realistic fixed-format source of about `bytes` bytes, with sequence numbers,
// comments, continuations and text past column 72.
std::string fixed_format_source(std::int64_t bytes) {
  const std::vector<std::string> body = {
      "000100 IDENTIFICATION DIVISION.                                          PAYROLL1",
      "000200 PROGRAM-ID. PAYROLL.",
      "000300* A COMMENT LINE THAT THE READER DROPS",
      "000400 ENVIRONMENT DIVISION.",
      "000500     SELECT EMP-FILE ASSIGN TO 'EMP.DAT'",
      "000600         ORGANIZATION IS LINE SEQUENTIAL.",
      "000700 DATA DIVISION.",
      "000800     DISPLAY 'A LONG LITERAL THAT GOES ON AND ON AND ON AND ON",
      "000900-        'AND IS CONTINUED HERE'.",
      "001000 D   DISPLAY 'DEBUG'.",
  };
  std::string source;
  source.reserve(static_cast<std::size_t>(bytes) + 128);
  while (static_cast<std::int64_t>(source.size()) < bytes) {
    for (const std::string& line : body) source += line + "\r\n";
  }
  return source;
}

void BM_ReadAndNormaliseFile(benchmark::State& state) {
  TempFile file(fixed_format_source(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> logical = _preprocess(split_source_lines(read_source_text(file.path(), "utf-8")));
    benchmark::DoNotOptimize(logical.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadAndNormaliseFile)
    ->Arg(1 * kMiB)
    ->Arg(10 * kMiB)
    ->Arg(25 * kMiB)
    ->Arg(50 * kMiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ReadShiftJisFile(benchmark::State& state) {
  // Two-byte characters exercise the legacy decoder and the code point walk.
  std::string line = "       DISPLAY '";
  while (line.size() < 60) line += "\x93\xFA\x96\x7B";
  line += "'.\n";
  std::string source;
  while (static_cast<std::int64_t>(source.size()) < state.range(0)) source += line;
  TempFile file(source);
  for (auto _ : state) {
    std::vector<std::string> logical = _preprocess(split_source_lines(read_source_text(file.path(), "shift_jis")));
    benchmark::DoNotOptimize(logical.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadShiftJisFile)
    ->Arg(1 * kMiB)
    ->Arg(10 * kMiB)
    ->Arg(25 * kMiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One huge line, read from a file and cut at column 72 by the fixed pass; and one
// huge comment line, which leaves the fixed pass empty so that the free-format
// pass keeps it whole. Reading and both passes must stay linear.
void BM_ReadFileWithOneLongLine(benchmark::State& state) {
  std::string source = "      * COMMENT\n" + std::string(6, ' ') + "PROGRAM-ID. " +
                       std::string(static_cast<std::size_t>(state.range(0)), 'X') + " \t\n";
  TempFile file(source);
  CobolParser parser;
  for (auto _ : state) {
    CobolProgram program = parser.parse_file(file.path());
    benchmark::DoNotOptimize(program.program_id.data());
    std::vector<std::string> raw = {"      * " + std::string(static_cast<std::size_t>(state.range(0)), 'Y')};
    benchmark::DoNotOptimize(_preprocess(raw).data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadFileWithOneLongLine)
    ->RangeMultiplier(4)
    ->Range(64 << 10, kMiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The division scanner on long logical lines, including shapes that make the
// searches retry: many "ASSIGN TO" with no end, a run of blanks, repeated markers.
void BM_ScanLongLines(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  auto repeat = [n](const std::string& piece) {
    std::string out;
    while (out.size() < n) out += piece;
    return out;
  };
  const std::vector<std::string> lines = {
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. " + repeat("PROGRAM-ID"),
      "AUTHOR." + repeat(" ") + "X",
      "DATE-WRITTEN. " + repeat("."),
      "ENVIRONMENT DIVISION.",
      "SELECT F " + repeat("ASSIGN TO 'A") + " ORGANIZATION IS LINE",
      "FILE STATUS IS " + repeat("FILE STATUS "),
      "SELECT G ASSIGN TO " + repeat("x") + ".",
      "COPY " + repeat("COPY"),
      "SELECT H" + repeat(" ORGANIZATION IS") + ".",
  };
  for (auto _ : state) {
    CobolProgram program;
    _parse_program(lines, program);
    benchmark::DoNotOptimize(program.files.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(n * lines.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScanLongLines)
    ->RangeMultiplier(4)
    ->Range(64 << 10, kMiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace cobridge
