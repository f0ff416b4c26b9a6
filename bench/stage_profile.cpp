// Time per stage of the per-file pipeline over a COBOL tree, measured in process:
//
//   stage_profile TREE [--runs R] [--out DIR]
//
// Each file goes through the same calls as a one-thread batch with the default
// options and dialect "auto": read and decode, normalise and parse, detect (on the
// text read for the parse), transform, render (with the output folder) and write. Writing goes to DIR/run-N, a fresh
// folder for each run N, or to a temporary folder that is removed afterwards. Every run writes into empty folders, as a
// first conversion does, and nothing is deleted between runs: a file system slows down creating files right after
// deleting many. With R runs the fastest time of each stage is kept. Prints one line per stage with its seconds, its
// share and its line rate.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/source_reader.hpp"
#include "driver/conversion_pipeline.hpp"
#include "driver/run_defaults.hpp"
#include "driver/source_discovery.hpp"
#include "java_generator/class_file_writing.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum Stage { READ, PARSE, DETECT, TRANSFORM, RENDER, WRITE, STAGE_COUNT };

constexpr std::array<std::string_view, STAGE_COUNT> STAGE_NAMES = {
    "read and decode", "normalise and parse", "detect", "transform", "render", "write",
};

using StageTimes = std::array<double, STAGE_COUNT>;

struct Totals {
  std::size_t files = 0;
  std::size_t lines = 0;
  std::size_t failures = 0;
};

// Adds the seconds since `start` to `slot` and restarts the clock.
void lap(Clock::time_point& start, double& slot) {
  const Clock::time_point now = Clock::now();
  slot += std::chrono::duration<double>(now - start).count();
  start = now;
}

std::size_t count_lines(std::string_view text) {
  std::size_t count = 0;
  for_each_line(text, LineBreaks::SOURCE_FILE, [&count](std::string_view, bool) { ++count; });
  return count;
}

// One file through every stage: the steps convert_file runs, with the clock read
// between them.
void profile_file(const SourceFile& file, ConversionPipeline& pipeline, OutputFolders& folders, StageTimes& times,
                  Totals& totals) {
  Clock::time_point clock = Clock::now();
  std::string text = pipeline.read(file);
  lap(clock, times[READ]);

  totals.lines += count_lines(text);
  clock = Clock::now();  // counting is no stage of the batch
  const VendorType vendor = ConversionPipeline::detect_dialect(text);
  lap(clock, times[DETECT]);

  CobolProgram program = pipeline.parse(file, std::move(text));
  program.vendor_type = std::string(vendor_code(vendor));
  lap(clock, times[PARSE]);

  const JavaProject project = pipeline.transform(program);
  lap(clock, times[TRANSFORM]);

  const fs::path folder = pipeline.output_folder(file);
  const RenderedProject rendered = pipeline.render(project);
  lap(clock, times[RENDER]);

  write_class_files(rendered, folder, nullptr, &folders);
  lap(clock, times[WRITE]);
}

void print_report(const StageTimes& times, const Totals& totals, int runs) {
  double total = 0;
  for (double seconds : times) total += seconds;
  std::printf("%zu files, %zu lines; fastest of %d run(s) per stage\n", totals.files, totals.lines, runs);
  std::printf("%-22s %9s %7s %14s\n", "stage", "seconds", "share", "lines/s");
  auto row = [&](std::string_view name, double seconds) {
    const double share = total > 0 ? 100.0 * seconds / total : 0;
    const double rate = seconds > 0 ? static_cast<double>(totals.lines) / seconds : 0;
    std::printf("%-22.*s %9.3f %6.1f%% %14.0f\n", static_cast<int>(name.size()), name.data(), seconds, share, rate);
  };
  for (std::size_t stage = 0; stage < STAGE_COUNT; ++stage) row(STAGE_NAMES[stage], times[stage]);
  row("all stages", total);
  if (totals.failures > 0) std::printf("%zu file(s) failed and are left out of the times\n", totals.failures);
}

int usage() {
  std::cerr << "usage: stage_profile TREE [--runs R] [--out DIR]\n";
  return 2;
}

int run(int argc, char** argv) {
  fs::path tree;
  fs::path out;
  int runs = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (!arg.starts_with("-") && tree.empty()) {
      tree = arg;
    } else {
      return usage();
    }
  }
  if (tree.empty()) return usage();
  if (!fs::is_directory(tree)) {
    std::cerr << "stage_profile: not a folder: " << tree.string() << "\n";
    return 1;
  }
  const bool temporary = out.empty();
  if (temporary) {
    std::string pattern = (fs::temp_directory_path() / "cobridge-stages-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("stage_profile: mkdtemp");
      return 1;
    }
    out = pattern;
  }

  const std::vector<SourceFile> files = discover_sources(tree, split_extensions(DEFAULT_EXTENSIONS));

  StageTimes best{};
  Totals totals;
  for (int r = 0; r < runs; ++r) {
    StageTimes times{};
    totals = {};
    PipelineSettings settings;
    settings.output_root = out / ("run-" + std::to_string(r + 1));
    OutputFolders folders(settings.output_root);
    ConversionPipeline pipeline(std::move(settings));
    for (const SourceFile& file : files) {
      ++totals.files;
      try {
        profile_file(file, pipeline, folders, times, totals);
      } catch (const std::exception& e) {
        ++totals.failures;
        std::cerr << "stage_profile: " << file.path.string() << ": " << e.what() << "\n";
      }
    }
    for (std::size_t stage = 0; stage < STAGE_COUNT; ++stage) {
      best[stage] = r == 0 ? times[stage] : std::min(best[stage], times[stage]);
    }
  }
  if (temporary) {
    std::error_code ignored;
    fs::remove_all(out, ignored);
  }
  print_report(best, totals, runs);
  return totals.failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace cobridge

int main(int argc, char** argv) { return cobridge::run(argc, argv); }
