// Time per stage of the per-file pipeline over a COBOL tree, measured in process:
//
//   stage_profile TREE [--runs R] [--out DIR]
//
// Each file goes through the same calls as a one-thread batch with the default
// options and dialect "auto": read and decode, normalise and parse, detect (on the
// text read for the parse), transform, render and write. Writing goes to DIR/run-N, a fresh folder
// for each run N, or to a temporary folder that is removed afterwards. Every run
// writes into empty folders, as a first conversion does, and nothing is deleted
// between runs: a file system slows down creating files right after deleting many.
// With R runs the fastest time of each stage is kept. Prints one line per stage
// with its seconds, its share and its line rate.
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

#include "driver/source_discovery.hpp"
#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/source_reader.hpp"
#include "java_generator/class_file_output.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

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

template <typename Visit>
void for_each_class(const JavaProject& project, Visit&& visit) {
  if (project.main_class) visit(*project.main_class);
  for (const auto* kind : {&project.data_classes, &project.enum_classes, &project.file_handler_classes,
                           &project.service_classes}) {
    for (const JavaClass& cls : *kind) visit(cls);
  }
}

std::size_t count_lines(std::string_view text) {
  LineCursor cursor(text, LineBreaks::kFile);
  std::string_view line;
  bool ended = false;
  std::size_t count = 0;
  while (cursor.next(line, ended)) ++count;
  return count;
}

fs::path output_folder(const fs::path& root, const SourceFile& file) {
  if (file.relative_folder.empty() || file.relative_folder == ".") return root;
  return root / file.relative_folder;
}

// One file through every stage. The same steps as ConversionPipeline's read,
// parse and detect_dialect and JavaCodeGenerator::generate_project, with the
// clock read between them.
void profile_file(const SourceFile& file, const fs::path& out_root, const std::string& encoding,
                  CobolParser& parser, const OopTransformer& transformer, const JavaCodeGenerator& generator,
                  FolderEntries& entries, StageTimes& times, Totals& totals) {
  const std::string path = file.path.string();
  Clock::time_point clock = Clock::now();
  std::string text = read_source_text(path, encoding);
  lap(clock, times[READ]);

  totals.lines += count_lines(text);
  clock = Clock::now();  // counting is no stage of the batch
  CobolProgram program = parser.parse_file(path, text);
  lap(clock, times[PARSE]);

  program.vendor_type = std::string(vendor_code(detect_vendor(text)));
  text = {};
  lap(clock, times[DETECT]);

  JavaProject project = transformer.transform(program);
  lap(clock, times[TRANSFORM]);

  std::vector<std::pair<const JavaClass*, std::string>> rendered;
  for_each_class(project, [&](const JavaClass& cls) { rendered.emplace_back(&cls, generator.generate_class(cls)); });
  lap(clock, times[RENDER]);

  const fs::path folder = output_folder(out_root, file);
  create_folders(folder);
  ClassPathResolver paths(folder, &entries);
  for (const auto& [cls, class_text] : rendered) {
    const ClassTarget target = paths.resolve(cls->package_name, cls->name);
    write_file_if_changed(target.path, class_text, target.may_exist);
  }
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

  const std::string encoding = "utf-8";
  const TransformOptions options;
  CobolParser parser(encoding);
  const OopTransformer transformer(options);
  const JavaCodeGenerator generator(options);
  const std::vector<SourceFile> files = discover_sources(tree, split_extensions(".cbl,.cob,.cobol,.CBL,.COB"));

  StageTimes best{};
  Totals totals;
  for (int r = 0; r < runs; ++r) {
    StageTimes times{};
    totals = {};
    FolderEntries entries;
    const fs::path run_out = out / ("run-" + std::to_string(r + 1));
    for (const SourceFile& file : files) {
      ++totals.files;
      try {
        profile_file(file, run_out, encoding, parser, transformer, generator, entries, times, totals);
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
