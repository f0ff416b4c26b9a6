// Copybook expansion must stay linear in the text it reads and makes: a long
// REPLACING operand that almost matches at every word, many partial-word pairs,
// long members, and COPY statements that never close. Each benchmark reports its
// complexity fit over a range of sizes (expect O(N)).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "copy_replacing.hpp"
#include "copy_statement.hpp"

namespace cobridge {
namespace {

using Lines = std::vector<std::string>;

// `count` lines of `words_per_line` copies of `word`.
Lines word_lines(std::int64_t count, const std::string& word, int words_per_line = 8) {
  std::string line;
  for (int i = 0; i < words_per_line; ++i) line += word + " ";
  return Lines(static_cast<std::size_t>(count), line);
}

std::vector<ReplacingPair> pairs_of(const std::string& statement) {
  auto parsed = find_copy_statement({statement}, {});
  return parsed ? parsed->replacing : std::vector<ReplacingPair>{};
}

// The operand is N words of "A" and a "B": it matches the start of every position
// of a member of N words of "A" without ever matching whole.
void BM_ReplacingNearMatchOperand(benchmark::State& state) {
  std::string operand;
  for (std::int64_t i = 0; i < state.range(0); ++i) operand += "A ";
  const auto pairs = pairs_of("COPY M REPLACING ==" + operand + "B== BY ==X==.");
  const Lines member = word_lines(state.range(0) / 8, "A");
  for (auto _ : state) {
    ExpansionBudget budget;
    benchmark::DoNotOptimize(apply_replacing(member, pairs, budget, "M"));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplacingNearMatchOperand)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();

// As many LEADING and TRAILING pairs as a statement may have, over a long member
// whose every word almost matches each of them.
void BM_ReplacingPartialWords(benchmark::State& state) {
  std::string statement = "COPY M REPLACING";
  for (int i = 0; i < 64; ++i) {
    statement += " LEADING ==PFX" + std::to_string(i) + "== BY ==Q==";
    statement += " TRAILING ==SFX" + std::to_string(i) + "== BY ==Q==";
  }
  const auto pairs = pairs_of(statement + ".");
  const Lines member = word_lines(state.range(0), "PFX-WORD-SFX");
  for (auto _ : state) {
    ExpansionBudget budget;
    benchmark::DoNotOptimize(apply_replacing(member, pairs, budget, "M"));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplacingPartialWords)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity();

// COPY words whose statements never close: each search resumes where the last
// one went wrong instead of reading the rest of the text again.
void BM_FindCopyInUnclosedStatements(benchmark::State& state) {
  const Lines text = word_lines(state.range(0), "COPY A REPLACING B BY C", 2);
  for (auto _ : state) benchmark::DoNotOptimize(find_copy_statement(text, {}));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindCopyInUnclosedStatements)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
}  // namespace cobridge
