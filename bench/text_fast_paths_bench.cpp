// The text helpers every stage leans on, on the input they nearly always get
// (ASCII, well-formed UTF-8) and on the input that leaves their fast paths (a
// non-ASCII character, an ill-formed byte): decoding, upper-casing, line
// splitting and the naming rules.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/naming.hpp"
#include "cobol_parser/source_reader.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr std::int64_t kMiB = 1 << 20;

// Fixed-format lines of about `bytes` bytes; `tail` is appended at the very end.
std::string source_text(std::int64_t bytes, const std::string& tail = "") {
  const std::string line =
      "000100     MOVE WS-CUSTOMER-BALANCE TO WS-REPORT-AMOUNT OF WS-REPORT-LINE.        CUST0001\n";
  std::string text;
  text.reserve(static_cast<std::size_t>(bytes) + line.size() + tail.size());
  while (static_cast<std::int64_t>(text.size()) < bytes) text += line;
  return text + tail;
}

void BM_DecodeUtf8(benchmark::State& state) {
  // 0: ASCII only; 1: a multi-byte character at the end; 2: an ill-formed byte at the end.
  static const std::string tails[] = {"", "\xC3\x9C", "\xFF"};
  const std::string bytes = source_text(state.range(0), tails[state.range(1)]);
  for (auto _ : state) benchmark::DoNotOptimize(decode_bytes(bytes, "utf-8"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeUtf8)->Args({kMiB, 0})->Args({kMiB, 1})->Args({kMiB, 2})->Unit(benchmark::kMicrosecond);

void BM_SplitSourceLines(benchmark::State& state) {
  const std::string text = source_text(state.range(0));
  for (auto _ : state) {
    if (state.range(1) == 0) {
      benchmark::DoNotOptimize(split_source_lines(text));
    } else {
      benchmark::DoNotOptimize(split_source_lines_with_ends(text));
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SplitSourceLines)->Args({kMiB, 0})->Args({kMiB, 1})->Unit(benchmark::kMicrosecond);

void BM_UpperCaseLine(benchmark::State& state) {
  std::string line = "     move ws-customer-balance to ws-report-amount of ws-report-line";
  if (state.range(0) == 1) line += " \xC3\xBC";
  for (auto _ : state) benchmark::DoNotOptimize(text::to_upper(line));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_UpperCaseLine)->Arg(0)->Arg(1);

void BM_CamelCaseName(benchmark::State& state) {
  const std::string name = state.range(0) == 0 ? "WS-CUSTOMER-BALANCE"
                                               : "WS-KUNDEN-\xC3\x9C"
                                                 "BERTRAG";
  for (auto _ : state) benchmark::DoNotOptimize(to_camel_case(name));
}
BENCHMARK(BM_CamelCaseName)->Arg(0)->Arg(1);

}  // namespace
}  // namespace cobridge
