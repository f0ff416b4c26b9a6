// Workers prepare files in parallel; console lines and files must come out exactly
// as a single worker writes them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "app/batch_test_support.hpp"
#include "batch.hpp"
#include "cli_options.hpp"
#include "driver/source_discovery.hpp"

namespace cobridge {
namespace {

using testing::ProcessResult;
using testing::run_batch_in_process;
using testing::snapshot;
using testing::TempTree;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

// A program of about 10 * `paragraphs` lines whose DISPLAY literals carry `mark`.
std::string program(const std::string& id, const std::string& mark, int paragraphs) {
  std::string text =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. " +
      id +
      ".\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01  WS-REC.\n"
      "           05 WS-COUNT     PIC 9(4) VALUE 0.\n"
      "           05 WS-STATUS    PIC X.\n"
      "              88 ST-OK     VALUE 'Y'.\n"
      "              88 ST-BAD    VALUE 'N'.\n"
      "       PROCEDURE DIVISION.\n";
  for (int p = 0; p < paragraphs; ++p) {
    const std::string n = std::to_string(p);
    text += "       CALC-STEP-" + n +
            ".\n"
            "           MOVE " +
            n +
            " TO WS-COUNT.\n"
            "           IF WS-COUNT > 10\n"
            "              ADD 1 TO WS-COUNT\n"
            "           ELSE\n"
            "              DISPLAY '" +
            mark + "-" + n +
            "'\n"
            "           END-IF.\n"
            "           EXEC SQL SELECT A INTO :WS-COUNT FROM T END-EXEC.\n"
            "           PERFORM CALC-STEP-0.\n";
  }
  return text + "           STOP RUN.\n";
}

// Programs of very different sizes, so that workers finish out of order; six
// programs with one PROGRAM-ID in one folder (the first keeps the class name, the
// others get names of their own); a source that cannot be read; and a program
// whose class cannot be written.
void write_mixed_tree(const TempTree& tree) {
  const int sizes[] = {1, 300, 2, 120, 5, 400, 1, 60};
  for (int i = 0; i < 8; ++i) {
    const std::string folder = i % 3 == 0 ? "in/" : i % 3 == 1 ? "in/a/" : "in/a/b/";
    tree.write(folder + "P" + std::to_string(i) + ".cbl", program("PROG-" + std::to_string(i), "P", sizes[i]));
  }
  for (int i = 0; i < 6; ++i) {
    tree.write("in/dup/D" + std::to_string(i) + ".cbl", program("DUP", "COPY" + std::to_string(i), 5 + 80 * (i % 2)));
  }
  tree.folder("in/c");
  fs::create_symlink(tree.path("missing.cbl"), tree.path("in/c/GONE.cbl"));
  tree.write("in/c/BLOCKED.cbl", program("BLOCKED", "B", 3));
}

TEST(ParallelBatch, SameConsoleAndFilesAsOneWorker) {
  TempTree tree;
  write_mixed_tree(tree);
  const fs::path in = tree.path("in");
  const fs::path out = tree.path("out");
  struct Case {
    const char* what;
    fs::path input;
    Args extra;
  };
  const Case cases[] = {
      {"examples", fs::path(COBRIDGE_SOURCE_DIR) / "examples", {}},
      {"mixed tree", in, {}},
      {"mixed tree, chosen dialect, fewer classes", in, {"--vendor", "ibm", "--no-services", "--no-enums"}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<ProcessResult, std::map<std::string, std::string>>> runs;
    for (const char* jobs : {"1", "4", "3"}) {
      fs::remove_all(out);
      // A folder where BLOCKED's main class should go makes its write fail.
      fs::create_directories(out / "c/com/migrated/Blocked.java");
      Args args{"-i", c.input.string(), "-o", out.string(), "-j", jobs};
      args.insert(args.end(), c.extra.begin(), c.extra.end());
      ProcessResult result = run_batch_in_process(args);
      runs.emplace_back(result, snapshot(out));
    }
    const auto& [single, single_files] = runs.front();
    for (std::size_t r = 1; r < runs.size(); ++r) {
      EXPECT_EQ(runs[r].first.out, single.out) << c.what;
      EXPECT_EQ(runs[r].first.err, single.err) << c.what;
      EXPECT_EQ(runs[r].first.status, single.status) << c.what;
      EXPECT_TRUE(runs[r].second == single_files) << c.what;
    }
    if (c.input != in) continue;
    EXPECT_EQ(single.status, 1);
    EXPECT_TRUE(single.out.ends_with("  Success: 14 file(s)\n  Errors:  2 file(s)\n")) << single.out;
    EXPECT_NE(single.err.find("parse failed for " + (in / "c/GONE.cbl").string()), std::string::npos) << single.err;
    EXPECT_NE(single.err.find("generate failed for " + (in / "c/BLOCKED.cbl").string()), std::string::npos);
    // In discovery order, the first DUP program keeps the class name and each
    // later one gets the next free name; their identical data classes share one file.
    std::vector<std::string> dups;
    for (const SourceFile& file : discover_sources(in, {".cbl"})) {
      if (file.relative_folder == "dup") dups.push_back(file.path.stem().string());
    }
    ASSERT_EQ(dups.size(), 6u);
    for (std::size_t d = 0; d < dups.size(); ++d) {
      const std::string name = d == 0 ? "Dup" : "Dup_" + std::to_string(d + 1);
      const std::string dup_class = single_files.at("dup/com/migrated/" + name + ".java");
      EXPECT_NE(dup_class.find("\"COPY" + dups[d].substr(1) + "-"), std::string::npos) << name;
      EXPECT_NE(dup_class.find("public class " + name + " {"), std::string::npos) << name;
      if (d > 0) {
        EXPECT_NE(single.out.find("  Warning: Class name taken: Dup already written for dup/" + dups[0] +
                                  ".cbl; this program's class is " + name + "\n"),
                  std::string::npos);
      }
    }
    EXPECT_TRUE(single_files.contains("dup/com/migrated/model/WsRec.java"));
    EXPECT_FALSE(single_files.contains("dup/com/migrated/model/WsRec_2.java"));
  }
}

TEST(ParallelBatch, WorkerCount) {
  TempTree tree;
  tree.write("in/A.cbl", "x");
  tree.write("in/gen/B.cbl", "x");
  tree.write("in/gen/C.cbl", "x");
  const fs::path in = tree.path("in");
  const std::vector<SourceFile> files = discover_sources(in, {".cbl"});
  struct Case {
    int jobs;
    fs::path output;
    std::size_t workers;
  };
  const Case cases[] = {
      {4, tree.path("out"), 3},  // never more workers than files
      {2, tree.path("out"), 2},   {1, tree.path("out"), 1},
      {3, in / "gen", 1},                                 // a written class could replace a source not yet read
      {3, in / "gen/../gen/", 1}, {3, tree.path(""), 1},  // the output holds the whole input tree
      {3, in / "generated", 3},                           // inside the input tree, but no source below it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(batch_workers(c.jobs, files, in, c.output), c.workers) << c.jobs << " " << c.output;
  }
  EXPECT_GE(batch_workers(0, files, in, tree.path("out")), 1u);

  // A source that is a link is read where the link leads: into the output tree, one worker.
  tree.write("gen/L.cbl", "x");
  fs::create_symlink(tree.path("gen/L.cbl"), in / "L.cbl");
  const std::vector<SourceFile> linked = discover_sources(in, {".cbl"});
  EXPECT_EQ(batch_workers(3, linked, in, tree.path("gen")), 1u);
  EXPECT_EQ(batch_workers(3, linked, in, tree.path("out")), 3u);
}

}  // namespace
}  // namespace cobridge
