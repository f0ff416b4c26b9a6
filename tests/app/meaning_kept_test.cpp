// Whole programs in the layouts real code bases use, converted by the batch:
// every statement and entry reaches the Java with the meaning the COBOL gives it,
// or stays whole on a TODO line. Each fixture names the wrong line an earlier
// reading gave, so that it cannot come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "app/batch_test_support.hpp"

namespace cobridge {
namespace {

using testing::ProcessResult;
using testing::run_batch_in_process;
using testing::snapshot;
using testing::TempTree;
using Args = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

struct Converted {
  ProcessResult result;
  Files files;
};

// Converts the sources (file name to text) in one batch.
Converted convert(const Files& sources, const Args& extra = {}) {
  TempTree tree;
  for (const auto& [name, text] : sources) tree.write("in/" + name, text);
  Args args{"-i", tree.path("in").string(), "-o", tree.path("out").string(), "--vendor", "ibm"};
  args.insert(args.end(), extra.begin(), extra.end());
  Converted converted{run_batch_in_process(args), {}};
  converted.files = snapshot(tree.path("out"));
  return converted;
}

// The main class of a program converted alone.
std::string main_class(const std::string& file_name, const std::string& source, const std::string& class_name) {
  const Converted converted = convert({{file_name, source}});
  EXPECT_EQ(converted.result.status, 0) << converted.result.out;
  const auto found = converted.files.find("com/migrated/" + class_name + ".java");
  if (found == converted.files.end()) {
    ADD_FAILURE() << class_name << " not written:\n" << converted.result.out;
    return {};
  }
  return found->second;
}

Lines lines_of(const std::string& text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The statements of a method: the lines between its header and its closing brace.
Lines method_body(const std::string& java, const std::string& method) {
  const Lines lines = lines_of(java);
  Lines body;
  bool inside = false;
  for (const std::string& line : lines) {
    if (inside && line == "    }") return body;
    if (inside) body.push_back(line);
    if (line == "    public void " + method + "() {") inside = true;
  }
  ADD_FAILURE() << method << " not found in:\n" << java;
  return body;
}

bool has_line(const std::string& java, const std::string& line) {
  for (const std::string& each : lines_of(java)) {
    if (each == line) return true;
  }
  return false;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// `prefix`, then blanks, then `text` ending in column 72: a literal that runs to
// the margin before it is continued.
std::string ending_at_column_72(const std::string& prefix, const std::string& text) {
  return prefix + std::string(72 - prefix.size() - text.size(), ' ') + text;
}

std::string fixed_program(const std::string& id, const std::string& data, const std::string& procedure) {
  return "       IDENTIFICATION DIVISION.\n"
         "       PROGRAM-ID. " +
         id +
         ".\n"
         "       DATA DIVISION.\n"
         "       WORKING-STORAGE SECTION.\n" +
         data +
         "       PROCEDURE DIVISION.\n"
         "       MAIN-PARA.\n" +
         procedure + "           STOP RUN.\n";
}

// Without a directive a source whose lines look fixed but whose fixed reading
// names no program (or cuts its name at column 72) is read as free format, as
// the plain fixed reading falls back to it: the class is not named after the file.
TEST(MeaningKept, AutoFormatFallsBackToFreeWhenFixedFindsNoProgramName) {
  const std::string past_margin(72, ' ');
  const std::string comments =
      "      * A HEADER WRITTEN IN FIXED STYLE\n"
      "      * BY THE TEAM THAT KEEPS IT\n"
      "      * AND A THIRD COMMENT LINE\n"
      "      * AND A FOURTH ONE\n";
  const std::string code_past_margin = comments + past_margin + "IDENTIFICATION DIVISION.\n" + past_margin +
                                       "PROGRAM-ID. FARAWAY.\n" + past_margin + "PROCEDURE DIVISION.\n" + past_margin +
                                       "    DISPLAY 'FAR'.\n";
  const std::string name_across_margin =
      "      * THE NAME CROSSES THE MARGIN\n"
      "       IDENTIFICATION DIVISION.\n" +
      ending_at_column_72("       PROGRAM-ID.", "FAR") +
      "AWAY.\n"
      "       PROCEDURE DIVISION.\n"
      "           DISPLAY 'FAR'.\n";
  struct FormatCase {
    const char* what;
    std::string source;
    std::vector<const char*> formats;  // those that must find FARAWAY
  };
  const FormatCase cases[] = {
      {"code past column 72 after fixed-style comments", code_past_margin, {"auto", "fixed", "free"}},
      {"a name that crosses column 72", name_across_margin, {"auto", "free"}},
  };
  for (const FormatCase& c : cases) {
    for (const char* format : c.formats) {
      const Converted converted = convert({{"free.cbl", c.source}}, {"--source-format", format});
      EXPECT_TRUE(converted.files.contains("com/migrated/Faraway.java")) << c.what << ", " << format;
      // The old reading named the class after the file.
      EXPECT_FALSE(converted.files.contains("com/migrated/Free.java")) << c.what << ", " << format;
      EXPECT_FALSE(converted.files.contains("com/migrated/Far.java")) << c.what << ", " << format;
    }
  }
}

// Only a colon outside SQL literals starts a host variable, a host variable may
// hold an underscore, and a cursor's host variables are bound at its OPEN.
TEST(MeaningKept, SqlHostVariables) {
  const std::string java =
      main_class("SQLHOST.cbl",
                 fixed_program("SQLHOST",
                               "       01  WS-DEPT PIC X(4).\n"
                               "       01  WS_ID   PIC 9(4).\n"
                               "       01  WS-NAME PIC X(20).\n"
                               "           EXEC SQL INCLUDE SQLCA END-EXEC.\n",
                               "           EXEC SQL\n"
                               "               DECLARE EMP-CUR CURSOR FOR\n"
                               "               SELECT NAME FROM EMP\n"
                               "               WHERE DEPT = :WS-DEPT AND SHIFT = '10:30'\n"
                               "           END-EXEC.\n"
                               "           EXEC SQL OPEN EMP-CUR END-EXEC.\n"
                               "           EXEC SQL FETCH EMP-CUR INTO :WS-NAME END-EXEC.\n"
                               "           EXEC SQL\n"
                               "               UPDATE EMP SET NOTE = 'AT 10:30' WHERE ID = :WS_ID\n"
                               "           END-EXEC.\n"),
                 "Sqlhost");
  EXPECT_EQ(
      method_body(java, "mainPara"),
      (Lines{
          "        // EXEC SQL: DECLARE",
          // Was "... DEPT = :WS-DEPT AND SHIFT = '10?'", and the OPEN bound nothing.
          "        String empCurSql = \"SELECT NAME FROM EMP WHERE DEPT = ? AND SHIFT = '10:30'\";",
          "        // Markers bound at OPEN: wsDept",
          "        // EXEC SQL: OPEN",
          "        PreparedStatement empCurStmt = connection.prepareStatement(empCurSql);",
          "        empCurStmt.setObject(1, wsDept);",
          "        ResultSet empCurRs = empCurStmt.executeQuery();",
          "        // EXEC SQL: FETCH",
          "        if (empCurRs.next()) {",
          "            wsName = empCurRs.getObject(1);",
          "        } else {",
          "            sqlCode = 100; // NOT FOUND",
          "        }",
          "        // EXEC SQL: UPDATE",
          // Was "... NOTE = 'AT 10?' WHERE ID = ?_A" binding ws and 30.
          "        PreparedStatement pstmt = connection.prepareStatement(\"UPDATE EMP SET NOTE = 'AT 10:30' WHERE "
          "ID = ?\");",
          "        pstmt.setObject(1, wsId);",
          "        int affectedRows = pstmt.executeUpdate();",
          "        pstmt.close();",
          "        System.exit(0);",
      }));
}

// A literal continued with "-" in the indicator column is one literal, also when
// its first part runs to column 72, in a VALUE clause and in a statement.
TEST(MeaningKept, ContinuedLiteralsAreOneLiteral) {
  const std::string open_literal = "       01  WS-PADDED PIC X(40) VALUE 'LEFT";
  const std::string data = ending_at_column_72("       01  WS-TITLE PIC X(40) VALUE", "'REPORT OF SALES BY DE") +
                           "\n"
                           "      -    'PARTMENT'.\n" +
                           open_literal +
                           "\n"
                           "      -    'RIGHT'.\n"
                           "       01  WS-LINE PIC X(60).\n";
  const std::string procedure = ending_at_column_72("           MOVE", "'TOTAL SALES OF THE DEPA") +
                                "\n"
                                "      -    'RTMENT' TO WS-LINE.\n"
                                "           DISPLAY WS-TITLE.\n";
  const std::string java = main_class("CONT.cbl", fixed_program("CONT", data, procedure), "Cont");
  // Was "REPORT OF SALES BY DE 'PARTMENT".
  EXPECT_TRUE(has_line(java, "    private String wsTitle = \"REPORT OF SALES BY DEPARTMENT\";")) << java;
  // A literal left open runs on to column 72, its blanks included.
  const std::string padded = "LEFT" + std::string(72 - open_literal.size(), ' ') + "RIGHT";
  EXPECT_TRUE(has_line(java, "    private String wsPadded = \"" + padded + "\";")) << java;
  // Was a TODO line.
  EXPECT_EQ(method_body(java, "mainPara"), (Lines{
                                               "        wsLine = \"TOTAL SALES OF THE DEPARTMENT\";",
                                               "        System.out.println(wsTitle);",
                                               "        System.exit(0);",
                                           }));
}

// A COPY statement that is not expanded warns and stays whole on a TODO line,
// with no copybook folder given as with a member that is missing; a PROCEDURE
// DIVISION header written over two lines still opens the procedure.
TEST(MeaningKept, UnexpandedCopyAndSplitProcedureHeader) {
  const std::string source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. COPYPROC.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01  WS-A PIC 9.\n"
      "       PROCEDURE\n"
      "       DIVISION.\n"
      "       MAIN-PARA.\n"
      "           MOVE 1 TO WS-A.\n"
      "           COPY CHECKS.\n"
      "           COPY FIXUPS\n"
      "               REPLACING ==:TAG:== BY ==WS-A==.\n"
      "           DISPLAY WS-A.\n"
      "           STOP RUN.\n";
  TempTree library;
  library.folder("copy");
  for (const Args& extra : {Args{}, Args{"-I", library.path("copy").string()}}) {
    const Converted converted = convert({{"COPYPROC.cbl", source}}, extra);
    const std::string what = extra.empty() ? "no folder" : "member missing";
    EXPECT_TRUE(has(converted.result.out,
                    "  Warning: Copybook not found: CHECKS\n"
                    "  Warning: Copybook not found: FIXUPS\n"))
        << what << converted.result.out;
    const std::string& java = converted.files.at("com/migrated/Copyproc.java");
    // Was no method at all; the two-line COPY kept only "REPLACING ==:TAG:== BY ==WS-A==".
    EXPECT_EQ(method_body(java, "mainPara"), (Lines{
                                                 "        wsA = 1;",
                                                 "        // TODO: COPY CHECKS",
                                                 "        // TODO: COPY FIXUPS REPLACING ==:TAG:== BY ==WS-A==",
                                                 "        System.out.println(wsA);",
                                                 "        System.exit(0);",
                                             }))
        << what;
  }
}

// Entries are read one by one wherever they stand, their clauses outside
// literals, and their usage and value words in any of their forms.
TEST(MeaningKept, DataDivisionEntries) {
  const std::string source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. DATADIV.\n"
      "       ENVIRONMENT DIVISION.\n"
      "       INPUT-OUTPUT SECTION.\n"
      "       FILE-CONTROL.\n"
      "           SELECT IN-FILE ASSIGN TO 'IN.DAT'\n"
      "               ORGANIZATION IS LINE SEQUENTIAL\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01  WS-A PIC 9. 01  WS-B PIC X(3).\n"
      "       01  WS-NOTE PIC X(30) VALUE 'ENVIRONMENT DIVISION MISSING'.\n"
      "       01  WS-AFTER PIC 9(3) VALUE 7.\n"
      "       01  WS-PACKED PIC 9(5) comp-3.\n"
      "       01  WS-LONG-PACKED PIC S9(5)V99 COMPUTATIONAL-3.\n"
      "       01  WS-DOUBLE BINARY-DOUBLE.\n"
      "       01  WS-QUOTE PIC X VALUE QUOTE.\n"
      "       01  WS-STARS PIC X(5) VALUE ALL '*'.\n"
      "       01  WS-ZERO PIC 9(3) VALUE 0 COMP-3.\n"
      "       01  WS-USAGE PIC X(6) VALUE 'BINARY'.\n"
      "       01  WS-WORD PIC X(4) VALUE 'ZERO'.\n"
      "       01  WS-BLANK PIC X(6) VALUE SPACES.\n"
      "       PROCEDURE DIVISION.\n"
      "       MAIN-PARA.\n"
      "           DISPLAY WS-A WS-B WS-AFTER.\n"
      "           STOP RUN.\n";
  const Converted converted = convert({{"DATADIV.cbl", source}});
  const std::string& java = converted.files.at("com/migrated/Datadiv.java");
  const char* fields[] = {
      // The second entry of a line was lost.
      "    private int wsA;",
      "    private String wsB;",
      // Entries after this literal were lost: it was taken for a division header.
      "    private String wsNote = \"ENVIRONMENT DIVISION MISSING\";",
      "    private int wsAfter = 7;",
      // Usage words in lower case, written out, or standing without USAGE.
      "    private BigDecimal wsPacked;",
      "    private BigDecimal wsLongPacked;",
      "    private long wsDouble;",
      "    private String wsQuote = \"\\\"\";",
      "    private String wsStars = \"*****\";",
      // Was new BigDecimal("0 COMP-3").
      "    private BigDecimal wsZero = new BigDecimal(\"0\");",
      // A usage word inside a literal is no usage.
      "    private String wsUsage = \"BINARY\";",
      // A quoted word is its text, never the figurative constant it spells (was "").
      "    private String wsWord = \"ZERO\";",
      "    private String wsBlank = \"\";",
      // The data division after a SELECT without its period was lost.
      "    private InFileHandler inFileHandler = new InFileHandler();",
  };
  for (const char* field : fields) EXPECT_TRUE(has_line(java, field)) << field << "\n" << java;
  EXPECT_EQ(method_body(java, "mainPara"), (Lines{
                                               "        System.out.println(wsA + wsB + wsAfter);",
                                               "        System.exit(0);",
                                           }));
}

// Option words without an argument change a CICS command; names given as data
// items are those items, never their names as strings.
TEST(MeaningKept, CicsOptionWords) {
  const std::string java =
      main_class("CICSOPT.cbl",
                 fixed_program("CICSOPT",
                               "       01  WS-LEN PIC S9(8) COMP.\n"
                               "       01  WS-RES PIC X(8).\n"
                               "       01  WS-PGM PIC X(8).\n"
                               "       01  WS-STAT PIC S9(8) COMP.\n"
                               "       01  WS-MSG PIC X(20).\n",
                               "           EXEC CICS SYNCPOINT ROLLBACK END-EXEC.\n"
                               "           EXEC CICS SET FILE('CUSTF') OPEN END-EXEC.\n"
                               "           EXEC CICS SEND MAP('MENU') MAPSET('MENUSET') ERASE END-EXEC.\n"
                               "           EXEC CICS SEND TEXT FROM(WS-MSG) END-EXEC.\n"
                               "           EXEC CICS SEND CONTROL ERASE END-EXEC.\n"
                               "           EXEC CICS GETMAIN SET(WS-PTR) LENGTH(WS-LEN) END-EXEC.\n"
                               "           EXEC CICS ENQ RESOURCE(WS-RES) END-EXEC.\n"
                               "           EXEC CICS INQUIRE PROGRAM(WS-PGM) STATUS(WS-STAT) END-EXEC.\n"),
                 "Cicsopt");
  EXPECT_EQ(method_body(java, "mainPara"),
            (Lines{
                "        // EXEC CICS SYNCPOINT",
                "        cicsTransaction.rollback();",  // was cicsTransaction.syncpoint();
                "        // EXEC CICS SET",
                "        // CICS SET - resource modification",
                "        cicsSystem.setResource(\"'CUSTF'\", params);",
                "        // TODO: OPEN",
                "        // EXEC CICS SEND",
                "        cicsTerminal.sendMap(\"'MENUSET'\", \"'MENU'\", data, \"ERASE\");",
                "        // EXEC CICS SEND",
                "        cicsTerminal.sendText(wsMsg);",  // was cicsTerminal.sendMap("mapset", "map", wsMsg);
                "        // EXEC CICS SEND",
                "        cicsTerminal.sendControl(\"ERASE\");",
                "        // EXEC CICS GETMAIN",
                "        byte[] wsPtr = new byte[wsLen];",  // was new byte[WS-LEN]
                "        // EXEC CICS ENQ",
                "        cicsQueue.enqueue(wsRes);",  // was cicsQueue.enqueue("WS-RES");
                "        // EXEC CICS INQUIRE",
                "        // CICS INQUIRE - resource status inquiry",
                "        wsStat = cicsSystem.inquire(wsPgm, \"STATUS\");",  // was inquire("WS-PGM", "STATUS")
                "        System.exit(0);",
            }));
}

// The GnuCOBOL routines store their results where the routine does, and keep
// the arguments the Java does not pass.
TEST(MeaningKept, GnuCobolRoutineResultsAndArguments) {
  const std::string java = main_class("ROUTINES.cbl",
                                      fixed_program("ROUTINES",
                                                    "       01  F1 PIC X(10).\n"
                                                    "       01  WS-KEY PIC X.\n"
                                                    "       01  WS-INFO PIC X(16).\n",
                                                    "           CALL 'CBL_TOUPPER' USING F1 BY VALUE 10.\n"
                                                    "           CALL 'CBL_TOLOWER' USING F1.\n"
                                                    "           CALL 'CBL_READ_KBD_CHAR' USING WS-KEY.\n"
                                                    "           CALL 'CBL_CHECK_FILE_EXIST' USING F1 WS-INFO.\n"
                                                    "           CALL 'CBL_OPEN_FILE' USING F1 WS-KEY WS-INFO.\n"),
                                      "Routines");
  EXPECT_EQ(method_body(java, "mainPara"),
            (Lines{
                "        // GnuCOBOL system routine: CBL_TOUPPER (Convert to uppercase)",
                "        f1 = f1.toUpperCase();",  // was f1.toUpperCase();
                "        // TODO: arguments left out: 10",
                "        // GnuCOBOL system routine: CBL_TOLOWER (Convert to lowercase)",
                "        f1 = f1.toLowerCase();",
                "        // GnuCOBOL system routine: CBL_READ_KBD_CHAR (Read keyboard char)",
                "        wsKey = System.in.read();",  // was System.in.read();
                "        // GnuCOBOL system routine: CBL_CHECK_FILE_EXIST (Check file exists)",
                "        returnCode = new java.io.File(f1).exists() ? 0 : 35;",
                "        // TODO: arguments left out: wsInfo",
                "        // GnuCOBOL system routine: CBL_OPEN_FILE (Open file)",
                "        new java.io.FileInputStream(f1);",
                "        // TODO: arguments left out: wsKey, wsInfo",  // were dropped silently
                "        System.exit(0);",
            }));
}

// A source laid out like free format, opening with a long block of "*>" comments
// in column 7 and running on past column 72 further down, is read as free
// format: its statements keep their words past the margin.
TEST(MeaningKept, CommentBlockInColumn7DoesNotMakeAFreeSourceFixed) {
  std::string source;
  for (int i = 0; i < 70; ++i) source += "      *>" + std::string(62, '-') + "\n";
  source +=
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. PRECOMP.\n"
      "       ENVIRONMENT DIVISION.\n"
      "       INPUT-OUTPUT SECTION.\n"
      "       FILE-CONTROL.\n"
      "           SELECT SOURCE-FILE ASSIGN TO 'SOURCE.COB'.\n"
      "           SELECT OUTPUT-FILE ASSIGN TO 'OUTPUT.COB'.\n"
      "       DATA DIVISION.\n"
      "       FILE SECTION.\n"
      "       FD  SOURCE-FILE.\n"
      "       01  SOURCE-REC PIC X(80).\n"
      "       FD  OUTPUT-FILE.\n"
      "       01  OUTPUT-REC PIC X(80).\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01  WS-EOF PIC X VALUE 'N'.\n"
      "       01  WS-ROW PIC X(80).\n"
      "       01  WS-COUNT PIC 9(4) VALUE 0.\n"
      "       PROCEDURE DIVISION.\n"
      "       MAIN-PARA.\n"
      "           OPEN INPUT SOURCE-FILE.\n"
      "           OPEN OUTPUT OUTPUT-FILE.\n"
      "           INITIALIZE WS-ROW WS-COUNT                                    WS-EOF\n"
      "           READ SOURCE-FILE INTO WS-ROW AT END MOVE 'Y' TO WS-EOF END-READ\n"
      "           IF WS-ROW(1:8) = 'EXEC SQL' OR WS-ROW(1:8) = 'END-EXEC' OR WS-EOF = 'Y'\n"
      "               ADD 1 TO WS-COUNT\n"
      "           END-IF\n"
      "           WRITE OUTPUT-REC FROM WS-ROW                                  END-WRITE\n"
      "           CLOSE SOURCE-FILE.\n"
      "           CLOSE OUTPUT-FILE.\n"
      "           STOP RUN.\n";
  const std::string java = main_class("PRECOMP.cob", source, "Precomp");
  // Read as fixed format, the READ ended in "END-RE" and took the IF, the WRITE
  // and a CLOSE into its AT END branch, the IF lost its last condition ("|| WS")
  // and the INITIALIZE its last item.
  const Lines body = method_body(java, "mainPara");
  const Lines read_then_rest = {
      "        String sourceFileRecord = sourceFileHandler.readRecord();",
      "        if (sourceFileRecord == null) {",
      "            // AT END processing",
      "            wsEof = \"Y\";",
      "        } else {",
      "            wsRow = sourceFileRecord;",
      "        }",
      "        if (wsRow.substring(1 - 1).substring(0, 8) = \"EXEC SQL\" || wsRow.substring(1 - 1).substring(0, 8) = "
      "\"END-EXEC\" || wsEof = \"Y\") {",
  };
  const auto read = std::search(body.begin(), body.end(), read_then_rest.begin(), read_then_rest.begin() + 7);
  ASSERT_NE(read, body.end()) << java;
  EXPECT_EQ(*(read + 7), read_then_rest[7]);
  EXPECT_TRUE(has_line(java, "        outputRec = wsRow;")) << java;
  EXPECT_TRUE(has_line(java, "        outputRecHandler.writeRecord(outputRec.toString());")) << java;
  const bool eof_initialized = std::any_of(
      body.begin(), body.end(), [](const std::string& line) { return has(line, "INITIALIZE") && has(line, "wsEof"); });
  EXPECT_TRUE(eof_initialized) << java;
  EXPECT_FALSE(has(java, "endRe")) << java;
}

}  // namespace
}  // namespace cobridge
