// The data and procedure division parsers must stay linear: in the number of
// entries of one record, in the number of files, in block nesting depth and in
// the length of one line.
// Each benchmark reports its complexity fit over a range of sizes (expect O(N)).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data_division.hpp"
#include "division_scanner.hpp"
#include "procedure_division.hpp"

namespace cobridge {
namespace {

// One record with N groups of two elementary items each.
void BM_DataSectionWideRecord(benchmark::State& state) {
  std::vector<std::string> lines = {"01 REC."};
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    lines.push_back("05 GROUP-" + std::to_string(i) + ".");
    lines.push_back("10 CODE-" + std::to_string(i) + " PIC X(4) VALUE 'ABCD'.");
    lines.push_back("10 AMOUNT-" + std::to_string(i) + " PIC S9(7)V99 COMP-3.");
  }
  for (auto _ : state) {
    std::vector<DataItem> items;
    ParseContext context;
    _parse_data_section(lines, 0, items, context);
    benchmark::DoNotOptimize(items.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DataSectionWideRecord)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// N nested IF and EVALUATE lines without terminators, parsed and released.
void BM_ProcedureDeepNesting(benchmark::State& state) {
  std::vector<std::string> lines = {"MAIN-PARA."};
  for (std::int64_t i = 0; i < state.range(0); ++i) lines.push_back(i % 2 ? "EVALUATE A" : "IF A = 1");
  lines.push_back("MOVE 1 TO B.");
  for (auto _ : state) {
    CobolProgram program;
    _parse_procedure_division(lines, 0, program);
    benchmark::DoNotOptimize(program.paragraphs.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProcedureDeepNesting)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

// N nested statements that have used up their ELSE and their phrases, then N
// lines of ELSE, WHEN, terminators and phrases that none of them takes: each
// must find its taker (or learn there is none) without searching the nesting.
void BM_ProcedureDeepNestingUnclaimedWords(benchmark::State& state) {
  std::vector<std::string> lines = {"MAIN-PARA.", "IF A"};
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    lines.push_back("IF B ELSE ADD A TO B SIZE ERROR NOT SIZE ERROR READ F AT END NOT AT END");
  }
  for (std::int64_t i = 0; i < state.range(0); ++i) lines.push_back("ELSE WHEN 1 END-EVALUATE AT END SIZE ERROR");
  lines.push_back("END-IF.");
  for (auto _ : state) {
    CobolProgram program;
    _parse_procedure_division(lines, 0, program);
    benchmark::DoNotOptimize(program.paragraphs.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProcedureDeepNestingUnclaimedWords)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// One statement line of N characters with long blank runs and many quotes.
void BM_ProcedureLongLine(benchmark::State& state) {
  std::string line = "CALL 'X";
  while (static_cast<std::int64_t>(line.size()) < state.range(0)) line += "      'CALL  AT END VALUE   PIC";
  const std::vector<std::string> lines = {"P.", line, "05 X VALUE 1 " + line};
  for (auto _ : state) {
    CobolProgram program;
    _parse_procedure_division(lines, 0, program);
    std::vector<DataItem> items;
    _parse_data_statement(lines[2], items);
    benchmark::DoNotOptimize(items.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProcedureLongLine)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity();

// A FILE SECTION of N FD entries with distinct names, each finding (or adding)
// its file by name, after N SELECT entries declared in reverse order.
void BM_FileSectionManyFiles(benchmark::State& state) {
  std::vector<std::string> lines = {"ENVIRONMENT DIVISION."};
  const std::int64_t n = state.range(0);
  for (std::int64_t i = 0; i < n; ++i) lines.push_back("SELECT IN-FILE-" + std::to_string(n - i) + " ASSIGN TO X.");
  lines.push_back("DATA DIVISION.");
  lines.push_back("FILE SECTION.");
  for (std::int64_t i = 0; i < 2 * n; ++i) {
    lines.push_back("FD IN-FILE-" + std::to_string(i) + ".");
    lines.push_back("01 REC-" + std::to_string(i) + " PIC X.");
  }
  for (auto _ : state) {
    CobolProgram program;
    _parse_program(lines, program);
    benchmark::DoNotOptimize(program.files.data());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_FileSectionManyFiles)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity();

}  // namespace
}  // namespace cobridge
