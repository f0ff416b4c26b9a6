// Statement translation stays linear in the length of the statement: each case
// builds a statement of n bytes shaped to make a backtracking matcher retry (many
// keyword occurrences that lead nowhere, long runs and white space, deep
// parentheses, long NOT chains) and translates it through the dispatcher.
#include <benchmark/benchmark.h>

#include <string>

#include "line_sink.hpp"
#include "statement_dispatch.hpp"

namespace cobridge {
namespace {

std::string repeat_to(std::string_view prefix, std::string_view unit, std::size_t size, std::string_view suffix = "") {
  std::string s(prefix);
  while (s.size() + unit.size() + suffix.size() <= size) s += unit;
  s += suffix;
  return s;
}

void run(benchmark::State& state, StatementType type, const std::string& text) {
  const Statement stmt(type, text);
  std::string java;
  for (auto _ : state) {
    java.clear();
    TextSink out(java);
    _generate_statement(out, stmt, 2);
    benchmark::DoNotOptimize(java.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}

std::size_t n(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

// Many TO keywords, none followed by a GIVING: the shortest texts must not be retried.
void BM_AddManyToNoGiving(benchmark::State& state) {
  run(state, StatementType::ADD, repeat_to("ADD A ", "TO B ", n(state)));
}
// Many BY keywords and no GIVING: every DIVIDE shape fails, then the TODO line.
void BM_DivideManyByNoGiving(benchmark::State& state) {
  run(state, StatementType::DIVIDE, repeat_to("DIVIDE A ", "BY B ", n(state)));
}
// One long blank stretch where the keyword would be.
void BM_MoveLongBlanksNoTo(benchmark::State& state) {
  run(state, StatementType::MOVE, repeat_to("MOVE A", " ", n(state), "B"));
}
void BM_MoveManyTargets(benchmark::State& state) {
  run(state, StatementType::MOVE, repeat_to("MOVE WS-A(I) TO ", "WS-B ", n(state)));
}
// A source made of opening parentheses: the subscript shape has many candidates.
void BM_MoveParenthesisedSource(benchmark::State& state) {
  run(state, StatementType::MOVE, repeat_to("MOVE A(B)", "(", n(state), " TO X"));
}
void BM_ComputeLongRunNoEquals(benchmark::State& state) {
  run(state, StatementType::COMPUTE, repeat_to("COMPUTE ", "X", n(state)));
}
void BM_ComputeNestedPowers(benchmark::State& state) {
  const std::size_t depth = n(state) / 12;
  run(state, StatementType::COMPUTE,
      "COMPUTE X = " + std::string(depth, '(') + repeat_to("WS-A", " ** WS-B", depth * 10) + std::string(depth, ')'));
}
void BM_IfLongCondition(benchmark::State& state) {
  run(state, StatementType::IF, repeat_to("IF ", "WS-A IS NOT EQUAL TO 'X-1' AND B GREATER THAN ZERO OR ", n(state)));
}
// One word of capitals and one unbroken run of letters: no name pass may rescan them.
void BM_IfLongWord(benchmark::State& state) {
  run(state, StatementType::IF, repeat_to("IF ", "ABCDEFGH", n(state), " IS NUMERIC"));
}
void BM_IfNotChain(benchmark::State& state) {
  run(state, StatementType::IF, repeat_to("IF ", "NOT ", n(state), "EOF"));
}
void BM_DisplayManyPieces(benchmark::State& state) {
  run(state, StatementType::DISPLAY, repeat_to("DISPLAY ", "'A B' WS-X(I) ", n(state)));
}
// Near misses of INTO everywhere: the search runs to the end and fails.
void BM_StringNoInto(benchmark::State& state) {
  run(state, StatementType::STRING, repeat_to("STRING A ", "INT O    ", n(state)));
}
void BM_PerformLongRuns(benchmark::State& state) {
  run(state, StatementType::PERFORM, repeat_to("PERFORM ", "P", n(state) / 2, repeat_to(" ", "Q", n(state) / 2)));
}
void BM_GoToLongTarget(benchmark::State& state) {
  run(state, StatementType::GO_TO, repeat_to("GO TO ", "GO ", n(state)));
}

#define STATEMENT_BENCH(fn) BENCHMARK(fn)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN)

STATEMENT_BENCH(BM_AddManyToNoGiving);
STATEMENT_BENCH(BM_DivideManyByNoGiving);
STATEMENT_BENCH(BM_MoveLongBlanksNoTo);
STATEMENT_BENCH(BM_MoveManyTargets);
STATEMENT_BENCH(BM_MoveParenthesisedSource);
STATEMENT_BENCH(BM_ComputeLongRunNoEquals);
STATEMENT_BENCH(BM_ComputeNestedPowers);
STATEMENT_BENCH(BM_IfLongCondition);
STATEMENT_BENCH(BM_IfLongWord);
STATEMENT_BENCH(BM_IfNotChain);
STATEMENT_BENCH(BM_DisplayManyPieces);
STATEMENT_BENCH(BM_StringNoInto);
STATEMENT_BENCH(BM_PerformLongRuns);
STATEMENT_BENCH(BM_GoToLongTarget);

}  // namespace
}  // namespace cobridge
