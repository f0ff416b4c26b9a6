// Cost of the vendor dialect detection per megabyte of source: it reads every
// file once more than the conversion does, so it has to stay cheap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "vendor_extensions/vendor_dialect.hpp"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// About a megabyte of ordinary fixed-format source with a few signals spread
// through it, as a large program would have.
std::vector<std::string> ordinary_program() {
  const char* block[] = {
      "000100 IDENTIFICATION DIVISION.                                         CUSTUPD",
      "000200* Updates the customer master from the day's transactions.       CUSTUPD",
      "000300 WORKING-STORAGE SECTION.                                         CUSTUPD",
      "000400 01  WS-CUSTOMER-RECORD.                                          CUSTUPD",
      "000500     05  WS-CUST-ID            PIC 9(8) COMP-3.                   CUSTUPD",
      "000600     05  WS-CUST-NAME          PIC X(40).                         CUSTUPD",
      "000700     05  WS-CUST-STATUS        PIC X.                             CUSTUPD",
      "000800         88  CUST-ACTIVE       VALUE 'A'.                         CUSTUPD",
      "000900 PROCEDURE DIVISION.                                              CUSTUPD",
      "001000     MOVE FUNCTION CURRENT-DATE TO WS-TODAY                       CUSTUPD",
      "001100     EXEC SQL SELECT NAME INTO :WS-CUST-NAME FROM CUSTOMER        CUSTUPD",
      "001200          WHERE ID = :WS-CUST-ID END-EXEC                         CUSTUPD",
      "001300     CALL 'SUBPROG' USING WS-CUSTOMER-RECORD                      CUSTUPD",
      "001400     IF WS-AMOUNT > 1000 PERFORM REPORT-LARGE END-IF              CUSTUPD",
  };
  std::vector<std::string> lines;
  std::size_t size = 0;
  while (size < kMegabyte) {
    for (const char* line : block) {
      lines.emplace_back(line);
      size += lines.back().size() + 1;
    }
  }
  return lines;
}

std::size_t byte_count(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  return size;
}

void BM_DetectOrdinaryProgram(benchmark::State& state) {
  const std::vector<std::string> lines = ordinary_program();
  for (auto _ : state) benchmark::DoNotOptimize(cobridge::detect_vendor(lines));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * byte_count(lines)));
}
BENCHMARK(BM_DetectOrdinaryProgram)->Unit(benchmark::kMillisecond);

// Untrusted input built to provoke re-scanning: a megabyte line of PIC and
// CALL followed by long runs of white space and of N, none completing a match.
void BM_DetectHostileLine(benchmark::State& state) {
  std::string line;
  while (line.size() < kMegabyte) {
    line += "PIC";
    line.append(2000, ' ');
    line.append(2000, 'N');
    line += "X CALL";
    line.append(2000, '\t');
    line += "X GIVEN ";
  }
  const std::vector<std::string> lines = {line};
  for (auto _ : state) benchmark::DoNotOptimize(cobridge::detect_vendor(lines));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * byte_count(lines)));
}
BENCHMARK(BM_DetectHostileLine)->Unit(benchmark::kMillisecond);

}  // namespace
