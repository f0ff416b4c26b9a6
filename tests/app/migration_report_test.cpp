// The assessment report: what it says about a small tree, and that asking for it
// changes nothing else.
#include "migration_report.hpp"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "app/batch_test_support.hpp"
#include "cobol_parser/source_reader.hpp"
#include "driver/program_facts.hpp"
#include "support/pattern.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {
namespace {

using nlohmann::json;
using testing::cobol_program;
using testing::ProcessResult;
using testing::read_text;
using testing::run_batch_in_process;
using testing::snapshot;
using testing::TempTree;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

// Three paragraphs (two in a section), nested IF and EVALUATE branches, an EXEC SQL
// block and one statement left as a TODO.
const char* const ALPHA =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. ALPHA-PROG.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01  WS-REC.\n"
    "           05 WS-COUNT   PIC 9(4) VALUE 0.\n"
    "           05 WS-FLAG    PIC X.\n"
    "              88 FLAG-ON  VALUE 'Y'.\n"
    "              88 FLAG-OFF VALUE 'N'.\n"
    "       77  WS-TOTAL      PIC 9(6).\n"
    "       PROCEDURE DIVISION.\n"
    "       MAIN-PARA.\n"
    "           IF WS-COUNT > 0\n"
    "              MOVE 1 TO WS-TOTAL\n"
    "              IF FLAG-ON\n"
    "                 DISPLAY 'ON'\n"
    "              END-IF\n"
    "           ELSE\n"
    "              ADD 1 TO WS-TOTAL\n"
    "           END-IF.\n"
    "           EVALUATE WS-COUNT\n"
    "              WHEN 1\n"
    "                 MOVE 2 TO WS-TOTAL\n"
    "              WHEN OTHER\n"
    "                 CONTINUE\n"
    "           END-EVALUATE.\n"
    "           EXEC SQL SELECT A INTO :WS-TOTAL FROM T END-EXEC.\n"
    "           STOP RUN.\n"
    "       CALC SECTION.\n"
    "       CALC-ONE.\n"
    "           COMPUTE WS-TOTAL = WS-COUNT * 2.\n"
    "       CALC-TWO.\n"
    "           XML GENERATE.\n"
    "           GOBACK.\n";

// Builds the full statement table the report is expected to hold: each known type starts at zero
// and the counts passed in are laid over it. The tests therefore list only what their programs
// contain, and a type that is counted by mistake still shows up as a difference.
json statements(std::initializer_list<std::pair<const char*, int>> counted) {
  json all = json::object();
  // The JSON key is the type's text with blanks and hyphens turned into underscores, so a text of
  // "XML GENERATE" gives the key XML_GENERATE.
  for (StatementType type : all_statement_types()) {
    std::string key(statement_type_text(type));
    for (char& c : key) c = c == ' ' || c == '-' ? '_' : c;
    all[key] = 0;
  }
  // Assigning to a key that is absent would quietly add it, so a misspelt name is reported here by
  // itself and not only as a mismatch somewhere in the whole document.
  for (const auto& [key, n] : counted) {
    EXPECT_TRUE(all.contains(key)) << key;
    all[key] = n;
  }
  return all;
}

// Only the SQL count varies, because the programs used here hold no other kind of EXEC block, and
// none in the DATA DIVISION.
json exec_blocks(int sql) { return {{"sql", sql}, {"cics", 0}, {"dli", 0}, {"other", 0}, {"sql_in_data_division", 0}}; }

// The expected dialect comes from running the detector on the same file, read as utf-8 like the
// batch's own encoding option. The test thus checks that the report agrees with the detector, and
// does not fix which vendor a small program is taken for. The source is "detected" because the
// batch runs with the vendor left on auto.
json detected(const fs::path& file) {
  const VendorType vendor = detect_vendor(read_source_lines_with_ends(file.string(), "utf-8"));
  return {{"code", vendor_code(vendor)}, {"name", vendor_label(vendor)}, {"source", "detected"}};
}

// Input tree with two programs that convert and one entry that cannot be read. The field tree must
// stay declared first: members are initialised in declaration order, and the three paths below are
// computed from it.
struct SmallTree {
  TempTree tree;
  fs::path in = tree.path("in");
  fs::path out = tree.path("out");
  fs::path report = tree.path("report.json");
  SmallTree() {
    tree.write("in/A.cbl", ALPHA);
    tree.write("in/sub2/C.cbl", cobol_program("GAMMA"));
    tree.folder("in/sub1");
    // The link points at a file that is never created. Its name is found when the folder is
    // listed, but opening it fails, which gives a failing file without relying on file
    // permissions.
    fs::create_symlink(tree.path("missing.cbl"), tree.path("in/sub1/B.cbl"));
  }
};

TEST(MigrationReport, SmallTreeWithAFailingFile) {
  SmallTree t;
  // One failing file out of three is enough for exit status 1, yet the report has to be complete,
  // with the other two files converted. Two workers are used, so the entries must come in
  // discovery order whichever worker ends first.
  ProcessResult result =
      run_batch_in_process({"-i", t.in.string(), "-o", t.out.string(), "-j", "2", "--report", t.report.string()});
  ASSERT_EQ(result.status, 1);
  json report = json::parse(read_text(t.report));

  // Start time and duration differ on each run, so only their form and sign are checked. They are
  // then erased, which lets the rest of the report be compared with one fixed document.
  EXPECT_TRUE(Regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)").full_match(report.at("started_at").get<std::string>()));
  EXPECT_GE(report.at("duration_seconds").get<double>(), 0.0);
  report.erase("started_at");
  report.erase("duration_seconds");
  // The line maps are checked on their own (LineMapJoinsEachJavaLineToItsCobolLine).
  for (json& file : report.at("files")) {
    // The erase removes a key from the class object, not an element from the array being walked,
    // so the loop's iterators stay valid. The loops take references because a copy would leave the
    // report unchanged.
    for (json& cls : file.at("classes")) {
      EXPECT_TRUE(cls.at("line_map").is_array()) << cls;
      cls.erase("line_map");
    }
  }

  // Nested statements count like outer ones: IF and MOVE occur twice each and nine other types
  // once, so 2 + 2 + 9 = 13. The group WS-REC gives a data class, the two conditions under WS-FLAG
  // give an enum, and the level-77 item gives no class of its own.
  const json alpha = {
      {"path", "A.cbl"},
      {"status", "converted"},
      {"error", nullptr},
      {"program_id", "ALPHA-PROG"},
      {"dialect", detected(t.in / "A.cbl")},
      {"counts",
       {{"paragraphs", 3},
        {"sections", 1},
        {"data_items", 6},  // the group, its two fields, two condition names, the level-77 item
        {"statements", statements({{"IF", 2},
                                   {"MOVE", 2},
                                   {"DISPLAY", 1},
                                   {"ADD", 1},
                                   {"EVALUATE", 1},
                                   {"CONTINUE", 1},
                                   {"EXEC_SQL", 1},
                                   {"STOP_RUN", 1},
                                   {"COMPUTE", 1},
                                   {"XML_GENERATE", 1},
                                   {"GOBACK", 1}})},
        {"statements_total", 13},
        {"exec_blocks", exec_blocks(1)}}},
      // XML GENERATE without its operands is kept only as a comment.
      {"classes",
       {{{"kind", "main"},
         {"name", "AlphaProg"},
         {"path", "com/migrated/AlphaProg.java"},
         {"todo_lines", 1},
         {"statements_as_comments", 1}},
        {{"kind", "data"},
         {"name", "WsRec"},
         {"path", "com/migrated/model/WsRec.java"},
         {"todo_lines", 0},
         {"statements_as_comments", 0}},
        {{"kind", "enum"},
         {"name", "WsFlagType"},
         {"path", "com/migrated/enums/WsFlagType.java"},
         {"todo_lines", 0},
         {"statements_as_comments", 0}}}},
      {"todo_lines", 1},
      {"statements_as_comments", 1},
      {"procedure_not_converted", false},
      {"renamed_classes", json::array()},
  };
  // The source's sub-folder is repeated in front of the package folders, so sub2/C.cbl gives
  // sub2/com/migrated/Gamma.java. The class takes its name from the PROGRAM-ID and not from the
  // file.
  const json gamma = {
      {"path", "sub2/C.cbl"},
      {"status", "converted"},
      {"error", nullptr},
      {"program_id", "GAMMA"},
      {"dialect", detected(t.in / "sub2/C.cbl")},
      {"counts",
       {{"paragraphs", 1},
        {"sections", 0},
        {"data_items", 0},
        {"statements", statements({{"DISPLAY", 1}, {"STOP_RUN", 1}})},
        {"statements_total", 2},
        {"exec_blocks", exec_blocks(0)}}},
      {"classes",
       {{{"kind", "main"},
         {"name", "Gamma"},
         {"path", "sub2/com/migrated/Gamma.java"},
         {"todo_lines", 0},
         {"statements_as_comments", 0}}}},
      {"todo_lines", 0},
      {"statements_as_comments", 0},
      {"procedure_not_converted", false},
      {"renamed_classes", json::array()},
  };
  // A failed file has the same keys as a converted one. What could only be known by reading it is
  // null, while lists are empty and plain counters zero, so a consumer can sum over all the files
  // without testing the status. The error names the link itself, not the target it points to.
  const json broken = {
      {"path", "sub1/B.cbl"},
      {"status", "failed"},
      {"error", "No such file or directory: '" + (t.in / "sub1/B.cbl").string() + "'"},
      {"program_id", nullptr},
      {"dialect", nullptr},
      {"counts", nullptr},
      {"classes", json::array()},
      {"todo_lines", 0},
      {"statements_as_comments", 0},
      {"procedure_not_converted", false},
      {"renamed_classes", json::array()},
  };
  // Sub-folders come in the file system's listing order.
  json files = json::array({alpha});
  // The listing order of sub1 and sub2 is up to the file system, so it is asked from the same
  // discovery function and not assumed. A.cbl matches neither folder and is already in the list.
  // Should discovery miss an entry, the expected list is shorter than the report's and the
  // comparison fails.
  for (const SourceFile& file : discover_sources(t.in, {".cbl"})) {
    if (file.relative_folder == "sub1") files.push_back(broken);
    if (file.relative_folder == "sub2") files.push_back(gamma);
  }
  // The options include those left at their defaults, not just the ones given. The top-level error
  // is null although the exit status is 1, because the failure belongs to one file's entry. Totals
  // are sums over the files: 13 + 2 = 15 statements, 3 + 1 = 4 paragraphs, 3 + 1 = 4 classes. The
  // failed file adds only to "files" and "failed".
  const json expected = {
      {"report_version", 1},
      {"tool", {{"name", "cobridge"}, {"version", tool_version()}}},
      {"options",
       {{"input", t.in.string()},
        {"output", t.out.string()},
        {"package", "com.migrated"},
        {"encoding", "utf-8"},
        {"ext", ".cbl,.cob,.cobol,.CBL,.COB"},
        {"extensions", {".cbl", ".cob", ".cobol", ".CBL", ".COB"}},
        {"vendor", "auto"},
        {"jobs", 2},
        {"report", t.report.string()},
        {"no_getters", false},
        {"no_bigdecimal", false},
        {"no_javadoc", false},
        {"no_tostring", false},
        {"no_classes", false},
        {"no_enums", false},
        {"no_services", false},
        {"no_filehandlers", false},
        {"source_format", "auto"}}},
      {"workers", 2},
      {"exit_status", 1},
      {"error", nullptr},
      {"files", files},
      {"totals",
       {{"paragraphs", 4},
        {"sections", 1},
        {"data_items", 6},
        {"statements", statements({{"IF", 2},
                                   {"MOVE", 2},
                                   {"DISPLAY", 2},
                                   {"ADD", 1},
                                   {"EVALUATE", 1},
                                   {"CONTINUE", 1},
                                   {"EXEC_SQL", 1},
                                   {"STOP_RUN", 2},
                                   {"COMPUTE", 1},
                                   {"XML_GENERATE", 1},
                                   {"GOBACK", 1}})},
        {"statements_total", 15},
        {"exec_blocks", exec_blocks(1)},
        {"files", 3},
        {"converted", 2},
        {"failed", 1},
        {"classes", 4},
        {"todo_lines", 1},
        {"statements_as_comments", 1},
        {"procedure_not_converted", 0}}},
  };
  // Comparing whole documents also catches a key that is added or dropped, while the order of keys
  // inside an object makes no difference.
  EXPECT_EQ(report, expected) << report.dump(2);
}

// The tree with the failing file is used on purpose: error output and a non-zero status are
// compared as well, not just the output of a batch that succeeds.
TEST(MigrationReport, AskingForItChangesNoConsoleLineAndNoFile) {
  SmallTree t;
  const Args args{"-i", t.in.string(), "-o", t.out.string(), "-j", "1"};
  const ProcessResult plain = run_batch_in_process(args);
  const auto plain_files = snapshot(t.out);
  // The snapshot has to be taken before this, as both runs write to the same folder. Without the
  // removal, files left by the first run could stand in for ones that the second run fails to
  // write.
  fs::remove_all(t.out);

  Args with_report = args;
  // The second run differs in two ways at once, the report and the worker count, and neither may
  // show in the console lines or in the files.
  with_report.insert(with_report.end(), {"--report", t.report.string(), "-j", "3"});
  const ProcessResult reported = run_batch_in_process(with_report);
  EXPECT_EQ(reported.out, plain.out);
  EXPECT_EQ(reported.err, plain.err);
  EXPECT_EQ(reported.status, plain.status);
  EXPECT_TRUE(snapshot(t.out) == plain_files);
  EXPECT_TRUE(fs::exists(t.report));
  // Nothing is left beside it: the report is written through a temporary file.
  EXPECT_EQ(snapshot(t.tree.path()).count(".report.json.tmp"), 0u);
  // Only the top folder is walked, not its sub-folders, since that is where report.json lies. This
  // looks for a second form of temporary name, one with ".tmp-" somewhere inside it.
  for (const auto& entry : fs::directory_iterator(t.tree.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

TEST(MigrationReport, WrittenWhateverTheBatchOutcome) {
  TempTree tree;
  tree.folder("empty");
  tree.folder("a-folder.json");
  const fs::path report = tree.path("r.json");
  struct Case {
    const char* what;
    std::string input;
    fs::path report;
    int status;
    std::string error;  // the report's "error", or "unwritten" when the report cannot be written
  };
  const Case cases[] = {
      {"missing input folder", tree.path("absent").string(), report, 1,
       "Input directory does not exist: " + tree.path("absent").string()},
      {"no file found", tree.path("empty").string(), report, 0, ""},
      // The batch succeeded but the report it was asked for is missing: that is a failure.
      {"report path is a folder", tree.path("empty").string(), tree.path("a-folder.json"), 1, "unwritten"},
  };
  for (const Case& c : cases) {
    // The first two cases share one report path, so the old report is removed first; otherwise a
    // case that writes nothing would read its predecessor's. Removing a file that does not exist
    // is no error.
    fs::remove(report);
    const ProcessResult result =
        run_batch_in_process({"-i", c.input, "-o", tree.path("out").string(), "--report", c.report.string()});
    // Only standard output is compared with the run that asks for no report. The statuses cannot
    // be: in the third case the unwritable report turns the 0 expected for an empty folder into 1.
    const ProcessResult without = run_batch_in_process({"-i", c.input, "-o", tree.path("out").string()});
    EXPECT_EQ(result.out, without.out) << c.what;
    EXPECT_EQ(result.status, c.status) << c.what;
    if (c.error == "unwritten") {
      // Finding the text at position 0 makes it a prefix check: the message must start this way,
      // and the reason after the colon is left open. There is no report to read in this case,
      // hence the continue.
      EXPECT_EQ(result.err.find("cobridge: cannot write the report " + c.report.string() + ": "), 0u) << result.err;
      continue;
    }
    // When the report is written, the error stream stays empty even for the missing input folder,
    // whose message is looked for in the report itself.
    EXPECT_EQ(result.err, "") << c.what;
    const json written = json::parse(read_text(c.report));
    EXPECT_EQ(written.at("exit_status"), c.status) << c.what;
    // An empty string in the table stands for JSON null here, so a batch without an error must
    // report null and not "".
    EXPECT_EQ(written.at("error"), c.error.empty() ? json(nullptr) : json(c.error)) << c.what;
    EXPECT_EQ(written.at("files"), json::array()) << c.what;
    EXPECT_EQ(written.at("totals").at("files"), 0) << c.what;
  }
}

TEST(MigrationReport, NamesThatAreNotUtf8StillGiveValidJson) {
  TempTree tree;
  // The file name is split into two literals because a hex escape takes in every hex digit that
  // follows it: written as one, the D would become part of the \xfe escape.
  tree.write(
      "in/B\xff\xfe"
      "D.cbl",
      cobol_program("B"));
  const fs::path report = tree.path("r.json");
  // The package name ends in a byte that opens a two-byte UTF-8 sequence and is never completed,
  // so the options and the class paths are tested along with the file name.
  const ProcessResult result = run_batch_in_process(
      {"-i", tree.path("in").string(), "-o", tree.path("out").string(), "--report", report.string(), "-p", "a\xc3"});
  EXPECT_EQ(result.status, 0) << result.err;
  const json written = json::parse(read_text(report));
  // Each invalid byte becomes one U+FFFD: the two bytes in the file name give two of them, and the
  // unfinished byte in the package gives one. The surrounding ASCII letters are kept.
  EXPECT_EQ(written.at("files").at(0).at("path"), "B\uFFFD\uFFFDD.cbl");
  EXPECT_EQ(written.at("options").at("package"), "a\uFFFD");
  EXPECT_EQ(written.at("files").at(0).at("classes").at(0).at("path"), "a\uFFFD/B.java");
}

// Each run [java_first, java_last, cobol_line] joins Java lines of the written
// class to the COBOL line of the statement they were made from: the lines that
// only the class's shape needs (package, constructor, accessors) are in none.
TEST(MigrationReport, LineMapJoinsEachJavaLineToItsCobolLine) {
  TempTree tree;
  tree.write("in/A.cbl", ALPHA);
  const fs::path report = tree.path("r.json");
  const ProcessResult result = run_batch_in_process(
      {"-i", tree.path("in").string(), "-o", tree.path("out").string(), "--report", report.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const json written = json::parse(read_text(report));
  const json& main_class = written.at("files").at(0).at("classes").at(0);
  // Both texts are split by the same line-break rule, and line n of either is element n - 1. The
  // Java text is read from the written file, because that is what the map's numbers refer to.
  const std::vector<std::string> java =
      split_lines(read_text(tree.path("out") / main_class.at("path").get<std::string>()), LineBreaks::SOURCE_FILE);
  const std::vector<std::string> cobol = split_lines(ALPHA, LineBreaks::SOURCE_FILE);

  std::map<std::size_t, std::size_t> cobol_of;  // Java line -> COBOL line
  std::size_t previous_last = 0;
  for (const json& run : main_class.at("line_map")) {
    ASSERT_EQ(run.size(), 3u) << run;
    const std::size_t first = run[0], last = run[1], line = run[2];
    EXPECT_LT(previous_last, first) << "runs ascend and never overlap: " << run;
    EXPECT_LE(first, last) << run;
    // These bounds are assertions, not expectations, so that the loop below is not run over a
    // range that lies outside the file.
    ASSERT_LE(last, java.size()) << run;
    ASSERT_GE(line, 1u);
    ASSERT_LE(line, cobol.size());
    for (std::size_t j = first; j <= last; ++j) cobol_of[j] = line;
    previous_last = last;
  }
  // Java text -> the COBOL line it must come from (0: from none).
  const std::pair<const char*, std::size_t> expected[] = {
      {"System.out.println(\"ON\");", 16},  // nested two levels deep
      {"} else {", 13},                     // the IF's own lines, around its branches
      {"case 1:", 21},                      // a WHEN of the EVALUATE
      {"// TODO: XML GENERATE", 33},        // kept as a comment
      {"package com.migrated;", 0},
      {"private int wsTotal", 10},  // a field, from its data item
  };
  for (const auto& [text, line] : expected) {
    std::size_t found = 0;
    for (std::size_t j = 0; j < java.size() && !found; ++j) {
      if (java[j].find(text) != std::string::npos) found = j + 1;
    }
    ASSERT_NE(found, 0u) << "no Java line holds " << text;
    const auto it = cobol_of.find(found);
    // No COBOL line has the number 0, so it can stand for a Java line that is in no run, as the
    // package line must be.
    EXPECT_EQ(it == cobol_of.end() ? 0 : it->second, line) << text << " (Java line " << found << ")";
  }
  // The statement lines are where the statements are.
  EXPECT_NE(cobol[16 - 1].find("DISPLAY 'ON'"), std::string::npos);
  // This ties the table's fixed numbers to the text of ALPHA. Adding or removing a line there
  // shifts them, and the table has to be adjusted with it.
  EXPECT_NE(cobol[33 - 1].find("XML GENERATE"), std::string::npos);
}

TEST(MigrationReport, TodoLinesAreThoseThatBeginWithTheMarker) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 0},
      {"// TODO: x", 1},
      {"    // TODO: a\n\t// TODO: b\n        x = 1;\n// TODO:", 3},
      {"System.out.println(\"// TODO: not a marker\");\n// TODO no colon\n//TODO: no blank", 0},
      {"\n\n    // TODO: after empty lines\n", 1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(count_todo_lines(text), expected) << text;
}

}  // namespace
}  // namespace cobridge
