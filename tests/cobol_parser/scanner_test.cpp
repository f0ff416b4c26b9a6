/*
 * Follows COBOL source from raw text to the filled CobolProgram. The first tests normalise
 * physical lines into logical ones, under a given format, a detected one or one switched by
 * directives. The next feed logical lines straight to the identification and environment readers,
 * which take a start index and return the index where they stopped. The last run whole sources
 * through CobolParser, where normalising, division switching and these readers work together. Most
 * tests are tables of cases, so a new rule usually needs only a new row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "division_scanner.hpp"
#include "identification.hpp"
#include "normalisation.hpp"

namespace cobridge {
namespace {

using Lines = std::vector<std::string>;

// One row of the normalising tests: raw holds physical lines, with or without their line ends,
// logical the exact lines expected back. The text in what is printed on failure to tell the rows
// apart.
struct PreprocessCase {
  const char* what;
  Lines raw;
  Lines logical;
};

// The plain fixed reading, as --source-format fixed asks for it.
TEST(Preprocess, FixedFormatColumnsAndIndicators) {
  // 7 blanks, 12 characters of code and 54 blanks make 73, so SEQ00010 starts in column 74 and
  // lies wholly beyond column 72, the last one read as code.
  const std::string past_72 = "       MOVE A TO B." + std::string(54, ' ') + "SEQ00010";
  // The literal rows depend on exact widths. DISPLAY 'HELLO ends in column 21 (7 + 14), so 72 - 21
  // = 51 blanks belong to the open literal before WORLD joins it. In the MOVE row 7 + 4 + 55 + 6 =
  // 72, so 'BY DE fills the line and PARTMENT follows with no blank between. The Japanese row has
  // six characters of three bytes each before the asterisk: counting bytes would miss that it
  // stands in column 7.
  const PreprocessCase cases[] = {
      {"sequence area cut, comment dropped",
       {"000100 IDENTIFICATION DIVISION.\n", "000200*COMMENT LINE", "000300 PROGRAM-ID. X.\r\n"},
       {"IDENTIFICATION DIVISION.", "PROGRAM-ID. X."}},
      {"page eject and debugging lines dropped",
       {"      /", "      D    DISPLAY 'DBG'.", "      d    DISPLAY 'DBG'.", "       STOP RUN."},
       {"STOP RUN."}},
      {"columns 73 and beyond lost", {past_72}, {"MOVE A TO B."}},
      // A literal left open runs to column 72 and goes on after the quote that
      // opens the continuation (this gave "DISPLAY 'HELLO 'WORLD'.").
      {"a continued literal is one literal",
       {"       DISPLAY 'HELLO   ", "      -    'WORLD'."},
       {"DISPLAY 'HELLO" + std::string(72 - 21, ' ') + "WORLD'."}},
      {"a literal ending in column 72 goes straight on",
       {"       MOVE" + std::string(55, ' ') + "'BY DE", "      -    'PARTMENT' TO X."},
       {"MOVE" + std::string(55, ' ') + "'BY DEPARTMENT' TO X."}},
      {"other continued text joins with one blank", {"       MOVE A TO", "      -    B."}, {"MOVE A TO B."}},
      {"blank continuation leaves one trailing blank", {"       MOVE A TO B", "      -         "}, {"MOVE A TO B "}},
      {"continuation before any line dropped", {"      -    LOST", "       MOVE A TO B."}, {"MOVE A TO B."}},
      {"stray indicator character kept", {"      XMOVE A TO B."}, {"XMOVE A TO B."}},
      {"short lines taken whole", {"  AB  ", "       MOVE A TO B."}, {"AB", "MOVE A TO B."}},
      {"written from column 1 loses six characters", {"IDENTIFICATION DIVISION."}, {"FICATION DIVISION."}},
      {"indented by six: D in column 7 is debugging", {"      DATA DIVISION.", "      MOVE A TO B."}, {"MOVE A TO B."}},
      {"columns count characters, a tab is one",
       {"\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e*COMMENT", "\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e MOVE X.",
        "\t12345*COMMENT"},
       {"MOVE X."}},
      {"Unicode white space trimmed", {"000100\u3000MOVE A.\u3000"}, {"MOVE A."}},
  };
  for (const PreprocessCase& c : cases) {
    EXPECT_EQ(_preprocess(c.raw, SourceFormat::FIXED), c.logical) << c.what;
  }
}

// The fixed reading is given up when it leaves no line of at least three characters: AB and X are
// too short to count, while ABC alone is enough to keep it. The second reading is looser than
// detected free format: it keeps lines that start with a lone asterisk, and leaves a *> comment
// that follows code in place.
TEST(Preprocess, FallsBackToFreeFormatOnlyWhenFixedGivesNothingUseful) {
  const PreprocessCase cases[] = {
      {"only comment lines are re-read and kept", {"      * ONE", "      * TWO\r"}, {"* ONE", "* TWO"}},
      {"only short lines: free format drops *> lines", {"*>", "AB", "  X  ", "   ", "*> note"}, {"AB", "X"}},
      {"free format keeps a lone * and *> after code, with no column cut",
       {"      *", "*>", "ID", "AB *> x"},
       {"*", "ID", "AB *> x"}},
      {"one line of three characters keeps fixed format", {"ABC", "      * X"}, {"ABC"}},
      {"nothing at all", {"", "   "}, {}},
  };
  for (const PreprocessCase& c : cases) {
    EXPECT_EQ(_preprocess(c.raw, SourceFormat::FIXED), c.logical) << c.what;
  }
}

// Normalising the text directly gives what normalising its split lines gives,
// with either set of line breaks.
TEST(Preprocess, TextGivesTheLogicalLinesOfItsSplitLines) {
  // The texts mix CR, LF and CRLF with rarer breaks such as vertical tab, form feed, \x1c, U+0085
  // and U+2028, so the two sets of line breaks can split them differently. The literal is
  // interrupted after \x1c because a hex escape takes every hex digit that follows, and the B of
  // the next word would become part of it.
  const std::string cases[] = {
      "",
      "\r\n\r\n",
      "000100 IDENTIFICATION DIVISION.\r\n000200*COMMENT\r\n000300 PROGRAM-ID. X.\r\n",
      "       MOVE A TO B\r      -    'C'.\r\r       STOP RUN.",
      "      -    LOST\n       DISPLAY 'HELLO   \n      -    'WORLD'.\n      D    DISPLAY 'DBG'.",
      "       MOVE A TO B." + std::string(60, ' ') + "SEQ00010\n\n\n",
      "\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e MOVE X.\r\n000100\u3000MOVE A.\u3000\r",
      "      * ONE\r\n      * TWO\r",  // free-format fall-back
      "*>\nAB\n  X  \n   \n*> note",   // only short lines
      "       MOVE\vA\fTO\x1c"
      "B.\n       STOP\u0085RUN.\u2028      * X\u2029  END.",
  };
  for (const std::string& text : cases) {
    // No expected lines are listed: splitting first and normalising afterwards serves as the
    // reference for the direct route. Ten texts, three formats and two sets of line breaks give 60
    // comparisons, so a change to one route must be matched in the other.
    for (SourceFormat format : {SourceFormat::AUTO, SourceFormat::FIXED, SourceFormat::FREE}) {
      EXPECT_EQ(_preprocess_text(text, LineBreaks::SOURCE_FILE, format), _preprocess(split_source_lines(text), format))
          << text;
      // The same set of line breaks has to go to both sides; otherwise a difference in splitting
      // would look like a difference in normalising.
      EXPECT_EQ(_preprocess_text(text, LineBreaks::ALL, format),
                _preprocess(split_lines(text, LineBreaks::ALL), format))
          << text;
    }
  }
}

TEST(Preprocess, AutoReadsEachSourceInTheFormatItsLinesShow) {
  // This line is 81 characters long, 7 blanks and 74 of code, so the code itself crosses column 80
  // before the comment is added. The expected line is substr(7), which takes off just the leading
  // blanks.
  const std::string long_free_line =
      "       MOVE WS-FIRST-AMOUNT TO WS-SECOND-AMOUNT WS-THIRD-AMOUNT WS-FOURTH-AMOUNT.";
  // The counterpart to the long line: the code ends in column 19 and CHG001 fills columns 74 to
  // 79. Text past column 72 that still ends by column 80 must not turn the source into free
  // format.
  const std::string change_marker = "       MOVE A TO B." + std::string(54, ' ') + "CHG001";
  // Some rows show that detection brings its own comment rule: a *> after code is cut in both
  // formats, together with the blanks before it, but one inside quotes stays, as in DISPLAY '*>
  // kept'.
  const PreprocessCase cases[] = {
      {"sequence numbers and comment lines: fixed",
       {"000100 IDENTIFICATION DIVISION.", "000200*COMMENT", "000300 PROGRAM-ID. X."},
       {"IDENTIFICATION DIVISION.", "PROGRAM-ID. X."}},
      {"a line holding only its sequence number is no code",
       {"000100 IDENTIFICATION DIVISION.", "000200", "000300 PROGRAM-ID. X.", "  0400"},
       {"IDENTIFICATION DIVISION.", "PROGRAM-ID. X."}},
      {"a floating comment after fixed-format code",
       {"000100     MOVE A TO B.  *> note", "000200     DISPLAY '*> kept' *> dropped"},
       {"MOVE A TO B.", "DISPLAY '*> kept'"}},
      {"code from column 1 and *> comments: free",
       {"IDENTIFICATION DIVISION.", "PROGRAM-ID. FREE1.", "*> a comment", "PROCEDURE DIVISION.",
        "    DISPLAY 'HI' *> greet", "    STOP RUN."},
       {"IDENTIFICATION DIVISION.", "PROGRAM-ID. FREE1.", "PROCEDURE DIVISION.", "DISPLAY 'HI'", "STOP RUN."}},
      {"indented by six, DISPLAY in column 7: free",
       {"      PROCEDURE DIVISION.", "      DISPLAY 'X'.", "      DATA-PARA."},
       {"PROCEDURE DIVISION.", "DISPLAY 'X'.", "DATA-PARA."}},
      {"indented by a tab: free", {"\tPROGRAM-ID. T.", "\t  MOVE 1 TO X."}, {"PROGRAM-ID. T.", "MOVE 1 TO X."}},
      {"code running on past column 80: free", {long_free_line + " *> end"}, {long_free_line.substr(7)}},
      {"a change marker past column 72 with a blank sequence area stays fixed", {change_marker}, {"MOVE A TO B."}},
      {"more fixed than free evidence: fixed",
       {"000100 PROCEDURE DIVISION.", "000200     MOVE A TO B.", "000300 X   MOVE C TO D."},
       {"PROCEDURE DIVISION.", "MOVE A TO B.", "X   MOVE C TO D."}},
  };
  for (const PreprocessCase& c : cases) {
    // The format argument is left out here, so the reading has to be told from the lines alone.
    EXPECT_EQ(_preprocess(c.raw), c.logical) << c.what;
  }
}

TEST(Preprocess, DirectivesSwitchTheFormatWhereTheyStand) {
  // Adds the starting format to the usual row, because the same directive line is obeyed or kept
  // as text depending on it.
  struct FormatCase {
    const char* what;
    SourceFormat start;
    Lines raw;
    Lines logical;
  };
  // A directive takes effect from the line after it and yields no logical line itself. In the
  // second row 000200*COMMENT is dropped by its column 7, the lines after >>source free lose their
  // *> comments, and after the switch back 000300 is cut as a sequence number while 000400 alone
  // leaves nothing. Starting as FIXED differs from fixed format that was detected or switched to:
  // directives and *> comments then stay in the text.
  const FormatCase cases[] = {
      {">>SOURCE FORMAT IS FREE first",
       SourceFormat::AUTO,
       {">>SOURCE FORMAT IS FREE", "*> header", "PROGRAM-ID. A.", "01 X PIC 9."},
       {"PROGRAM-ID. A.", "01 X PIC 9."}},
      {"fixed, then free, then fixed again",
       SourceFormat::AUTO,
       {"000100 PROCEDURE DIVISION.", "000200*COMMENT", "       >>source free", "MOVE 1 TO X. *> one", "*> comment",
        ">> SOURCE FORMAT FIXED", "000300     MOVE 2 TO X.", "000400"},
       {"PROCEDURE DIVISION.", "MOVE 1 TO X.", "MOVE 2 TO X."}},
      {"a directive after a sequence number",
       SourceFormat::AUTO,
       {"000100 ID DIVISION.", "000200 >>SOURCE FREE", "PROGRAM-ID. B."},
       {"ID DIVISION.", "PROGRAM-ID. B."}},
      {"the $SET form, among other directives",
       SourceFormat::AUTO,
       {"      $SET ANS85 SOURCEFORMAT\"FREE\" NOTRUNC", "PROGRAM-ID. C.", "$SET SOURCEFORMAT(FIXED)",
        "000100     MOVE 1 TO X."},
       {"PROGRAM-ID. C.", "MOVE 1 TO X."}},
      {"other directives and debugging lines are no code",
       SourceFormat::FREE,
       {">>D DISPLAY 'DEBUG'", ">>IF X DEFINED", "MOVE 1 TO X.", ">>END-IF", "$DISPLAY hello"},
       {"MOVE 1 TO X."}},
      {"free from the start: no columns", SourceFormat::FREE, {"000100 MOVE 1 TO X."}, {"000100 MOVE 1 TO X."}},
      {"the plain fixed reading knows no directives",
       SourceFormat::FIXED,
       {"       >>SOURCE FORMAT FREE", "       MOVE 1 TO X. *> kept"},
       {">>SOURCE FORMAT FREE", "MOVE 1 TO X. *> kept"}},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(_preprocess(c.raw, c.start), c.logical) << c.what;
  }
}

// The fields stand in the order used by the rows below. An empty string is a real expectation:
// that field must stay unfilled.
struct IdentificationCase {
  Lines lines;
  std::string program_id;
  std::string class_id;
  std::string author;
  std::string date_written;
};

TEST(Identification, ParagraphsFillTheirFields) {
  // Three rules are easy to break here. A name may stand on the line after PROGRAM-ID, but not if
  // that line opens another paragraph, so AUTHOR. ME. fills the author and leaves the name empty.
  // CLASS-ID also supplies program_id when there is none yet: Account fills both fields, while P1
  // followed by C1 keeps P1. Quotes around a name are removed and a doubled quote becomes one, so
  // 'DON''T' gives DON'T.
  const IdentificationCase cases[] = {
      {{"PROGRAM-ID. PAYROLL."}, "PAYROLL", "", "", ""},
      {{"PROGRAM-ID PAYROLL."}, "PAYROLL", "", "", ""},
      {{"PROGRAM-ID.    PAYROLL"}, "PAYROLL", "", "", ""},
      {{"PROGRAM-ID.PAYROLL."}, "PAYROLL", "", "", ""},
      {{"PROGRAM-ID."}, "", "", "", ""},
      {{"PROGRAM-ID.", "PAYROLL."}, "PAYROLL", "", "", ""},
      {{"PROGRAM-ID", "  'PAY ROLL'."}, "PAY ROLL", "", "", ""},
      {{"PROGRAM-ID.", "AUTHOR. ME."}, "", "", "ME", ""},
      {{"program-id.   'Hello' IS INITIAL."}, "Hello", "", "", ""},
      {{"PROGRAM-ID. \"it's\"."}, "it's", "", "", ""},
      {{"PROGRAM-ID. 'DON''T'."}, "DON'T", "", "", ""},
      {{"PROGRAM-ID. SUB1 IS COMMON PROGRAM."}, "SUB1", "", "", ""},
      {{"PROGRAM-ID. SUB2 IS INITIAL."}, "SUB2", "", "", ""},
      {{"PROGRAM-ID. EXT-NAME AS \"ext name\"."}, "EXT-NAME", "", "", ""},
      {{"PROGRAM-ID.PAY...", "PROGRAM-ID. SECOND."}, "SECOND", "", "", ""},
      {{"PROGRAM-ID. \u7d66\u4e0e\u8a08\u7b97."}, "\u7d66\u4e0e\u8a08\u7b97", "", "", ""},
      {{"FUNCTION-ID. DAYS-BETWEEN."}, "DAYS-BETWEEN", "", "", ""},
      {{"CLASS-ID. Account INHERITS Base."}, "Account", "Account", "", ""},
      {{"CLASS-ID Account", "INHERITS Base."}, "Account", "Account", "", ""},
      {{"PROGRAM-ID. P1.", "CLASS-ID. C1."}, "P1", "C1", "", ""},
      {{"AUTHOR. Jane Doe.", "Second author line."}, "", "", "Jane Doe", ""},
      {{"AUTHOR."}, "", "", "", ""},
      {{"Date-Written. 2024-01-15.."}, "", "", "", "2024-01-15"},
      {{"AUTHOR. PROGRAM-ID. X."}, "X", "", "", ""},  // the first test that holds decides
      {{"AUTHOR IS ME.", "INSTALLATION. HQ."}, "", "", "", ""},
      {{"MY-PROGRAM-ID. X."}, "", "", "", ""},
  };
  for (const IdentificationCase& c : cases) {
    CobolProgram program;
    // The loop has no increment of its own: each call returns the index of the next line to read,
    // which may skip a line already used for a name. The returned index must be greater than the
    // one passed in, or the loop would not end.
    for (std::size_t index = 0; index < c.lines.size();) index = _parse_identification(c.lines, index, program);
    // Adds the first line of the case to each failure message below, up to the end of this pass.
    SCOPED_TRACE(c.lines.front());
    EXPECT_EQ(program.program_id, c.program_id);
    EXPECT_EQ(program.class_id, c.class_id);
    // The flag is checked apart from the text, so a class id that was found can be told from one
    // that was absent.
    EXPECT_EQ(program.has_class_id, !c.class_id.empty());
    EXPECT_EQ(program.author, c.author);
    EXPECT_EQ(program.date_written, c.date_written);
  }
}

// The part of a FileDefinition that the table states. The defaulted comparison lets whole vectors
// be compared at once, which checks the number and order of the files as well as their fields.
struct FileFacts {
  std::string select_name;
  std::string assign_to;
  std::string organization;
  std::string file_status;
  bool operator==(const FileFacts&) const = default;
};

// GoogleTest uses this operator to print the differing entries; without it a failure would show
// raw bytes.
std::ostream& operator<<(std::ostream& os, const FileFacts& f) {
  return os << "{" << f.select_name << "|" << f.assign_to << "|" << f.organization << "|" << f.file_status << "}";
}

// stop is the index at which reading must end: that of the next division header, or the number of
// lines when none follows.
struct EnvironmentCase {
  const char* what;
  Lines lines;
  std::vector<FileFacts> files;
  Lines copy_members;
  std::size_t stop;
};

TEST(Environment, SelectEntriesAndCopyMembers) {
  // An assigned name loses its quotes and its extension, so 'IN.DAT' becomes IN. A missing
  // ORGANIZATION gives SEQUENTIAL. Names in SELECT keep their case, while copy members are turned
  // to upper case: rpt stays, filectl becomes FILECTL. In the first row DATA DIVISION has index 4,
  // so stop is 4 and the SELECT after it is not read.
  const EnvironmentCase cases[] = {
      {"entry over several lines",
       {"FILE-CONTROL.", "SELECT IN-FILE ASSIGN TO 'IN.DAT'", "ORGANIZATION IS LINE SEQUENTIAL",
        "FILE STATUS IS WS-FS.", "DATA DIVISION.", "SELECT LATE ASSIGN TO L."},
       {{"IN-FILE", "IN", "LINE SEQUENTIAL", "WS-FS"}},
       {},
       4},
      {"OPTIONAL is taken as the name; other two-word organisations keep one word",
       {"SELECT OPTIONAL OUT-FILE ASSIGN TO OUTFILE ORGANIZATION IS RECORD SEQUENTIAL FILE STATUS WS-OUT."},
       {{"OPTIONAL", "OUTFILE", "RECORD", "WS-OUT"}},
       {},
       1},
      {"case kept, double quotes removed",
       {"select rpt assign to \"report.txt\" organization is line sequential."},
       {{"rpt", "report", "line sequential", ""}},
       {},
       1},
      {"ASSIGN without TO and ORGANIZATION without IS give nothing",
       {"SELECT X ASSIGN DISK ORGANIZATION LINE SEQUENTIAL ACCESS MODE IS RANDOM."},
       {{"X", "", "SEQUENTIAL", ""}},
       {},
       1},
      // An entry without its period ends where the next entry, paragraph or header
      // begins (it absorbed them, losing file B and the whole data division).
      {"a missing period ends the entry at the next SELECT",
       {"SELECT A ASSIGN TO A1", "SELECT B ASSIGN TO B1.", "SELECT C ASSIGN TO C1."},
       {{"A", "A1", "SEQUENTIAL", ""}, {"B", "B1", "SEQUENTIAL", ""}, {"C", "C1", "SEQUENTIAL", ""}},
       {},
       3},
      {"a missing period ends the entry at the DATA DIVISION header",
       {"SELECT A ASSIGN TO A1", "    ORGANIZATION IS LINE SEQUENTIAL", "DATA DIVISION.", "FILE SECTION."},
       {{"A", "A1", "LINE SEQUENTIAL", ""}},
       {},
       2},
      {"a missing period ends the entry at the next paragraph",
       {"SELECT A ASSIGN TO A1", "I-O-CONTROL.", "SELECT B ASSIGN TO 'WS-SECTION-FILE'"},
       {{"A", "A1", "SEQUENTIAL", ""}, {"B", "WS-SECTION-FILE", "SEQUENTIAL", ""}},
       {},
       3},
      {"COPY on its own line and on a SELECT's first line only",
       {"COPY filectl.", "SELECT A ASSIGN TO A1 COPY sel1.", "SELECT B", "COPY NOTREAD ASSIGN TO B1.",
        "PROCEDURE DIVISION."},
       {{"A", "A1", "SEQUENTIAL", ""}, {"B", "B1", "SEQUENTIAL", ""}},
       {"FILECTL", "SEL1"},
       4},
      {"gathering stops at the last line, which ends the name",
       {"SELECT A ASSIGN TO A1"},
       {{"A", "A1", "SEQUENTIAL", ""}},
       {},
       1},
  };
  for (const EnvironmentCase& c : cases) {
    CobolProgram program;
    std::size_t stop = _parse_environment(c.lines, 0, program);
    std::vector<FileFacts> files;
    for (const FileDefinition& f : program.files) {
      files.push_back({f.select_name, f.assign_to, f.organization, f.file_status});
      EXPECT_EQ(f.access_mode, "SEQUENTIAL");
    }
    EXPECT_EQ(files, c.files) << c.what;
    EXPECT_EQ(program.copy_members, c.copy_members) << c.what;
    EXPECT_EQ(stop, c.stop) << c.what;
  }
}

TEST(DivisionScanner, ReadsIdentificationAndEnvironmentOfAFixedFormatSource) {
  const char* source =
      "000100 IDENTIFICATION DIVISION.\n"
      "000200 PROGRAM-ID. PAYROLL.\n"
      "000300 AUTHOR. A. PROGRAMMER.\n"
      "000400*DATE-WRITTEN. NOT READ.\n"
      "000500 ENVIRONMENT DIVISION.\n"
      "000600 INPUT-OUTPUT SECTION.\n"
      "000700 FILE-CONTROL.\n"
      "000800     SELECT EMP-FILE ASSIGN TO 'EMP.DAT'\n"
      "000900         ORGANIZATION IS LINE SEQUENTIAL.\n"
      "001000 DATA DIVISION.\n"
      "001100 PROCEDURE DIVISION.\n"
      "001200     STOP RUN.\n"
      "001300 IDENTIFICATION DIVISION.\n"
      "001400 PROGRAM-ID. SECOND.\n"
      "001500 ENVIRONMENT DIVISION.\n"
      "001600     SELECT LATE-FILE ASSIGN TO LATE.\n";
  CobolProgram program = CobolParser().parse_string(source);
  EXPECT_EQ(program.program_id, "PAYROLL");
  // Only the closing period is removed; the one after the initial is part of the entry.
  EXPECT_EQ(program.author, "A. PROGRAMMER");
  EXPECT_EQ(program.date_written, "");
  EXPECT_EQ(program.source_file, "");
  // Stops the test when the count is wrong, since the lines below index the first file and would
  // otherwise read past the end of an empty vector.
  ASSERT_EQ(program.files.size(), 1u);
  EXPECT_EQ(program.files[0].select_name, "EMP-FILE");
  EXPECT_EQ(program.files[0].organization, "LINE SEQUENTIAL");
}

TEST(DivisionScanner, RoutesEachDataSectionToItsList) {
  // Each section declares one item with a name of its own, so an item sent to the wrong list shows
  // up both where it is missing and where it is extra.
  const char* source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. ROUTES.\n"
      "       ENVIRONMENT DIVISION.\n"
      "           SELECT IN-FILE ASSIGN TO 'IN.DAT'.\n"
      "       DATA DIVISION.\n"
      "       FILE SECTION.\n"
      "       FD  IN-FILE.\n"
      "       01  IN-REC          PIC X(80).\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01  WS-A            PIC 9(4).\n"
      "       LOCAL-STORAGE SECTION.\n"
      "       01  LS-B            PIC X.\n"
      "       LINKAGE SECTION.\n"
      "       01  LK-C            PIC X(10).\n"
      "       SCREEN SECTION.\n"
      "       01  SC-D.\n"
      "       PROCEDURE DIVISION.\n"
      "           STOP RUN.\n";
  CobolProgram program = CobolParser().parse_string(source);
  auto names = [](const std::vector<DataItem>& items) {
    std::vector<std::string> out;
    for (const DataItem& item : items) out.push_back(item.name);
    return out;
  };
  EXPECT_EQ(names(program.working_storage), Lines{"WS-A"});
  EXPECT_EQ(names(program.local_storage), Lines{"LS-B"});
  EXPECT_EQ(names(program.linkage_section), Lines{"LK-C"});
  EXPECT_EQ(names(program.screen_section), Lines{"SC-D"});
  ASSERT_EQ(program.files.size(), 1u);
  // Records below an FD go to the file of that name declared by SELECT, not to a list of the
  // program itself.
  EXPECT_EQ(names(program.files[0].data_items), Lines{"IN-REC"});
}

TEST(DivisionScanner, HeadersTakeAnyRunOfBlanksBetweenTheirWords) {
  // The gaps vary from two blanks to five, and one is a tab. A header that went unrecognised would
  // leave its lines to the division or section before it, which the counts below would show.
  const char* source =
      "       IDENTIFICATION   DIVISION.\n"
      "       PROGRAM-ID. SPACED.\n"
      "       ENVIRONMENT\tDIVISION.\n"
      "           SELECT IN-FILE ASSIGN TO 'IN.DAT'.\n"
      "       DATA    DIVISION.\n"
      "       FILE  SECTION.\n"
      "       FD  IN-FILE.\n"
      "       01  IN-REC          PIC X(80).\n"
      "       WORKING-STORAGE   SECTION.\n"
      "       01  WS-A            PIC 9(4).\n"
      "       LINKAGE     SECTION.\n"
      "       01  LK-C            PIC X(10).\n"
      "       PROCEDURE    DIVISION.\n"
      "       MAIN-LOGIC    SECTION.\n"
      "       FIRST-PARA.\n"
      "           MOVE 1 TO WS-A.\n"
      "           STOP RUN.\n"
      "       IDENTIFICATION     DIVISION.\n"
      "       PROGRAM-ID. NEXT-ONE.\n";
  CobolProgram program = CobolParser().parse_string(source);
  EXPECT_EQ(program.program_id, "SPACED");
  ASSERT_EQ(program.files.size(), 1u);
  ASSERT_EQ(program.files[0].data_items.size(), 1u);
  ASSERT_EQ(program.working_storage.size(), 1u);
  EXPECT_EQ(program.working_storage[0].name, "WS-A");
  ASSERT_EQ(program.linkage_section.size(), 1u);
  ASSERT_EQ(program.sections.size(), 1u);
  EXPECT_EQ(program.sections[0].name, "MAIN-LOGIC");
  // FIRST-PARA is the only paragraph. Its two statements are the MOVE and the STOP RUN; text from
  // the header of NEXT-ONE must not be added to them.
  ASSERT_EQ(program.sections[0].paragraphs.size(), 1u);
  // The next program's header ends the procedure division.
  EXPECT_EQ(program.sections[0].paragraphs[0].statements.size(), 2u);
}

TEST(DivisionScanner, HeaderPhrasesSwitchDivisionsAnywhereInALine) {
  struct Case {
    const char* what;
    const char* source;
    std::string program_id;
  };
  // An empty program_id means that the name must not be read. In the AUTHOR row the words DATA
  // DIVISION switch the division in the middle of the entry, so the PROGRAM-ID line after it is no
  // longer seen as identification. The last row also shows that parse_string breaks lines at a
  // vertical tab and at U+2028.
  const Case cases[] = {
      {"short ID header", "       ID DIVISION.\n       PROGRAM-ID. SHORT.\n", "SHORT"},
      {"lower case header", "       identification division.\n       program-id. low.\n", "low"},
      {"a phrase inside an entry switches the division",
       "       IDENTIFICATION DIVISION.\n       AUTHOR. DATA DIVISION TEAM.\n       PROGRAM-ID. LOST.\n", ""},
      {"no division yet: lines are ignored", "       AUTHOR. EARLY.\n       MOVE 1 TO X.\n", ""},
      {"a PROGRAM-ID may open a program without the division header",
       "       PROGRAM-ID. EARLY.\n       PROCEDURE DIVISION.\n", "EARLY"},
      {"the name on the line after PROGRAM-ID",
       "       IDENTIFICATION DIVISION.\n       PROGRAM-ID.\n           NEXT-LINE.\n       AUTHOR. ME.\n", "NEXT-LINE"},
      {"written from column 1: read as free format", "IDENTIFICATION DIVISION.\nPROGRAM-ID. FLUSH.\n", "FLUSH"},
      {"vertical tab separates lines in a string", "       IDENTIFICATION DIVISION.\v       PROGRAM-ID. VT.\u2028",
       "VT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CobolParser().parse_string(c.source).program_id, c.program_id) << c.what;
  }
}

TEST(DivisionScanner, ParserIsReusableAcrossSources) {
  CobolParser parser;
  CobolProgram first = parser.parse_string("       ID DIVISION.\n       PROGRAM-ID. ONE.\n");
  // This source has no PROGRAM-ID on purpose: if the parser carried state over from the first
  // call, ONE would appear again in second.program_id.
  CobolProgram second = parser.parse_string("       ID DIVISION.\n       AUTHOR. ME.\n");
  EXPECT_EQ(first.program_id, "ONE");
  EXPECT_EQ(second.program_id, "");
  EXPECT_EQ(second.author, "ME");
}

}  // namespace
}  // namespace cobridge
