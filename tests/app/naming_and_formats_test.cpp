// Whole batches over the layouts real code bases use: programs whose names are
// missing or shared within a folder, free-format and mixed sources, copybooks
// named in another letter case. No class may be lost, and the result may not
// depend on the number of workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "app/batch_test_support.hpp"

namespace cobridge {
namespace {

using testing::ProcessResult;
using testing::read_text;
using testing::run_batch_in_process;
using testing::snapshot;
using testing::TempTree;
using Args = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using json = nlohmann::json;
namespace fs = std::filesystem;

// A fixed-format program; `id_line` is its PROGRAM-ID paragraph (or none).
std::string fixed_program(const std::string& id_line, const std::string& group_field, const std::string& mark) {
  // Each line starts with six sequence digits and a blank in column 7, the indicator column, so
  // the code starts in column 8. An id_line that spans two lines must bring the sequence number of
  // its second line itself. The field name and the mark are what let a test tell one program's
  // Java from another's.
  return "000100 IDENTIFICATION DIVISION.\n" + (id_line.empty() ? "" : "000200 " + id_line + "\n") +
         "000300 DATA DIVISION.\n"
         "000400 WORKING-STORAGE SECTION.\n"
         "000500 01  WS-REC.\n"
         "000600     05  " +
         group_field +
         "  PIC X(10).\n"
         "000700 PROCEDURE DIVISION.\n"
         "000800 MAIN-PARA.\n"
         "000900     DISPLAY '" +
         mark +
         "'.\n"
         "001000     STOP RUN.\n";
}

// A plain substring search: blanks and line ends in the part count too, and the tests use that to
// pin indentation and the start or end of a line.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every file, and the lines of the console, for one run.
struct Outcome {
  ProcessResult result;
  // Keyed by path below the output folder, such as "com/migrated/Billing.java", with the file's
  // whole text as the value.
  Files files;
};

// Converts the tree's "in" folder into its "out" folder and gathers what came of it. The output
// folder is not emptied first: a test that needs a fresh one removes it before the call, and one
// test counts on the old files still being there.
Outcome convert_tree(const TempTree& tree, const std::string& jobs, const Args& extra = {}) {
  Args args{"-i", tree.path("in").string(), "-o", tree.path("out").string(), "-j", jobs};
  args.insert(args.end(), extra.begin(), extra.end());
  Outcome outcome{run_batch_in_process(args), {}};
  // The snapshot must follow the run, so the files are filled in afterwards and start out empty in
  // the line above.
  outcome.files = snapshot(tree.path("out"));
  return outcome;
}

// The console block of the file named `name`, from its header to its outcome.
std::string block_of(const std::string& out, const std::string& name) {
  // A block ends before the first blank line, or at the end of the text if there is none. A file
  // without a header gives an empty string, in which every search for a part fails.
  const std::size_t start = out.find("--- Processing: " + name + " ---");
  if (start == std::string::npos) return "";
  const std::size_t end = out.find("\n\n", start);
  return out.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ClassNaming, ProgramsWithoutOrSharingANameEachKeepTheirClass) {
  TempTree tree;
  // These two have no PROGRAM-ID, so their class names come from the file names: "week-day" gives
  // WeekDay and "pay roll" gives PayRoll. They sit in one folder, where a shared fallback name
  // would make one overwrite the other.
  tree.write("in/nameless/week-day.cob", fixed_program("", "WS-DAY", "WEEK"));
  tree.write("in/nameless/pay roll.cbl", fixed_program("", "WS-DAY", "PAY"));
  // Three ways to write one program name: plain, in quotes with a clause after it, and on the line
  // below the paragraph header. The first and third also share their field WS-NAME, so their data
  // classes are equal, while the second has WS-OTHER.
  tree.write("in/A1.cbl", fixed_program("PROGRAM-ID. BILLING.", "WS-NAME", "FIRST"));
  tree.write("in/A2.cbl", fixed_program("PROGRAM-ID 'BILLING' IS INITIAL PROGRAM.", "WS-OTHER", "SECOND"));
  tree.write("in/A3.cbl", fixed_program("PROGRAM-ID.\n000250     BILLING.", "WS-NAME", "THIRD"));
  const std::string report = tree.path("report.json").string();

  const Outcome single = convert_tree(tree, "1", {"--report", report});
  ASSERT_EQ(single.result.status, 0) << single.result.out;
  const Files& files = single.files;
  // Looking for the literal that each program displays proves that the right program ended up in
  // the file, not merely that a file of that name exists.
  EXPECT_TRUE(has(files.at("nameless/com/migrated/WeekDay.java"), "\"WEEK\""));
  EXPECT_TRUE(has(files.at("nameless/com/migrated/PayRoll.java"), "\"PAY\""));
  EXPECT_FALSE(files.contains("nameless/com/migrated/MainProgram.java"));

  // The BILLING programs, in discovery order, get Billing, Billing_2, Billing_3.
  const json report_doc = json::parse(read_text(report));
  // The order in which the folder is listed is not fixed, so it is read from the report, and the
  // checks below follow it. The "A" prefix leaves out the two programs in the nameless folder.
  std::vector<std::string> order;
  for (const json& file : report_doc.at("files")) {
    const std::string path = file.at("path");
    if (path.starts_with("A")) order.push_back(path);
  }
  ASSERT_EQ(order.size(), 3u);
  const std::map<std::string, std::string> marks = {{"A1.cbl", "FIRST"}, {"A2.cbl", "SECOND"}, {"A3.cbl", "THIRD"}};
  // The first program keeps the plain name and the suffix counts from 2: index 1 gives Billing_2
  // and index 2 gives Billing_3. The new name has to reach the class header, the constructor and
  // the line that creates the program, or the Java would not compile.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string name = i == 0 ? "Billing" : "Billing_" + std::to_string(i + 1);
    const std::string& java = files.at("com/migrated/" + name + ".java");
    EXPECT_TRUE(has(java, "\"" + marks.at(order[i]) + "\"")) << name;
    EXPECT_TRUE(has(java, "public class " + name + " {")) << name;
    EXPECT_TRUE(has(java, "    public " + name + "() {")) << name;
    EXPECT_TRUE(has(java, "        " + name + " program = new " + name + "();")) << name;
    const std::string block = block_of(single.result.out, order[i]);
    // Comparing with i > 0 checks both sides: the first program must not have the warning and the
    // later ones must. Even the third program's warning names the first one, as that is the one
    // holding the plain name.
    EXPECT_EQ(has(block, "\n  Warning: Class name taken: Billing already written for " + order[0] +
                             "; this program's class is " + name + "\n"),
              i > 0)
        << block;
  }

  // A1 and A3 have the same data class: one file. A2's differs: its own name, and
  // its main class refers to it by that name.
  const std::string a2 = order[0] == "A2.cbl" ? "Billing" : order[1] == "A2.cbl" ? "Billing_2" : "Billing_3";
  // With the order A1, A2, A3, the first writes WsRec, the second needs WsRec_2, and the third
  // finds its text equal to WsRec and shares it. If A2 comes first, it gets WsRec and the other
  // two share WsRec_2.
  EXPECT_TRUE(files.contains("com/migrated/model/WsRec.java"));
  const std::string& a2_java = files.at("com/migrated/" + a2 + ".java");
  const std::string a2_rec = order[0] == "A2.cbl" ? "WsRec" : "WsRec_2";
  EXPECT_TRUE(has(files.at("com/migrated/model/" + a2_rec + ".java"), "wsOther"));
  // The new type name must appear in the import, the declaration and the constructor, while the
  // field keeps its own name wsRec.
  EXPECT_TRUE(has(a2_java, "import com.migrated.model." + a2_rec + ";"));
  EXPECT_TRUE(has(a2_java, "private " + a2_rec + " wsRec = new " + a2_rec + "();"));
  EXPECT_TRUE(has(a2_java, "this.wsRec = new " + a2_rec + "();"));
  // Three programs, but only two different texts: a third file would mean that equal classes are
  // not being shared.
  EXPECT_FALSE(files.contains("com/migrated/model/WsRec_3.java"));

  // The report names both programs of each rename.
  for (const json& file : report_doc.at("files")) {
    const json& renamed = file.at("renamed_classes");
    const std::string path = file.at("path");
    // The program that came first and those in the other folder took nobody's name, so their lists
    // must be empty.
    if (path == order[0] || !path.starts_with("A")) {
      EXPECT_TRUE(renamed.empty()) << path;
      continue;
    }
    // Classes that refer to no other are renamed first, the main class last.
    ASSERT_FALSE(renamed.empty()) << path;
    // The main class refers to the data classes, so its text is settled only after their new names
    // are known. The last entry is therefore the main class, and its name must match the first
    // entry of the file's own class list.
    EXPECT_EQ(renamed.back().at("kind"), "main");
    EXPECT_EQ(renamed.back().at("wanted"), "Billing");
    EXPECT_EQ(renamed.back().at("taken_by"), order[0]);
    EXPECT_EQ(renamed.back().at("name"), file.at("classes").front().at("name"));
  }

  // Two workers, and a run over the first run's output, give the same.
  fs::remove(report);
  // This run finds the earlier output still in place. Files from a previous run must not count as
  // taken names, or each repeated run would push the suffixes up by one.
  const Outcome again = convert_tree(tree, "1");
  EXPECT_EQ(again.result.out, single.result.out);
  EXPECT_TRUE(again.files == single.files);
  // The folder is emptied here so that the files compared below can only be those written by the
  // two workers.
  fs::remove_all(tree.path("out"));
  const Outcome parallel = convert_tree(tree, "2");
  EXPECT_EQ(parallel.result.out, single.result.out);
  EXPECT_TRUE(parallel.files == single.files);
}

// Programs that share their class names but not their classes' texts: each
// later one renames several classes, one of them an enum that a data class
// refers to. However far ahead of their turn the
// workers named them, the warnings come in the order of the classes, the main
// class last.
TEST(ClassNaming, RenameWarningsKeepTheirOrderForAnyNumberOfWorkers) {
  TempTree tree;
  // The digit goes into the field names and one condition name, so each program has its own text
  // for WsAlpha, WsBeta, WsGamma and WsStateType. None can be shared, and each program after the
  // first has to rename all four along with its main class.
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    const std::vector<std::string> lines = {
        "IDENTIFICATION DIVISION.",
        "PROGRAM-ID. SHARED.",
        "DATA DIVISION.",
        "WORKING-STORAGE SECTION.",
        "01  WS-ALPHA.",
        "    05  WS-A" + n + "  PIC X(4).",
        "01  WS-BETA.",
        "    05  WS-B" + n + "  PIC 9(4).",
        "01  WS-GAMMA.",
        "    05  WS-C" + n + "  PIC X(8).",
        "    05  WS-STATE  PIC X VALUE SPACE.",
        "        88  STATE-" + n + " VALUE '" + n + "'.",
        "        88  STATE-OTHER VALUE 'X'.",
        "PROCEDURE DIVISION.",
        "MAIN-PARA.",
        "    DISPLAY WS-A" + n + " WS-B" + n + " WS-C" + n + ".",
        "    STOP RUN.",
    };
    std::string source;
    // Seven characters go in front of each line: six for the sequence area and a blank for the
    // indicator column.
    for (const std::string& line : lines) source += "000000 " + line + "\n";
    tree.write("in/P" + n + ".cbl", source);
  }
  const Outcome single = convert_tree(tree, "1");
  ASSERT_EQ(single.result.status, 0) << single.result.out;
  int renaming_programs = 0;
  // The files are visited by name, not in discovery order, so whichever program came first is
  // recognised by having no warning and is skipped.
  for (int i = 1; i <= 6; ++i) {
    const std::string block = block_of(single.result.out, "P" + std::to_string(i) + ".cbl");
    if (!has(block, "Warning: Class name taken")) continue;
    ++renaming_programs;
    std::vector<std::size_t> positions;
    // This is the order of the classes. WsGamma is listed before the enum WsStateType although it
    // refers to it, so the warnings must not simply follow the order in which the new names are
    // worked out.
    for (const char* wanted : {"WsAlpha", "WsBeta", "WsGamma", "WsStateType", "Shared"}) {
      positions.push_back(block.find("Warning: Class name taken: " + std::string(wanted) + " already written for "));
      EXPECT_NE(positions.back(), std::string::npos) << wanted << "\n" << block;
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << block;
  }
  // Six programs share the names and one of them keeps the plain ones, which leaves five. The
  // count also keeps the loop above from passing when no warning is printed at all.
  EXPECT_EQ(renaming_programs, 5);

  // Which worker finishes first can change from run to run, so a single matching run would show
  // little. The output is removed each time so that every run writes all its files again.
  for (int run = 0; run < 5; ++run) {
    fs::remove_all(tree.path("out"));
    const Outcome parallel = convert_tree(tree, "2");
    EXPECT_EQ(parallel.result.out, single.result.out) << "run " << run;
    EXPECT_TRUE(parallel.files == single.files) << "run " << run;
  }
}

// One program with two level-01 groups of one name (in working storage and
// in linkage, or twice in working storage) and two items of one name with
// conditions: every class keeps its own file, and each field its own class.
TEST(ClassNaming, ClassesOfOneProgramWithOneNameAreKeptApart) {
  TempTree tree;
  // Three groups are named WS-REC, two in working storage and one in linkage, each with a
  // different field. WS-STATUS occurs twice with different conditions. There is only one program,
  // so any suffix comes from clashes inside it.
  const std::vector<std::string> lines = {
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. TWINS.",
      "DATA DIVISION.",
      "WORKING-STORAGE SECTION.",
      "01  IN-AREA.",
      "    05  WS-STATUS  PIC X.",
      "        88  ST-OK VALUE 'Y'.",
      "        88  ST-BAD VALUE 'N'.",
      "01  OUT-AREA.",
      "    05  WS-STATUS  PIC X.",
      "        88  ST-OPEN VALUE 'O'.",
      "        88  ST-SHUT VALUE 'C'.",
      "01  WS-REC.",
      "    05  WS-A  PIC X(4).",
      "01  WS-REC.",
      "    05  WS-B  PIC 9(4).",
      "LINKAGE SECTION.",
      "01  WS-REC.",
      "    05  WS-C  PIC X(2).",
      "PROCEDURE DIVISION.",
      "MAIN-PARA.",
      "    STOP RUN.",
  };
  std::string source;
  for (const std::string& line : lines) source += "000000 " + line + "\n";
  tree.write("in/TWINS.cbl", source);
  const Outcome outcome = convert_tree(tree, "1");
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out;
  const Files& files = outcome.files;
  // Suffixes follow the order of declaration: wsA stays in WsRec, wsB goes to WsRec_2, and the
  // linkage group's wsC goes to WsRec_3. The two enums are numbered separately, from their own
  // shared name.
  EXPECT_TRUE(has(files.at("com/migrated/model/WsRec.java"), "wsA"));
  EXPECT_TRUE(has(files.at("com/migrated/model/WsRec_2.java"), "public class WsRec_2 {"));
  EXPECT_TRUE(has(files.at("com/migrated/model/WsRec_2.java"), "wsB"));
  EXPECT_TRUE(has(files.at("com/migrated/model/WsRec_3.java"), "wsC"));
  EXPECT_TRUE(has(files.at("com/migrated/enums/WsStatusType.java"), "ST_OK"));
  EXPECT_TRUE(has(files.at("com/migrated/enums/WsStatusType_2.java"), "ST_OPEN"));
  const std::string& main = files.at("com/migrated/Twins.java");
  EXPECT_TRUE(has(main, "private WsRec wsRec = new WsRec();")) << main;
  EXPECT_TRUE(has(main, "private WsRec_2 wsRec = new WsRec_2();")) << main;
  EXPECT_TRUE(has(main, "import com.migrated.model.WsRec_2;")) << main;
  // The linkage group gets its class file, but the main class has no field for it and so must not
  // name it.
  EXPECT_FALSE(has(main, "WsRec_3")) << main;
}

TEST(SourceFormats, FreeAndMixedSourcesAreReadAsWritten) {
  TempTree tree;
  // Nothing here announces free format; it has to be recognised from the text, which starts in
  // column 1. The literal 'COUNT *> ' holds the comment marker inside quotes, where it must not
  // cut the line.
  tree.write("in/free.cbl",
             "IDENTIFICATION DIVISION.\n"
             "PROGRAM-ID. FREE-NO-DIRECTIVE.\n"
             "*> written from column 1, as free format allows\n"
             "DATA DIVISION.\n"
             "WORKING-STORAGE SECTION.\n"
             "01 WS-COUNT PIC 9(4) VALUE 0. *> a counter\n"
             "PROCEDURE DIVISION.\n"
             "MAIN-PARA.\n"
             "    ADD 1 TO WS-COUNT *> one more\n"
             "    DISPLAY 'COUNT *> ' WS-COUNT\n"
             "    STOP RUN.\n");
  // Here the directive decides, and it stands in the fixed format's indicator column. The
  // lower-case code after it must be read like upper case.
  tree.write("in/directive.cbl",
             "      >>SOURCE FORMAT IS FREE\n"
             "identification division.\n"
             "program-id. with-directive.\n"
             "procedure division.\n"
             "first-para.\n"
             "  display 'FREE AFTER DIRECTIVE'.\n"
             "  goback.\n");
  // The format changes twice within one file, so it has to be tracked line by line. The first
  // directive is met while reading fixed format and the second while reading free format, where it
  // starts in column 1.
  tree.write("in/mixed.cbl",
             "000100 IDENTIFICATION DIVISION.\n"
             "000200 PROGRAM-ID. MIXED.\n"
             "000300*A FIXED-FORMAT COMMENT\n"
             "000400 DATA DIVISION.\n"
             "000500 WORKING-STORAGE SECTION.\n"
             "000600 01  WS-A   PIC 9.\n"
             "       >>SOURCE FREE\n"
             "PROCEDURE    DIVISION.\n"
             "MAIN-PARA. *> free from here\n"
             "  MOVE 1 TO WS-A\n"
             ">>SOURCE FORMAT FIXED\n"
             "000900     DISPLAY 'BACK TO FIXED'.\n"
             "001000     STOP RUN.\n");
  const Outcome single = convert_tree(tree, "1");
  ASSERT_EQ(single.result.status, 0) << single.result.out;
  const Files& files = single.files;

  const std::string& free = files.at("com/migrated/FreeNoDirective.java");
  // The initial value comes from the VALUE clause. WS-A in the mixed program has none, so its
  // field is declared without one.
  EXPECT_TRUE(has(free, "private int wsCount = 0;")) << free;
  EXPECT_TRUE(has(free, "public void mainPara() {")) << free;
  EXPECT_TRUE(has(free, "wsCount += 1;")) << free;
  EXPECT_TRUE(has(free, "\"COUNT *> \"")) << free;
  // The comment behind the statement must be dropped, while the same marker inside the literal was
  // kept in the check above.
  EXPECT_FALSE(has(free, "one more")) << free;

  const std::string& directive = files.at("com/migrated/WithDirective.java");
  EXPECT_TRUE(has(directive, "public void firstPara() {")) << directive;
  EXPECT_TRUE(has(directive, "\"FREE AFTER DIRECTIVE\"")) << directive;

  const std::string& mixed = files.at("com/migrated/Mixed.java");
  EXPECT_TRUE(has(mixed, "private int wsA;")) << mixed;
  EXPECT_TRUE(has(mixed, "wsA = 1;")) << mixed;
  EXPECT_TRUE(has(mixed, "\"BACK TO FIXED\"")) << mixed;
  // The directive lines steer the reading and must leave no trace in the Java, not even as a
  // comment.
  EXPECT_FALSE(has(mixed, "SOURCE")) << mixed;
  EXPECT_FALSE(has(single.result.out, "Warning")) << single.result.out;

  fs::remove_all(tree.path("out"));
  const Outcome parallel = convert_tree(tree, "2");
  EXPECT_EQ(parallel.result.out, single.result.out);
  EXPECT_TRUE(parallel.files == single.files);

  // The plain fixed reading, on request, loses what free format writes before column 8.
  fs::remove_all(tree.path("out"));
  // Read as fixed, "PROGRAM-ID. FREE-NO-DIRECTIVE." loses its first seven characters, which is the
  // whole word PROGRAM. No program name is found, and the class is named after the file, free.cbl,
  // as Free.
  const Outcome fixed = convert_tree(tree, "1", {"--source-format", "fixed"});
  EXPECT_FALSE(fixed.files.contains("com/migrated/FreeNoDirective.java"));
  EXPECT_TRUE(fixed.files.contains("com/migrated/Free.java"));
}

TEST(SourceFormats, ListingControlLinesAreNoPartOfAStatement) {
  // EJECT, SKIPn and TITLE only shape the compiler's listing; read as code they
  // would become operands of the statement before them.
  TempTree tree;
  // The control lines come in several forms: with and without a period, with an operand and in
  // lower case. Several follow a statement that has no period of its own, which is where a stray
  // word could be taken for one more operand.
  tree.write("in/LISTING.cbl",
             "000100 IDENTIFICATION DIVISION.\n"
             "000200 PROGRAM-ID. LISTING.\n"
             "000300 DATA DIVISION.\n"
             "000400 WORKING-STORAGE SECTION.\n"
             "000500 01  WS-A   PIC 9 VALUE 0.\n"
             "000600 01  WS-B   PIC 9 VALUE 0.\n"
             "000700     EJECT\n"
             "000800 PROCEDURE DIVISION.\n"
             "000900 MAIN-PARA.\n"
             "001000     MOVE 1 TO WS-A\n"
             "001100     SKIP1\n"
             "001200     ADD WS-A TO WS-B\n"
             "001300     SKIP2.\n"
             "001400     TITLE 'TOTALS'.\n"
             "001500     DISPLAY WS-B\n"
             "001600     eject\n"
             "001700     STOP RUN.\n");
  // In free format the control word may start in column 1, so recognising it cannot depend on the
  // fixed columns.
  tree.write("in/free.cbl",
             ">>SOURCE FORMAT FREE\n"
             "PROGRAM-ID. FREE-LISTING.\n"
             "PROCEDURE DIVISION.\n"
             "MAIN-PARA.\n"
             "    DISPLAY 'A'\n"
             "SKIP3\n"
             "    STOP RUN.\n");
  // The fixed-format program has to give the same method whether its format is worked out or set
  // by the option.
  for (const char* format : {"auto", "fixed"}) {
    fs::remove_all(tree.path("out"));
    const Outcome outcome = convert_tree(tree, "1", {"--source-format", format});
    ASSERT_EQ(outcome.result.status, 0) << outcome.result.out;
    const std::string& java = outcome.files.at("com/migrated/Listing.java");
    EXPECT_TRUE(has(java,
                    "    public void mainPara() {\n"
                    "        wsA = 1;\n"
                    "        wsB += wsA;\n"
                    "        System.out.println(wsB);\n"
                    "        System.exit(0);\n"
                    "    }\n"))
        << format << "\n"
        << java;
  }
  fs::remove_all(tree.path("out"));
  // The loop ended with the format forced to fixed, which does not suit the free program, so the
  // tree is converted once more with the format left to be worked out.
  const Outcome outcome = convert_tree(tree, "1");
  const std::string& free = outcome.files.at("com/migrated/FreeListing.java");
  EXPECT_TRUE(has(free,
                  "        System.out.println(\"A\");\n"
                  "        System.exit(0);\n"))
      << free;
}

TEST(SourceFormats, CopybooksInAnyLetterCaseAndBesideTheProgram) {
  TempTree tree;
  // The COPY names are in upper case, while the files are custrec.cpy in the include folder and
  // LocalRec.CPY beside the program. PROCBODY exists in neither place.
  tree.write("in/CUSTRPT.cbl",
             "       IDENTIFICATION DIVISION.\n"
             "       PROGRAM-ID. CUSTRPT.\n"
             "       DATA DIVISION.\n"
             "       WORKING-STORAGE SECTION.\n"
             "       COPY CUSTREC.\n"
             "       COPY LOCALREC.\n"
             "       PROCEDURE DIVISION.\n"
             "       COPY PROCBODY.\n");
  tree.write("copy/custrec.cpy", "       01  CUST-REC.\n           05  CUST-ID  PIC 9(6).\n");
  // The copybook has its own directive and is free format although the program that copies it is
  // fixed, so each file needs its own format. Its extension is not among the default source
  // extensions, so lying in the input folder does not make it a program.
  tree.write("in/LocalRec.CPY", ">>SOURCE FREE\n01 LOCAL-ITEM PIC X. *> beside the program\n");
  const Outcome r = convert_tree(tree, "1", {"-I", tree.path("copy").string()});
  ASSERT_EQ(r.result.status, 0) << r.result.out;
  const std::string& java = r.files.at("com/migrated/Custrpt.java");
  // The copied group becomes a class with a field of that type, while the single elementary item
  // becomes a plain field of the main class.
  EXPECT_TRUE(has(java, "private CustRec custRec = new CustRec();")) << java;
  EXPECT_TRUE(has(java, "private String localItem;")) << java;
  EXPECT_TRUE(r.files.contains("com/migrated/model/CustRec.java"));

  // The procedure is a member that is nowhere: it is reported and kept whole on
  // a TODO line.
  const std::string block = block_of(r.result.out, "CUSTRPT.cbl");
  EXPECT_TRUE(has(block, "  Warning: Copybook not found: PROCBODY\n")) << block;
  EXPECT_TRUE(has(java, "        // TODO: COPY PROCBODY\n")) << java;
  EXPECT_FALSE(has(block, "not converted")) << block;
  EXPECT_TRUE(has(block, "  Success.")) << block;

  // A procedure with text but no statement gives a class without a method: reported.
  tree.write("in/NOSTMT.cbl",
             "       IDENTIFICATION DIVISION.\n"
             "       PROGRAM-ID. NOSTMT.\n"
             "       PROCEDURE DIVISION.\n"
             "           .\n");
  // The new program's procedure is a lone period. The file counts as converted, so the warning is
  // the only sign on the console that the class has no method.
  const Outcome empty = convert_tree(tree, "1", {"-I", tree.path("copy").string()});
  const std::string empty_block = block_of(empty.result.out, "NOSTMT.cbl");
  EXPECT_TRUE(has(empty_block, "  Warning: PROCEDURE DIVISION not converted: the main class has no method\n"))
      << empty_block;
  EXPECT_TRUE(has(empty_block, "  Success.")) << empty_block;

  const std::string report = tree.path("report.json").string();
  // Only the report matters in this third run, so its returned outcome is ignored.
  convert_tree(tree, "1", {"-I", tree.path("copy").string(), "--report", report});
  const json report_doc = json::parse(read_text(report));
  const json& files = report_doc.at("files");
  for (const json& file : files) {
    const bool nostmt = file.at("path").get<std::string>().ends_with("NOSTMT.cbl");
    EXPECT_EQ(file.at("procedure_not_converted"), nostmt) << file.dump();
  }
  // The total counts the programs with the flag set, which is one of the two in the tree.
  EXPECT_EQ(report_doc.at("totals").at("procedure_not_converted"), 1);
}

}  // namespace
}  // namespace cobridge
