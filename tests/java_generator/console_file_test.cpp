#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "statement_test_support.hpp"

namespace cobridge {
namespace {

using testing::translate;
using T = StatementType;

TEST(ConsoleFileStatements, Translations) {
  // COBOL counts positions from 1 and Java from 0, which accounts for the subtractions: WS-X(2:3)
  // skips 2 - 1 characters and then takes 3, and WS-TAB(WS-I) reads element wsI - 1. The
  // hexadecimal literal X'0A' is the character 10, written in octal as \012. A name that starts
  // with a digit gets a leading underscore, since a Java name cannot start with one. Handler names
  // come from the name in the statement, so WRITE OUT-REC uses outRecHandler, after the record.
  const std::vector<testing::StatementCase> cases = {
      {T::DISPLAY, "DISPLAY 'Input: ' WS-PATH", {"System.out.println(\"Input: \" + wsPath);"}},
      {T::DISPLAY, "DISPLAY SPACES", {"System.out.println(\"\");"}},
      {T::DISPLAY, "DISPLAY 'A', WS-B", {"System.out.println(\"A\" + wsB);"}},
      {T::DISPLAY,
       "DISPLAY 'C:\\TMP' X'0A' WS-X(2:3)",
       {"System.out.println(\"C:\\\\TMP\" + \"\\012\" + wsX.substring(2 - 1).substring(0, 3));"}},
      {T::DISPLAY,
       "DISPLAY 'AT ' FUNCTION TRIM(WS-MSG (WS-I), TRAILING)",
       {"System.out.println(\"AT \" + CobolFunctions.trim(wsMsg (wsI), trailing));"}},
      {T::DISPLAY, "DISPLAY 'A' CORRESPONDING", {"System.out.println(\"A\" + corresponding);"}},
      {T::DISPLAY, "DISPLAY 'A' 1ST-X", {"System.out.println(\"A\" + _1stX);"}},
      {T::DISPLAY, "DISPLAY WS-A WITH NO ADVANCING", {"System.out.print(wsA);"}},
      {T::DISPLAY, "DISPLAY \"IT\"\"S\"", {"System.out.println(\"IT\\\"S\");"}},
      {T::DISPLAY, "DISPLAY \"\"\"\"", {"System.out.println(\"\\\"\");"}},
      {T::DISPLAY, "DISPLAY 'A' '''' 'B'", {"System.out.println(\"A\" + \"'\" + \"B\");"}},
      {T::DISPLAY, "DISPLAY 'X' UPON CONSOLE", {"System.out.println(\"X\");"}},
      {T::DISPLAY, "DISPLAY CUST-NAME OF CUST-REC", {"System.out.println(custRec.custName);"}},
      {T::DISPLAY, "DISPLAY WS-TAB(WS-I)", {"System.out.println(wsTab.get(wsI - 1));"}},
      {T::DISPLAY, "DISPLAY", {"// TODO: DISPLAY"}},
      {T::ACCEPT, "ACCEPT WS-NAME", {"wsName = scanner.nextLine();"}},
      // A source other than the console has no such form; it is kept.
      {T::ACCEPT, "ACCEPT WS-DATE FROM DATE", {"// TODO: FROM DATE", "wsDate = scanner.nextLine();"}},
      {T::ACCEPT, "ACCEPT", {"// TODO: ACCEPT"}},
      {T::OPEN, "OPEN INPUT IN-FILE", {"inFileHandler.open(\"INPUT\");"}},
      {T::OPEN, "open i-o MASTER-FILE", {"masterFileHandler.open(\"I-O\");"}},
      {T::OPEN,
       "OPEN EXTEND LOG-FILE AUDIT-FILE",
       {"logFileHandler.open(\"EXTEND\");", "auditFileHandler.open(\"EXTEND\");"}},
      {T::OPEN, "OPEN INPUT A OUTPUT B", {"aHandler.open(\"INPUT\");", "bHandler.open(\"OUTPUT\");"}},
      {T::OPEN, "OPEN IN-FILE", {"// TODO: OPEN IN-FILE"}},
      {T::OPEN, "OPEN OUTPUT", {"// TODO: OPEN OUTPUT"}},
      {T::CLOSE, "CLOSE IN-FILE OUT-FILE", {"inFileHandler.close();", "outFileHandler.close();"}},
      {T::CLOSE, "CLOSE F WITH LOCK", {"fHandler.close();", "// TODO: WITH LOCK"}},
      {T::CLOSE, "CLOSE A-FILE, 2ND-FILE", {"aFileHandler.close();", "_2ndFileHandler.close();"}},
      {T::CLOSE, "CLOSE", {"// TODO: CLOSE"}},
      {T::READ, "READ IN-FILE", {"String inFileRecord = inFileHandler.readRecord();"}},
      {T::READ, "READ IN-FILE NEXT RECORD", {"String inFileRecord = inFileHandler.readRecord();"}},
      // INTO copies a record that was read; KEY IS and lock phrases have no Java form.
      {T::READ,
       "READ F INTO WS-REC KEY IS WS-KEY",
       {"// TODO: KEY IS WS-KEY", "String fRecord = fHandler.readRecord();", "if (fRecord != null) {",
        "    wsRec = fRecord;", "}"}},
      {T::READ, "READ", {"// TODO: READ"}},
      {T::WRITE, "WRITE OUT-REC", {"outRecHandler.writeRecord(outRec.toString());"}},
      // FROM moves the item to the record first; ADVANCING has no Java form.
      {T::WRITE,
       "WRITE OUT-REC FROM WS-LINE AFTER ADVANCING 1",
       {"outRec = wsLine;", "// TODO: AFTER ADVANCING 1", "outRecHandler.writeRecord(outRec.toString());"}},
      {T::WRITE,
       "WRITE OUT-REC FROM WS-HEADER",
       {"outRec = wsHeader;", "outRecHandler.writeRecord(outRec.toString());"}},
      {T::WRITE,
       "WRITE OUT-REC BEFORE ADVANCING PAGE",
       {"// TODO: BEFORE ADVANCING PAGE", "outRecHandler.writeRecord(outRec.toString());"}},
      {T::WRITE, "WRITE", {"// TODO: WRITE"}},
      {T::READ, "READ 1ST-FILE", {"String _1stFileRecord = _1stFileHandler.readRecord();"}},
      {T::WRITE, "WRITE 9-REC", {"_9RecHandler.writeRecord(_9Rec.toString());"}},
      {T::ACCEPT, "ACCEPT 9-X", {"_9X = scanner.nextLine();"}},
  };
  // The COBOL text is printed on failure because the loop gives every case the same line number.
  for (const auto& c : cases) EXPECT_EQ(translate(c.type, c.cobol), c.java) << c.cobol;
}

// READ's AT END branch runs when no record was left, NOT AT END otherwise.
TEST(ConsoleFileStatements, ReadBranches) {
  // On a READ, else_children holds the AT END branch and children the NOT AT END branch. The end
  // of the file shows as a null record, so AT END becomes the first branch of the if, and the
  // record must be read before the test.
  Statement both(T::READ, "READ F");
  both.else_children.push_back(Statement(T::MOVE, "MOVE 'Y' TO WS-EOF"));
  both.children.push_back(Statement(T::ADD, "ADD 1 TO N"));
  EXPECT_EQ(translate(both, 1), (Lines{"    String fRecord = fHandler.readRecord();", "    if (fRecord == null) {",
                                       "        // AT END processing", "        wsEof = \"Y\";", "    } else {",
                                       "        n += 1;", "    }"}));
  // With AT END alone no else is written. The CONTINUE becomes a comment line, so the branch still
  // shows that it was there.
  Statement at_end(T::READ, "READ F");
  at_end.else_children.push_back(Statement(T::CONTINUE, "CONTINUE"));
  EXPECT_EQ(translate(at_end), (Lines{"String fRecord = fHandler.readRecord();", "if (fRecord == null) {",
                                      "    // AT END processing", "    // CONTINUE", "}"}));
  // With NOT AT END alone the test is turned round to != null, which avoids an empty first branch.
  Statement not_at_end(T::READ, "READ F");
  not_at_end.children.push_back(Statement(T::ADD, "ADD 1 TO N"));
  EXPECT_EQ(translate(not_at_end),
            (Lines{"String fRecord = fHandler.readRecord();", "if (fRecord != null) {", "    n += 1;", "}"}));
  // A READ whose shape fits no pattern still keeps its branches.
  Statement bare(T::READ, "READ");
  bare.else_children.push_back(Statement(T::CONTINUE, "CONTINUE"));
  EXPECT_EQ(translate(bare), (Lines{"// TODO: READ", "{", "    // CONTINUE", "}"}));
}

TEST(ConsoleFileEndToEnd, FileLoopFromSource) {
  // The source is in fixed format: seven spaces put headers and paragraph names in column 8, and
  // eleven or more put statements in column 12 or beyond.
  const std::string source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. COPYFILE.\n"
      "       PROCEDURE DIVISION.\n"
      "       MAIN-PARA.\n"
      "           OPEN INPUT IN-FILE OUTPUT OUT-FILE.\n"
      "           READ IN-FILE\n"
      "               AT END MOVE 'Y' TO WS-EOF\n"
      "               NOT AT END ADD 1 TO WS-COUNT\n"
      "           END-READ.\n"
      "           DISPLAY 'Records: ' WS-COUNT.\n"
      "           ACCEPT WS-ANSWER.\n"
      "           WRITE OUT-REC.\n"
      "           CLOSE IN-FILE OUT-FILE.\n";
  const CobolProgram program = CobolParser().parse_string(source);
  // The next check indexes the first paragraph, so a wrong count has to stop the test here.
  ASSERT_EQ(program.paragraphs.size(), 1u);
  // The single OPEN names two modes and gives one call for each file, in source order. The READ
  // shows that the parser puts AT END and NOT AT END into the branches that the test above fills
  // by hand. The depth of 2 accounts for the eight spaces in front.
  EXPECT_EQ(testing::translate_all(program.paragraphs[0].statements, 2),
            (Lines{
                "        inFileHandler.open(\"INPUT\");",
                "        outFileHandler.open(\"OUTPUT\");",
                "        String inFileRecord = inFileHandler.readRecord();",
                "        if (inFileRecord == null) {",
                "            // AT END processing",
                "            wsEof = \"Y\";",
                "        } else {",
                "            wsCount += 1;",
                "        }",
                "        System.out.println(\"Records: \" + wsCount);",
                "        wsAnswer = scanner.nextLine();",
                "        outRecHandler.writeRecord(outRec.toString());",
                "        inFileHandler.close();",
                "        outFileHandler.close();",
            }));
}

}  // namespace
}  // namespace cobridge
