// Time and output of the whole per-file path (decode, parse, detect, transform,
// render every class) on hostile sources: one huge statement, a huge file,
// random bytes, deep nesting and very wide EVALUATE blocks. Each should cost
// time in proportion to its input, or to its output where nesting multiplies
// the indentation; a nest beyond the size limit is refused quickly.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/source_reader.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {
namespace {

constexpr std::string_view HEADER =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. HOSTILE.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01 WS-A PIC 9(5) VALUE 0.\n"
    "       01 WS-B PIC 9(5) VALUE 0.\n"
    "       01 WS-NAME PIC X(30).\n"
    "       PROCEDURE DIVISION.\n"
    "       MAIN-PARA.\n";

std::string repeated(std::string_view text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// The bytes of a source file through every stage; returns the Java text's size.
std::size_t convert(std::string_view bytes) {
  const std::string text = decode_bytes(bytes, "utf-8");
  CobolProgram program = CobolParser().parse_string(text);
  std::vector<std::string> lines = split_lines(text, LineBreaks::SOURCE_FILE);
  for (std::string& line : lines) line += '\n';
  program.vendor_type = std::string(vendor_code(detect_vendor(lines)));
  const JavaProject project = OopTransformer().transform(program);
  const JavaCodeGenerator generator;
  std::size_t size = project.main_class ? generator.generate_class(*project.main_class).size() : 0;
  for (const auto* kind :
       {&project.data_classes, &project.enum_classes, &project.file_handler_classes, &project.service_classes}) {
    for (const JavaClass& cls : *kind) size += generator.generate_class(cls).size();
  }
  return size;
}

void run(benchmark::State& state, const std::string& source) {
  std::size_t output = 0;
  for (auto _ : state) output = convert(source);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
  state.counters["input_MB"] = static_cast<double>(source.size()) / 1e6;
  state.counters["output_MB"] = static_cast<double>(output) / 1e6;
}

// One COMPUTE whose expression runs over continuation lines to `bytes`.
void BM_SingleStatement(benchmark::State& state) {
  constexpr std::string_view line = "               + WS-A * (WS-B - 2) ** 2\n";
  const std::string source = std::string(HEADER) + "           COMPUTE WS-A = 1\n" +
                             repeated(line, static_cast<std::size_t>(state.range(0)) / line.size()) + "           .\n";
  run(state, source);
}
BENCHMARK(BM_SingleStatement)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

// Paragraph after paragraph of everyday statements, up to `megabytes`.
void BM_LargeSource(benchmark::State& state) {
  std::string source(HEADER);
  const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
  for (std::size_t n = 0; source.size() < size; ++n) {
    const std::string id = std::to_string(n);
    source += "       P" + id +
              "-PARA.\n"
              "           MOVE WS-A TO WS-B\n"
              "           COMPUTE WS-A = WS-B * 2 + 1\n"
              "           IF WS-A > 100\n"
              "               DISPLAY 'BIG ' WS-A\n"
              "           ELSE\n"
              "               ADD 1 TO WS-A\n"
              "           END-IF\n"
              "           EVALUATE WS-B\n"
              "               WHEN 1 MOVE 'ONE' TO WS-NAME\n"
              "               WHEN OTHER MOVE 'MANY' TO WS-NAME\n"
              "           END-EVALUATE\n"
              "           EXEC SQL SELECT NAME INTO :WS-NAME FROM T\n"
              "               WHERE ID = :WS-A END-EXEC\n"
              "           PERFORM P" +
              id + "-PARA UNTIL WS-A > 5.\n";
  }
  run(state, source);
}
BENCHMARK(BM_LargeSource)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RandomBytes(benchmark::State& state) {
  std::mt19937 rng(7);
  std::string source(static_cast<std::size_t>(state.range(0)) << 20, '\0');
  for (char& c : source) c = static_cast<char>(rng() & 0xff);
  run(state, source);
}
BENCHMARK(BM_RandomBytes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// IF statements nested `depth` deep: the Java grows with the square of the depth.
std::string nested_ifs(std::size_t depth) {
  return std::string(HEADER) + repeated("           IF WS-A > 1\n", depth) + "           MOVE 1 TO WS-B\n" +
         repeated("           END-IF\n", depth) + "           STOP RUN.\n";
}

void BM_DeepNesting(benchmark::State& state) { run(state, nested_ifs(static_cast<std::size_t>(state.range(0)))); }
// Deep classes render on a thread of their own: measure wall time.
BENCHMARK(BM_DeepNesting)->Arg(1000)->Arg(2000)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

// A nest whose Java would exceed the size limit: the time to parse and refuse it.
void BM_RefusedNesting(benchmark::State& state) {
  const std::string source = nested_ifs(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    try {
      convert(source);
      state.SkipWithError("the nest was not refused");
    } catch (const std::runtime_error&) {
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_RefusedNesting)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_ManyWhenBranches(benchmark::State& state) {
  std::string source(HEADER);
  source += "           EVALUATE WS-A\n";
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    source +=
        "               WHEN " + std::to_string(i) + "\n                   MOVE " + std::to_string(i) + " TO WS-B\n";
  }
  source += "           END-EVALUATE.\n";
  run(state, source);
}
BENCHMARK(BM_ManyWhenBranches)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cobridge
