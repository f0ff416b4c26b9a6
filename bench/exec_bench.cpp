// Cost of parsing and translating embedded EXEC blocks and interoperation
// statements as the block grows. Statement text is untrusted: each shape below
// is built to make a careless matcher re-scan, and the reported complexity must
// stay linear in the length of the text.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "line_sink.hpp"
#include "statement_dispatch.hpp"

namespace {

using cobridge::Statement;
using cobridge::StatementType;

std::string repeat(std::string_view piece, std::int64_t times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (std::int64_t i = 0; i < times; ++i) out += piece;
  return out;
}

void run(benchmark::State& state, StatementType type, const std::string& text) {
  const Statement stmt(type, text);
  std::string java;
  for (auto _ : state) {
    java.clear();
    cobridge::TextSink out(java);
    cobridge::_generate_statement(out, stmt, 2);
    benchmark::DoNotOptimize(java.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

// A singleton SELECT whose many SELECT, INTO and FROM words never complete the shape.
void BM_SqlSelectWithoutInto(benchmark::State& state) {
  run(state, StatementType::EXEC_SQL,
      "EXEC SQL SELECT " + repeat("SELECT A   INTOX :B FROMX ", state.range(0)) + "END-EXEC");
}
BENCHMARK(BM_SqlSelectWithoutInto)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity(benchmark::oN);

// A long UPDATE with one host variable per assignment.
void BM_SqlUpdateManyHostVariables(benchmark::State& state) {
  run(state, StatementType::EXEC_SQL,
      "EXEC SQL UPDATE T SET " + repeat("COL-A = :WS-VALUE-A, ", state.range(0)) + "X = 1 END-EXEC");
}
BENCHMARK(BM_SqlUpdateManyHostVariables)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity(benchmark::oN);

// Many options (every one repeated, so each replaces a value) and words without arguments.
void BM_CicsManyOptions(benchmark::State& state) {
  run(state, StatementType::EXEC_CICS,
      "EXEC CICS ASSIGN " + repeat("USERID(WS-USER) NOHANDLE OPT   ", state.range(0)) + "END-EXEC");
}
BENCHMARK(BM_CicsManyOptions)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity(benchmark::oN);

// A block whose END-EXEC never comes, made of near misses.
void BM_ExecWithoutEnd(benchmark::State& state) {
  run(state, StatementType::EXEC_SQL, "EXEC SQL " + repeat("END-EXE ENDX-EXEC E ", state.range(0)));
}
BENCHMARK(BM_ExecWithoutEnd)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity(benchmark::oN);

// INVOKE with a long argument list and RETURNING at the very end.
void BM_InvokeLongUsing(benchmark::State& state) {
  run(state, StatementType::INVOKE,
      "INVOKE WS-OBJ 'RUN' USING " + repeat("BY VALUE WS-ARG ", state.range(0)) + "RETURNING WS-R");
}
BENCHMARK(BM_InvokeLongUsing)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity(benchmark::oN);

// XML GENERATE made of repeated near misses of its own shape.
void BM_XmlGenerateNearMisses(benchmark::State& state) {
  run(state, StatementType::XML_GENERATE, repeat("XML GENERATE A   FROMX ", state.range(0)));
}
BENCHMARK(BM_XmlGenerateNearMisses)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity(benchmark::oN);

}  // namespace
