// Whole batches fed what a migration team really meets: generated monsters,
// binary blobs with a COBOL suffix, interrupted runs, and folder trees with
// every kind of name and link. One bad file must never stop or corrupt a batch.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "app/app_test_support.hpp"
#include "batch.hpp"
#include "java_generator/class_file_output.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;
using testing::java_files_below;
using testing::read_text;
using testing::run_binary;
using testing::TempTree;

// `procedure` must hold whole fixed-format lines, each ending in a newline, because STOP RUN is
// appended straight after it. An empty string gives a program that only stops.
std::string program_with(const std::string& program_id, const std::string& procedure) {
  return "       IDENTIFICATION DIVISION.\n"
         "       PROGRAM-ID. " +
         program_id +
         ".\n"
         "       DATA DIVISION.\n"
         "       WORKING-STORAGE SECTION.\n"
         "       01 WS-A PIC 9(5) VALUE 0.\n"
         "       PROCEDURE DIVISION.\n"
         "       MAIN-PARA.\n" +
         procedure + "           STOP RUN.\n";
}

std::string repeated(std::string_view line, std::size_t times) {
  std::string text;
  text.reserve(line.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += line;
  return text;
}

// The fixed seed makes a failure repeatable: std::mt19937 yields the same sequence for the same
// seed on every platform, and each byte is the low eight bits of one draw.
std::string random_bytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

// Every path below `root` that is not a folder, relative to it.
std::vector<std::string> files_below(const fs::path& root) {
  std::vector<std::string> files;
  // With the error code a missing root yields an empty list instead of an exception. Links to
  // folders are not entered and, as is_directory() follows links, not listed either.
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory()) files.push_back(fs::relative(it->path(), root).string());
  }
  // Directory order is unspecified, so the list is sorted to compare equal to an expected list
  // sorted the same way.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<fs::path> stale_temporaries_below(const fs::path& root) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (is_stale_temporary_name(it->path().filename().string())) found.push_back(it->path());
  }
  return found;
}

TEST(HostileBatch, OneBadFileNeverStopsTheBatch) {
  TempTree tree;
  // 200,000 nested IFs: tens of gigabytes of Java, refused with a clear error.
  tree.write("in/a/DEEP.cbl",
             program_with("DEEP", repeated("           IF WS-A > 1\n", 200'000) + "           MOVE 1 TO WS-A\n" +
                                      repeated("           END-IF\n", 200'000)));
  tree.write("in/b/RANDOM.cbl", random_bytes(1 << 20, 12));
  // The newline after the 4096 NULs lets the program start on a line of its own; Nuls.java is
  // expected below, so the leading bytes must not hide it.
  tree.write("in/b/NULS.cbl", std::string(4096, '\0') + "\n" + program_with("NULS", "           DISPLAY 'X'\n"));
  // One statement of about a megabyte, and one condition of the same size.
  tree.write("in/c/LONG.cbl", program_with("LONG", "           COMPUTE WS-A = 1\n" +
                                                       repeated("               + WS-A * (WS-B - 2) ** 2\n", 25'000)));
  tree.write("in/c/COND.cbl",
             program_with("COND", "           IF WS-A = 1\n" + repeated("               AND WS-B > 2 OR\n", 40'000) +
                                      "               WS-C = 3\n               DISPLAY 'X'\n           END-IF\n"));
  tree.write("in/d/OK.cbl", testing::cobol_program("OKPROG"));

  const auto result = run_binary({"-i", tree.path("in").string(), "-o", tree.path("out").string()}, tree);
  // One refused file is enough for status 1, even though the other five are converted.
  EXPECT_EQ(result.status, 1) << result.out;
  EXPECT_NE(result.out.find("  [ERROR] Class Deep would need at least "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("one generated file may hold at most 512 MiB"), std::string::npos);
  // Six sources go in and only DEEP is refused. The random bytes therefore count as a success,
  // though no class name is checked for them.
  EXPECT_NE(result.out.find("  Success: 5 file(s)\n  Errors:  1 file(s)\n"), std::string::npos) << result.out;
  // Passes when out/a is missing as well as when it exists without Java files; java_files_below is
  // only asked about a folder that exists.
  EXPECT_FALSE(fs::exists(tree.path("out/a")) && !java_files_below(tree.path("out/a")).empty());
  for (const char* main_class : {"b/com/migrated/Nuls.java", "c/com/migrated/Long.java", "c/com/migrated/Cond.java",
                                 "d/com/migrated/Okprog.java"}) {
    EXPECT_TRUE(fs::exists(tree.path("out") / main_class)) << main_class;
  }
  // The closing brace is the sign of a complete file: a class cut off part-way through writing
  // would normally lack it at the very end.
  for (const fs::path& java : java_files_below(tree.path("out"))) EXPECT_TRUE(read_text(java).ends_with("}")) << java;
}

// Starts the executable without waiting for it; its console goes nowhere.
pid_t start_binary(const std::vector<std::string>& args) {
  // The caller owns the returned child and must reap it with waitpid; a failed fork comes back as
  // -1, which the caller has to check.
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // execv takes pointers to non-const char, hence the casts. The strings belong to `args`, which
    // outlives the call, and the list must end in a null pointer.
    std::vector<char*> argv{const_cast<char*>(COBRIDGE_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(COBRIDGE_BINARY, argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // test process, which exit would run and flush a second time.
    _exit(127);
  }
  return child;
}

TEST(InterruptedRun, KilledBatchLeavesOnlyCompleteFilesAndTheNextRunClearsItsTemporaries) {
  TempTree tree;
  // Enough work that the kill lands part-way: many programs, each with many
  // paragraphs, written into shared and separate folders.
  std::string paragraphs;
  for (int p = 0; p < 300; ++p) {
    paragraphs += "       STEP-" + std::to_string(p) +
                  ".\n"
                  "           COMPUTE WS-A = WS-A * 2 + " +
                  std::to_string(p) +
                  "\n"
                  "           IF WS-A > 100 DISPLAY 'BIG' WS-A ELSE ADD 1 TO WS-A END-IF.\n";
  }
  constexpr int programs = 400;
  constexpr int folders = 7;
  // Programs are dealt out in turn, so f0 receives PROG0, PROG7, PROG14 and so on. The temporary
  // planted later relies on PROG0 being in f0.
  for (int i = 0; i < programs; ++i) {
    const std::string id = "PROG" + std::to_string(i);
    tree.write("in/f" + std::to_string(i % folders) + "/" + id + ".cbl", program_with(id, paragraphs));
  }
  const std::vector<std::string> args{"-i", tree.path("in").string(), "-o", tree.path("out").string()};

  const pid_t child = start_binary(args);
  ASSERT_GT(child, 0);
  // The time limit keeps a stuck batch from hanging the test; if it runs out first, the check for
  // at least 20 files fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (java_files_below(tree.path("out")).size() < 20 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // SIGKILL cannot be caught, so the batch gets no chance to tidy up after itself.
  kill(child, SIGKILL);
  int status = 0;
  // Waiting here ensures that the child is gone before its output is read; otherwise files could
  // still change under the checks.
  waitpid(child, &status, 0);
  // A batch that finished by itself would leave nothing interrupted to test, so the test stops
  // here.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the batch ended before it could be interrupted";

  // What the killed run left: only complete files under .java names.
  std::map<fs::path, std::string> left;
  for (const fs::path& java : java_files_below(tree.path("out"))) {
    left[java] = read_text(java);
    EXPECT_TRUE(left[java].ends_with("}")) << java;
  }
  EXPECT_GE(left.size(), 20u);
  EXPECT_LT(left.size(), static_cast<std::size_t>(programs));
  // A temporary the kill may or may not have caught mid-write, planted for sure.
  const fs::path planted = tree.write("out/f0/com/migrated/.Prog0.java.tmp-k1ll3d", "public class Prog0 {");

  const auto rerun = run_binary(args, tree);
  EXPECT_EQ(rerun.status, 0) << rerun.out;
  // A main class per program, and the service class of the STEP paragraphs,
  // which the programs of one folder share.
  EXPECT_EQ(java_files_below(tree.path("out")).size(), static_cast<std::size_t>(programs + folders));
  // Whether the second run rewrites a finished file or leaves it, its text must stay the same.
  for (const auto& [java, text] : left) EXPECT_EQ(read_text(java), text) << java;
  EXPECT_FALSE(fs::exists(planted));
  EXPECT_TRUE(stale_temporaries_below(tree.path("out")).empty());
}

TEST(Paths, NamesLinksAndDepthOfEveryKind) {
  TempTree tree;
  // Blanks, UTF-8 names in nested folders, and bytes that are not valid UTF-8. The second literal
  // is split before the "e" because a hex escape would otherwise take that letter as another
  // digit.
  const std::vector<std::string> folders = {"with blanks",
                                            "gr\xc3\xb6\xc3\x9f"
                                            "e/\xe6\x97\xa5\xe6\x9c\xac",
                                            "bad\xff\xfe\x80name"};
  for (std::size_t i = 0; i < folders.size(); ++i) {
    tree.write("in/" + folders[i] + "/P " + std::to_string(i) + ".cbl",
               testing::cobol_program("P" + std::to_string(i)));
  }
  std::string deep = "in";
  for (int i = 0; i < 1100; ++i) deep += "/d";
  create_folders(tree.path(deep));  // deeper than create_directories goes
  tree.write(deep + "/DEEP.cbl", testing::cobol_program("DEEPTREE"));
  tree.write("elsewhere/OUTSIDE.cbl", testing::cobol_program("OUTSIDE"));
  fs::create_directory_symlink(tree.path("elsewhere"), tree.path("in/to-elsewhere"));
  fs::create_directory_symlink(tree.path("in"), tree.path("in/with blanks/loop"));
  // A relative target is resolved from the folder holding the link, so in/d/up leads back to `in`.
  // Following it, or the absolute loop above, would find the same sources again and again.
  fs::create_directory_symlink("..", tree.path("in/d/up"));

  std::ostringstream out;
  std::ostringstream err;
  CliOptions options;
  options.input = tree.path("in").string();
  options.output = tree.path("out").string();
  EXPECT_EQ(run_cli(options, out, err), 0) << out.str() << err.str();
  // Three named folders and the deep one give four. A fifth would mean that the link to
  // `elsewhere` was followed, and more that a loop was.
  EXPECT_NE(out.str().find("Found 4 COBOL file(s)."), std::string::npos) << out.str();

  // substr(3) drops the leading "in/", since the output tree repeats the folders below the input
  // root.
  std::vector<std::string> expected = {"with blanks/com/migrated/P0.java", folders[1] + "/com/migrated/P1.java",
                                       folders[2] + "/com/migrated/P2.java",
                                       deep.substr(3) + "/com/migrated/Deeptree.java"};
  std::sort(expected.begin(), expected.end());
  // Comparing the whole list also catches stray files, such as leftover temporaries or a class for
  // OUTSIDE.
  EXPECT_EQ(files_below(tree.path("out")), expected);
  EXPECT_EQ(files_below(tree.path("elsewhere")), std::vector<std::string>{"OUTSIDE.cbl"});
}

TEST(Paths, OutputsNeverLeaveTheOutputFolder) {
  struct Case {
    std::string name;
    std::vector<std::string> extra_args;
    bool plant_link;  // out/com is a link to a folder outside
  };
  // The first two cases try to escape through the package name. The third keeps the default
  // com.migrated, whose first folder, out/com, is the planted link.
  const Case cases[] = {
      {"package with parent steps", {"-p", "com/../../../escape"}, false},
      {"absolute package piece", {"-p", "com./tmp"}, false},
      {"link inside the output tree", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempTree tree;
    tree.write("in/A.cbl", testing::cobol_program("ESCAPE"));
    tree.write("in/B.cbl", program_with("..-..-EVIL", "           DISPLAY 'X'\n"));
    tree.folder("outside");
    // `out` has to exist before the link can be created inside it.
    tree.folder("out");
    if (c.plant_link) fs::create_directory_symlink(tree.path("outside"), tree.path("out/com"));
    std::vector<std::string> args{"-i", tree.path("in").string(), "-o", tree.path("out").string()};
    args.insert(args.end(), c.extra_args.begin(), c.extra_args.end());
    const auto result = run_binary(args, tree);
    EXPECT_EQ(result.status, 1) << result.out;
    EXPECT_NE(result.out.find("outside the output folder"), std::string::npos) << result.out;
    // With the planted link, a class written through out/com would land here.
    EXPECT_TRUE(files_below(tree.path("outside")).empty());
    // Listing the whole tree also catches files dropped beside the output folder, not just those
    // in `outside`.
    for (const std::string& file : files_below(tree.path())) {
      EXPECT_TRUE(file.starts_with("in/") || file.starts_with("out/") || file.starts_with(".std")) << file;
    }
  }
}

}  // namespace
}  // namespace cobridge
