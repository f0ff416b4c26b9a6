/*
 * Runs folder conversions end to end and checks the console text, the exit status and the Java
 * files left on disk. Most tests fill a TempTree with COBOL sources and pass ordinary arguments to
 * run_batch, which parses them, calls run_cli in this process and captures both streams as
 * strings. Tests that lower the open-file limit, or that check the program's own streams and
 * statuses, start the executable through run_binary instead. Much of the console text is compared
 * literally, so a change of wording or line order in the batch has to be made here too.
 */
#include "batch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "cli_options.hpp"
#include "cobol_parser/source_reader.hpp"
#include "driver/conversion_pipeline.hpp"

namespace cobridge {
namespace {

using testing::cobol_program;
using testing::java_files_below;
using testing::ProcessResult;
using testing::run_binary;
using testing::TempTree;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

const std::string RULE(60, '=');
// Must stay below RULE: globals of one source file are initialised in the order they are defined,
// and BANNER copies RULE's text while it is being built.
const std::string BANNER = RULE + "\nCOBOL to Java Migration - Starting (CLI Mode)\n" + RULE + "\n";

// Goes through the real parser, so a test states its run the way a user would type it. A usage
// error fails the test but does not stop it, because EXPECT_EQ carries on with whatever options
// were parsed.
ProcessResult run_batch(const Args& args) {
  ParsedCommandLine parsed = parse_command_line(args);
  EXPECT_EQ(parsed.error, "");
  std::ostringstream out;
  std::ostringstream err;
  ProcessResult result;
  result.status = run_cli(parsed.options, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// Expected opening of a run that got as far as printing its settings. The package is fixed at the
// default, so a test that passes its own package cannot use this.
std::string header(const fs::path& in, const fs::path& out, const std::string& vendor) {
  return BANNER + "Input:  " + in.string() + "\nOutput: " + out.string() + "\nVendor: " + vendor +
         "\nPackage: com.migrated\n";
}

TEST(Batch, ExactConsoleWhenOneOfTwoFilesCannotBeRead) {
  TempTree tree;
  tree.write("in/A.cbl", cobol_program("ALPHA"));
  tree.folder("in/sub");
  // The link's target is never created, so the folder scan still finds B.cbl but opening it fails.
  // This gives a file that is counted and then cannot be read, without relying on permissions,
  // which would not stop a test run as root.
  fs::create_symlink(tree.path("gone.cbl"), tree.path("in/sub/B.cbl"));
  const fs::path in = tree.path("in");
  const fs::path out = tree.path("out");

  ProcessResult result = run_batch({"-i", in.string(), "-o", out.string(), "--vendor", "ibm"});

  // The whole output is compared, so an extra line fails as well. Naming a vendor keeps the
  // "Vendor detected" line out. The processing line shows the bare file name, while the error
  // shows the full path.
  EXPECT_EQ(result.out, header(in, out, "ibm") +
                            "Found 2 COBOL file(s).\n"
                            "\n--- Processing: A.cbl ---\n"
                            "  Success.\n"
                            "\n--- Processing: B.cbl ---\n"
                            "  [ERROR] No such file or directory: '" +
                            (in / "sub/B.cbl").string() +
                            "'\n"
                            "\n" +
                            RULE + "\nMigration Complete\n" + RULE +
                            "\n"
                            "  Success: 1 file(s)\n"
                            "  Errors:  1 file(s)\n");
  EXPECT_EQ(result.status, 1);
  // The trace with "parse failed for" belongs on the error stream; the console gets only the short
  // [ERROR] line.
  EXPECT_NE(result.err.find("parse failed for " + (in / "sub/B.cbl").string()), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("No such file or directory"), std::string::npos);
  EXPECT_FALSE(java_files_below(out).empty());
  // A program that fails before anything is generated must not leave an empty mirrored folder
  // behind.
  EXPECT_FALSE(fs::exists(out / "sub"));
}

// The folder of a source relative to the input root is repeated below the output root, so
// in/a/b/DEEP.cob ends up somewhere under out/a/b.
TEST(Batch, OutputFoldersMirrorTheInputTree) {
  TempTree tree;
  tree.write("in/ROOT.cbl", cobol_program("ROOT-PROG"));
  tree.write("in/a/b/DEEP.cob", cobol_program("DEEP-PROG"));
  ProcessResult result =
      run_batch({"-i", tree.path("in").string(), "-o", tree.path("out").string(), "--vendor", "standard"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  // Matching the end of the output also proves that no "Errors:" line follows when nothing failed.
  EXPECT_TRUE(result.out.ends_with(RULE + "\n  Success: 2 file(s)\n")) << result.out;
  EXPECT_EQ(result.out.find("Vendor detected"), std::string::npos);
  EXPECT_EQ(result.err, "");
  std::vector<fs::path> deep = java_files_below(tree.path("out/a/b"));
  std::vector<fs::path> all = java_files_below(tree.path("out"));
  EXPECT_FALSE(deep.empty());
  EXPECT_GT(all.size(), deep.size());  // the top-level file is written below the output root itself
  // Would exist if the relative folder were applied twice, giving out/a/b/a/b.
  EXPECT_FALSE(fs::exists(tree.path("out/a/b/a")));
}

TEST(Batch, AutoDialectReportsTheDetectedVendor) {
  TempTree tree;
  fs::path file = tree.write("in/SQL.cbl", cobol_program("SQLPROG") + "           EXEC SQL SELECT 1 END-EXEC.\n");
  ProcessResult result = run_batch({"-i", tree.path("in").string(), "-o", tree.path("out").string()});
  // The expected vendor is computed with the same detection on the same file, so this test pins
  // how the result is reported and not which vendor the rules choose.
  VendorType expected = detect_vendor(read_source_lines_with_ends(file.string(), "utf-8"));
  EXPECT_NE(
      result.out.find("\n--- Processing: SQL.cbl ---\n  Vendor detected: " + vendor_label(expected) + "\n  Success.\n"),
      std::string::npos)
      << result.out;
  EXPECT_EQ(result.status, 0);
}

TEST(Batch, FolderAndSelectionOutcomes) {
  // One row is one run on a tree of its own. Only the end of the output is compared, which keeps
  // the tree's changing paths out of the table.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // relative path, content
    Args extra;
    std::string input;  // relative to the tree; "in" unless given
    std::string expected_tail;
    int status;
  };
  const std::string no_files = "[WARNING] No COBOL files found with extensions: ";
  // Finding nothing is a warning with status 0. Suffixes are compared with case, so PROG.Cbl
  // matches neither .cbl nor .CBL. The value ".cbl," splits into ".cbl" and an empty piece, and
  // since every name ends with an empty suffix, even notes.txt is taken and converted.
  const Case cases[] = {
      {"empty tree", {}, {}, "in", no_files + "['.cbl', '.cob', '.cobol', '.CBL', '.COB']\n", 0},
      {"mixed-case suffix is not selected",
       {{"PROG.Cbl", "x"}},
       {},
       "in",
       no_files + "['.cbl', '.cob', '.cobol', '.CBL', '.COB']\n",
       0},
      {"pieces are trimmed", {{"PROG.Cbl", "x"}}, {"--ext", " .x , .y"}, "in", no_files + "['.x', '.y']\n", 0},
      {"a trailing comma selects every file",
       {{"notes.txt", "x"}},
       {"--ext", ".cbl,"},
       "in",
       "  Success: 1 file(s)\n",
       0},
  };
  for (const Case& c : cases) {
    // A new tree for each row, so that files of one row cannot be found by the next.
    TempTree tree;
    // Created even for the row without files; otherwise that run would end with the missing-folder
    // error instead of the warning.
    tree.folder("in");
    for (const auto& [path, content] : c.files) tree.write("in/" + path, content);
    Args args{"-i", tree.path(c.input).string(), "-o", tree.path("out").string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    ProcessResult result = run_batch(args);
    EXPECT_TRUE(result.out.ends_with(c.expected_tail)) << c.what << "\n" << result.out;
    EXPECT_EQ(result.status, c.status) << c.what;
  }
}

TEST(Batch, MissingInputFolderStopsAfterTheBanner) {
  TempTree tree;
  tree.write("plain.cbl", "x");
  // Three ways of not being a folder: only blanks, a path that does not exist, and a path that is
  // a regular file.
  for (const std::string& input : {std::string("   "), tree.path("absent").string(), tree.path("plain.cbl").string()}) {
    ProcessResult result = run_batch({"-i", input, "-o", tree.path("out").string()});
    // The message prints the trimmed value, so for blanks nothing follows the colon.
    std::string trimmed = input == "   " ? "" : input;
    // Equality shows that the run stops before the Input, Output, Vendor and Package lines are
    // printed.
    EXPECT_EQ(result.out, BANNER + "[ERROR] Input directory does not exist: " + trimmed + "\n");
    EXPECT_EQ(result.status, 1);
  }
}

TEST(Batch, FolderValuesAreTrimmed) {
  TempTree tree;
  tree.write("in/A.cbl", cobol_program("A"));
  // The output value starts with U+3000, the ideographic space. A trim that knew only ASCII blanks
  // would keep it, and both the header and the folder written to would be wrong.
  ProcessResult result = run_batch({"-i", " " + tree.path("in").string() + "\t", "-o",
                                    "\u3000" + tree.path("out").string() + " ", "--vendor", "hp"});
  EXPECT_TRUE(result.out.starts_with(header(tree.path("in"), tree.path("out"), "hp"))) << result.out;
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(java_files_below(tree.path("out")).empty());
}

TEST(Batch, EveryFileFailsOnAnUnknownEncodingOrAnUnusableOutput) {
  TempTree tree;
  tree.write("in/A.cbl", cobol_program("A"));
  tree.write("in/sub/B.cbl", cobol_program("B"));
  tree.write("blocker", "a file where the output folder should be");
  // The error line is looked for on the console and the trace on the error stream. The blocker row
  // gives only the "  [ERROR] " prefix, leaving the rest of that message open.
  struct Case {
    Args extra;
    std::string output;
    std::string error_line;
    std::string trace;
  };
  const Case cases[] = {
      {{"-e", "klingon"}, "out", "  [ERROR] unknown encoding: 'klingon'\n", "parse failed"},
      {{}, "blocker", "  [ERROR] ", "generate failed"},
      {{}, " ", "  [ERROR] Output folder is empty\n", "generate failed"},  // never the working directory
  };
  for (const Case& c : cases) {
    // The blank value is passed as it is. Joined to the tree's path it would become a usable
    // folder whose name is a space.
    const std::string output = c.output == " " ? c.output : tree.path(c.output).string();
    Args args{"-i", tree.path("in").string(), "-o", output};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    ProcessResult result = run_batch(args);
    EXPECT_EQ(result.status, 1);
    // Relative to the directory the tests run in: if a blank output folder meant "here",
    // in/sub/B.cbl would be written below sub/com.
    EXPECT_FALSE(fs::exists("sub/com")) << "wrote below the working directory";
    std::size_t errors = 0;
    // Counts the matches by searching again from one character past the last hit. Two sources must
    // give two error lines, which shows that the first failure does not end the batch.
    for (std::size_t at = result.out.find(c.error_line); at != std::string::npos;
         at = result.out.find(c.error_line, at + 1)) {
      ++errors;
    }
    EXPECT_EQ(errors, 2u) << result.out;
    // The full stop matters: "  Success.\n" is the line for one file, while the summary's "
    // Success: 0 file(s)" is expected to be there.
    EXPECT_EQ(result.out.find("  Success.\n"), std::string::npos);
    EXPECT_TRUE(result.out.ends_with("  Success: 0 file(s)\n  Errors:  2 file(s)\n")) << result.out;
    EXPECT_NE(result.err.find(c.trace), std::string::npos) << result.err;
  }
}

// The classes of a program are written in order, the main class first: one that
// cannot be written fails the program there and keeps what was written before it.
// Naming the classes creates no folder, so a blocked package folder cannot fail the
// program before its main class is written.
TEST(Batch, ABlockedPackageFolderKeepsTheMainClassWrittenBeforeIt) {
  // The group record WS-ORDER becomes the data class WsOrder beside the main class Orders, so the
  // program has a second class to fail on.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. ORDERS.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01  WS-ORDER.\n"
      "           05 WS-QTY PIC 9(3).\n"
      "       PROCEDURE DIVISION.\n"
      "           DISPLAY WS-QTY.\n"
      "           STOP RUN.\n";
  // The outcome must be the same with one job and with two.
  for (const std::string jobs : {"1", "2"}) {
    TempTree tree;
    tree.write("in/ORDERS.cbl", program);
    tree.write("in/sub/OTHER.cbl", cobol_program("OTHER"));
    // A file stands where the data class's package folder would be.
    tree.write("out/com/migrated/model", "not a folder");
    ProcessResult result = run_batch({"-i", tree.path("in").string(), "-o", tree.path("out").string(), "-j", jobs});
    EXPECT_EQ(result.status, 1) << jobs;
    EXPECT_NE(result.out.find("--- Processing: ORDERS.cbl ---\n  Vendor detected: COBOL Standard (COBOL-85/2002/2014)\n"
                              "  [ERROR] Cannot write class file WsOrder.java: " +
                              tree.path("out/com/migrated/model").string() + " is not a folder\n"),
              std::string::npos)
        << jobs << "\n"
        << result.out;
    EXPECT_TRUE(result.out.ends_with("  Success: 1 file(s)\n  Errors:  1 file(s)\n")) << result.out;
    std::vector<std::string> written;
    for (const fs::path& file : java_files_below(tree.path("out"))) {
      written.push_back(file.lexically_relative(tree.path("out")).generic_string());
    }
    // Sorted so that the comparison does not depend on the order in which the folders are listed.
    std::sort(written.begin(), written.end());
    // WsOrder.java is absent, Orders.java was kept, and the program in the other folder was
    // converted as if nothing had happened.
    EXPECT_EQ(written, (std::vector<std::string>{"com/migrated/Orders.java", "sub/com/migrated/Other.java"})) << jobs;
    // The blocking file must survive; it may not be replaced by a folder to make room.
    EXPECT_TRUE(fs::is_regular_file(tree.path("out/com/migrated/model")));
  }
}

// Each group record becomes a class of its own; a program can have more of them
// than a process may hold files open, and all of them are in hand at once.
TEST(Batch, AProgramWithMoreClassesThanOpenFilesAllowed) {
  TempTree tree;
  std::string source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. MANY.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n";
  // 150 group records give 150 classes, and the main class makes the 151 files expected below,
  // well over the limit of 64.
  for (int i = 0; i < 150; ++i) {
    source += "       01  GRP-" + std::to_string(i) + ".\n           05 F-" + std::to_string(i) + " PIC X.\n";
  }
  tree.write("in/MANY.cbl", source + "       PROCEDURE DIVISION.\n           STOP RUN.\n");
  // Needs a process of its own, since lowering the limit here would hit the test runner and the
  // tests after this one.
  ProcessResult result =
      run_binary({"-i", tree.path("in").string(), "-o", tree.path("out").string()}, tree, "ulimit -n 64; ");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(java_files_below(tree.path("out")).size(), 151u);
}

// The run holds its output folders open; a tree with more folders than the
// process may hold files open still converts whole.
TEST(Batch, MoreOutputFoldersThanOpenFilesAllowed) {
  TempTree tree;
  // Every folder holds the same program name, so 40 results appear only if each is written below
  // its own folder; in a shared one they would overwrite each other.
  for (int i = 0; i < 40; ++i) tree.write("in/d" + std::to_string(i) + "/P.cbl", cobol_program("P"));
  ProcessResult result =
      run_binary({"-i", tree.path("in").string(), "-o", tree.path("out").string(), "-j", "2"}, tree, "ulimit -n 64; ");
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(java_files_below(tree.path("out")).size(), 40u);
}

// The real executable: streams, exit statuses and the mode rule.
TEST(Executable, StatusesAndStreams) {
  TempTree tree;
  tree.write("in/A.cbl", cobol_program("A"));
  tree.folder("in/sub");
  fs::create_symlink(tree.path("gone"), tree.path("in/sub/B.cbl"));
  const std::string in = tree.path("in").string();
  const std::string out = tree.path("out").string();
  const std::string incomplete = std::string(INCOMPLETE_FOLDERS_ERROR) + "\n";

  ProcessResult help = run_binary({"--help"}, tree);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: cobridge")) << help.out;
  EXPECT_EQ(help.err, "");

  // Usage errors end with status 2 and leave standard output empty, unlike a failed conversion,
  // which ends with 1.
  ProcessResult usage = run_binary({"-i", in, "--vendor", "acme"}, tree);
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("invalid choice: 'acme'"), std::string::npos) << usage.err;

  // Giving one folder without the other is reported on standard output with status 1. An empty
  // value after -o counts as not given.
  for (const Args& args : {Args{"-i", in}, Args{"-o", out}, Args{"-i", in, "-o", ""}}) {
    ProcessResult one = run_binary(args, tree);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.out, incomplete);
    EXPECT_EQ(one.err, "");
  }

  ProcessResult batch = run_binary({"-i", in, "-o", out, "--vendor", "gnucobol"}, tree);
  EXPECT_EQ(batch.status, 1);
  EXPECT_NE(batch.out.find("  [ERROR] No such file or directory"), std::string::npos) << batch.out;
  // Through the real streams too, the trace stays off standard output.
  EXPECT_EQ(batch.out.find("parse failed"), std::string::npos);
  EXPECT_NE(batch.err.find("parse failed for"), std::string::npos) << batch.err;

#if !COBRIDGE_HAVE_GUI
  // Without folders the program wants its window. Only a build without one can be tested this way:
  // it must answer with a single line that names the batch options.
  for (const Args& args : {Args{}, Args{"-i", "", "-o", ""}}) {
    ProcessResult window = run_binary(args, tree);
    EXPECT_EQ(window.status, 1);
    EXPECT_EQ(window.out, "");
    EXPECT_EQ(std::count(window.err.begin(), window.err.end(), '\n'), 1) << window.err;
    EXPECT_NE(window.err.find("window is not built"), std::string::npos);
    EXPECT_NE(window.err.find("-i INPUT_FOLDER -o OUTPUT_FOLDER"), std::string::npos);
  }
#endif
}

}  // namespace
}  // namespace cobridge
