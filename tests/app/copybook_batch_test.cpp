/*
 * Tests COPY members from the command line to the generated Java and the JSON report. The central
 * check converts one program twice, once with its data division written out and once with it drawn
 * from member files, and demands identical output. The others cover how the folder options are
 * collected, what the console says about a member that cannot be found, and when the report
 * mentions copybooks. The source fragments below are shared and joined as head, data and tail, so
 * an edit to one of them reaches several tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "batch.hpp"
#include "cli_options.hpp"

namespace cobridge {
namespace {

using testing::java_files_below;
using testing::read_text;
using testing::TempTree;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

// The status starts at -1, so a run that never got its result cannot pass for a successful one.
struct BatchRun {
  int status = -1;
  std::string out;
};

// Error-stream text is collected but dropped, since these tests look only at the console. The
// unnamed namespace keeps this function apart from the one of the same name in the batch tests.
BatchRun run_batch(const Args& args) {
  ParsedCommandLine parsed = parse_command_line(args);
  EXPECT_EQ(parsed.error, "");
  std::ostringstream out;
  std::ostringstream err;
  BatchRun run;
  run.status = run_cli(parsed.options, out, err);
  run.out = out.str();
  return run;
}

TEST(CopybookOption, RepeatableUnderBothNamesAndPrefixes) {
  ParsedCommandLine parsed =
      parse_command_line(Args{"-I", "a", "-Ib", "--copybook-dir", "c", "--copybook-dir=d", "--c", "e", "-i", "in"});
  EXPECT_EQ(parsed.error, "");
  // This option adds to a list in the order given, where a repeated -p keeps just its last value.
  // The order must survive across -I, --copybook-dir and the prefix --c.
  EXPECT_EQ(parsed.options.copybook_dirs, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(parsed.options.input, "in");
  EXPECT_EQ(copybook_folders(parsed.options), (std::vector<fs::path>{"a", "b", "c", "d", "e"}));
  // The parsed list holds the raw values; copybook_folders trims them and drops those that are
  // blank, so " " disappears and " lib " becomes lib.
  EXPECT_EQ(copybook_folders(parse_command_line(Args{"-I", " ", "-I", " lib "}).options),
            (std::vector<fs::path>{"lib"}));
  EXPECT_NE(parse_command_line(Args{"-I"}).error, "");

  // Every prefix of every other long option resolves as it would without this one.
  for (const OptionSpec& spec : command_line_options()) {
    if (spec.long_name == "copybook-dir") continue;
    // Starts at 1 because the empty string is a prefix of everything. Any other option beginning
    // with "c" fails here at once, as "--c" would then be ambiguous.
    for (std::size_t length = 1; length <= spec.long_name.size(); ++length) {
      std::string_view prefix = spec.long_name.substr(0, length);
      EXPECT_FALSE(std::string_view("copybook-dir").starts_with(prefix)) << prefix;
    }
  }
}

// One program written out in full, and the same program whose data division
// comes wholly from members, one nested, one brought in with REPLACING.
const std::string PROGRAM_HEAD =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. CUSTRPT.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n";
// Uses names from all three members: CUST-ID and CUST-NAME from CUSTREC, CUST-ACTIVE from the
// nested CUSTSTAT, and WS-COUNT, which exists only after the replacing in COUNTERS.
const std::string PROGRAM_TAIL =
    "       PROCEDURE DIVISION.\n"
    "       MAIN-PARA.\n"
    "           MOVE 1 TO CUST-ID\n"
    "           ADD 1 TO WS-COUNT\n"
    "           IF CUST-ACTIVE\n"
    "               DISPLAY CUST-NAME\n"
    "           END-IF\n"
    "           STOP RUN.\n";
// Must declare the same items as the members in write_members, in the same order; change one and
// the other has to follow, or the comparison of the two outputs fails.
const std::string FULL_DATA =
    "       01  CUSTOMER-RECORD.\n"
    "           05  CUST-ID         PIC 9(6).\n"
    "           05  CUST-NAME       PIC X(30).\n"
    "           05  CUST-STATUS     PIC X.\n"
    "               88  CUST-ACTIVE VALUE 'A'.\n"
    "               88  CUST-CLOSED VALUE 'C'.\n"
    "       01  WS-TOTAL            PIC 9(7)V99 VALUE 0.\n"
    "       01  WS-COUNT            PIC 9(4) VALUE 0.\n";
// The replacing turns :P:-TOTAL into WS-TOTAL and :P:-COUNT into WS-COUNT, the names used in the
// written-out version.
const std::string COPIED_DATA =
    "           COPY CUSTREC.\n"
    "           COPY COUNTERS REPLACING ==:P:== BY ==WS==.\n";

// The members differ on purpose in place and form. CUSTREC in lib1 copies CUSTSTAT from lib2, so a
// nested COPY must search all the folders and not just its own, and the three files end in .cpy,
// .CPY and .cbl.
void write_members(const TempTree& tree) {
  // Columns 1 to 6 carry sequence numbers, which must not reach the expanded source as text.
  tree.write("lib1/CUSTREC.cpy",
             "000100 01  CUSTOMER-RECORD.\n"
             "000200     05  CUST-ID         PIC 9(6).\n"
             "000300     05  CUST-NAME       PIC X(30).\n"
             "000400     COPY CUSTSTAT.\n");
  tree.write("lib2/CUSTSTAT.CPY",
             "      * the status and its conditions\n"
             "           05  CUST-STATUS     PIC X.\n"
             "               88  CUST-ACTIVE VALUE 'A'.\n"
             "               88  CUST-CLOSED VALUE 'C'.\n");
  tree.write("lib2/COUNTERS.cbl",
             "       01  :P:-TOTAL           PIC 9(7)V99 VALUE 0.\n"
             "       01  :P:-COUNT           PIC 9(4) VALUE 0.\n");
}

// Pairs each file's path below the root with its content. Relative paths and sorting make the
// trees of two different output folders comparable with ==.
std::vector<std::pair<std::string, std::string>> java_tree(const fs::path& root) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const fs::path& file : java_files_below(root)) {
    files.emplace_back(file.lexically_relative(root).generic_string(), read_text(file));
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CopybookBatch, ProgramFromMembersConvertsLikeTheProgramWrittenOut) {
  TempTree tree;
  write_members(tree);
  tree.write("full/CUSTRPT.cbl", PROGRAM_HEAD + FULL_DATA + PROGRAM_TAIL);
  tree.write("copied/CUSTRPT.cbl", PROGRAM_HEAD + COPIED_DATA + PROGRAM_TAIL);

  BatchRun full = run_batch({"-i", tree.path("full").string(), "-o", tree.path("out-full").string()});
  BatchRun copied = run_batch({"-i", tree.path("copied").string(), "-o", tree.path("out-copied").string(), "-I",
                               tree.path("lib1").string(), "--copybook-dir", tree.path("lib2").string()});
  ASSERT_EQ(full.status, 0) << full.out;
  ASSERT_EQ(copied.status, 0) << copied.out;
  EXPECT_EQ(copied.out.find("Warning"), std::string::npos) << copied.out;

  const auto expected = java_tree(tree.path("out-full"));
  // Without this, two runs that both wrote nothing would count as equal.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(java_tree(tree.path("out-copied")), expected);
  const std::string main_class = read_text(tree.path("out-full/com/migrated/Custrpt.java"));
  // Shows that a data item really reached the Java code; equal trees alone would not prove that.
  EXPECT_NE(main_class.find("wsCount"), std::string::npos) << main_class;
}

TEST(CopybookBatch, MissingMemberWarnsAndTheBatchGoesOn) {
  TempTree tree;
  write_members(tree);
  // NOPE stands where COUNTERS would be, so WS-COUNT stays undeclared although the procedure
  // division adds to it. The program must still convert.
  tree.write("in/A.cbl", PROGRAM_HEAD + "           COPY NOPE.\n           COPY CUSTREC.\n" + PROGRAM_TAIL);
  tree.write("in/sub/B.cbl", PROGRAM_HEAD + FULL_DATA + PROGRAM_TAIL);
  const std::string lib1 = tree.path("lib1").string();
  const std::string lib2 = tree.path("lib2").string();

  BatchRun run = run_batch(
      {"-i", tree.path("in").string(), "-o", tree.path("out").string(), "--vendor", "ibm", "-I", lib1, "-I", lib2});
  // A missing member is only a warning and does not change the exit status.
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\n--- Processing: A.cbl ---\n"
                         "  Warning: Copybook not found: NOPE\n"
                         "  Success.\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n--- Processing: B.cbl ---\n  Success.\n"), std::string::npos) << run.out;

  // With dialect detection the warning comes first, about the source as read.
  run = run_batch({"-i", tree.path("in").string(), "-o", tree.path("out").string(), "-I", lib1, "-I", lib2});
  EXPECT_NE(run.out.find("--- Processing: A.cbl ---\n"
                         "  Warning: Copybook not found: NOPE\n"
                         "  Vendor detected: "),
            std::string::npos)
      << run.out;
}

TEST(CopybookBatch, ReportListsMembersPerProgramOnlyWithFolders) {
  TempTree tree;
  write_members(tree);
  tree.write("in/A.cbl", PROGRAM_HEAD + "           COPY NOPE.\n" + COPIED_DATA + PROGRAM_TAIL);
  const std::string lib1 = tree.path("lib1").string();
  const std::string lib2 = tree.path("lib2").string();
  const Args batch = {"-i", tree.path("in").string(), "-o", tree.path("out").string(), "--vendor", "ibm"};
  // Takes the arguments by value, so adding --report leaves the caller's list unchanged for the
  // next run. Both runs write the same report.json, which is parsed before the next one replaces
  // it.
  const auto report_of = [&](Args args) {
    args.insert(args.end(), {"--report", tree.path("report.json").string()});
    EXPECT_EQ(run_batch(args).status, 0);
    return nlohmann::json::parse(read_text(tree.path("report.json")));
  };

  Args with_folders = batch;
  with_folders.insert(with_folders.end(), {"-I", lib1, "-I", " ", "--copybook-dir", lib2});
  const nlohmann::json report = report_of(with_folders);
  // The blank -I between the two folders must not show up in the report.
  EXPECT_EQ(report["options"]["copybook_dirs"], nlohmann::json({lib1, lib2}));
  // Members are listed in the order they are met, a nested one right after the member that copies
  // it. The empty list is written as json::array() because a bare {} would become null and not
  // compare equal.
  EXPECT_EQ(report["files"][0]["copybooks"], nlohmann::json({{"expanded", {"CUSTREC", "CUSTSTAT", "COUNTERS"}},
                                                             {"missing", {"NOPE"}},
                                                             {"cycles", nlohmann::json::array()}}));

  // The source still contains its COPY lines, but with no folders given the report must leave both
  // keys out entirely instead of showing them empty.
  const nlohmann::json without = report_of(batch);
  EXPECT_FALSE(without["options"].contains("copybook_dirs"));
  EXPECT_FALSE(without["files"][0].contains("copybooks"));
}

}  // namespace
}  // namespace cobridge
