// Value conversion must stay linear in the length of the VALUE text: a long
// literal made mostly of "+" signs (continued over many lines) on an integer
// item is the worst case, since every "+" is dropped before the number is read.
#include <benchmark/benchmark.h>

#include <string>

#include "transform_support.hpp"

namespace cobridge {
namespace {

void BM_ConvertValuePlusSigns(benchmark::State& state) {
  const std::string value = std::string(static_cast<std::size_t>(state.range(0)), '+') + "5";
  for (auto _ : state) benchmark::DoNotOptimize(_convert_value(value, "int"));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertValuePlusSigns)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

}  // namespace
}  // namespace cobridge
