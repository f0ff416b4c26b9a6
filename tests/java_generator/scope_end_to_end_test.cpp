// Scopes as real programs write them, from COBOL source to Java statements: one
// small fixture per layout (tests/java_generator/scopes), each paragraph's
// statements rendered one level in under its name.
#include <gtest/gtest.h>

#include <string>

#include "cobol_parser/cobol_parser.hpp"
#include "statement_test_support.hpp"

namespace cobridge {
namespace {

// The path starts at the source folder, so the tests do not depend on the directory they run in.
// The result is one flat list for the whole program: a paragraph's name with a colon, then its
// statements, then the next paragraph. The name keeps its COBOL spelling, while calls to it use
// the Java one, as with NEXT-PARA and nextPara(). The tests compare the complete list, so a
// missing, extra, moved or wrongly indented line fails. The transformer is not involved here: what
// is checked is the statements, not the class around them.
Lines paragraphs_of(const std::string& fixture) {
  return testing::paragraph_bodies(
      CobolParser().parse_file(std::string(COBRIDGE_SOURCE_DIR) + "/tests/java_generator/scopes/" + fixture));
}

// Periods end IFs written without END-IF; ELSE MOVE, ELSE IF and NEXT SENTENCE
// keep their statements; several statements on a line stay apart.
TEST(ScopeEndToEnd, SentencesWithoutTerminators) {
  EXPECT_EQ(paragraphs_of("SENTENCES.cbl"), (Lines{
                                                "MAIN-PARA:",
                                                "    if (wsA > 1) {",
                                                "        wsText = \"ONE\";",
                                                "        wsCount += 1;",
                                                "    } else {",
                                                "        wsText = \"OTHER\";",
                                                "    }",
                                                "    if (wsA > 2) {",
                                                "        System.out.println(\"TWO\");",
                                                "    } else {",
                                                "        if (wsA > 3) {",
                                                "            System.out.println(\"THREE\");",
                                                "        } else {",
                                                "            System.out.println(\"MANY\" + wsA);",
                                                "        }",
                                                "    }",
                                                "    if (wsEmpty) {",
                                                "        // TODO: NEXT SENTENCE",
                                                "    } else {",
                                                "        wsText = wsB;",
                                                "    }",
                                                "    wsA = 1;",
                                                "    wsB = \"X\";",
                                                "    System.out.println(wsA + wsB);",
                                                "    nextPara();",
                                                "    System.exit(0);",
                                                "NEXT-PARA:",
                                                "    if (wsCount > 5) {",
                                                "        System.out.println(\"MORE THAN FIVE\");",
                                                "        if (wsCount > 9) {",
                                                "            wsCount = 9;",
                                                "        }",
                                                "    }",
                                                "    wsCount -= 1;",
                                            }));
}

// AT END without END-READ ends at the period; INTO, FROM and the INVALID KEY
// branches of READ, WRITE, REWRITE and DELETE all reach the Java; each file
// opens in its own mode; the record read twice is declared once.
TEST(ScopeEndToEnd, FileVerbsAndTheirPhrases) {
  // AT END becomes a null test on the record just read, and INTO becomes a copy in the branch
  // where a record exists. That copy must come before checkMaster(), which takes its key from
  // wsLine. WRITE FROM likewise fills msRec before the record is written. The INVALID KEY block of
  // the WRITE sits inside that of the READ, while the one after DELETE is back at paragraph level,
  // which shows that each phrase stays with its own verb. CHECK-MASTER reads its file once, so
  // there the declaration shares the line with the read instead of moving to the top.
  EXPECT_EQ(paragraphs_of("FILES.cbl"), (Lines{
                                            "MAIN-PARA:",
                                            "    String inFileRecord;",
                                            "    inFileHandler.open(\"INPUT\");",
                                            "    masterFileHandler.open(\"I-O\");",
                                            "    inFileRecord = inFileHandler.readRecord();",
                                            "    if (inFileRecord == null) {",
                                            "        // AT END processing",
                                            "        wsEof = \"Y\";",
                                            "    }",
                                            "    while (!(endOfInput)) {",
                                            "        wsCount += 1;",
                                            "        inFileRecord = inFileHandler.readRecord();",
                                            "        if (inFileRecord == null) {",
                                            "            // AT END processing",
                                            "            wsEof = \"Y\";",
                                            "        } else {",
                                            "            wsLine = inFileRecord;",
                                            "            checkMaster();",
                                            "        }",
                                            "    }",
                                            "    inFileHandler.close();",
                                            "    masterFileHandler.close();",
                                            "    System.exit(0);",
                                            "CHECK-MASTER:",
                                            "    msKey = wsLine;",
                                            "    // TODO: KEY IS MS-KEY",
                                            "    String masterFileRecord = masterFileHandler.readRecord();",
                                            "    // TODO: INVALID KEY",
                                            "    {",
                                            "        System.out.println(\"NEW \" + msKey);",
                                            "        msRec = wsLine;",
                                            "        msRecHandler.writeRecord(msRec.toString());",
                                            "        // TODO: INVALID KEY",
                                            "        {",
                                            "            wsStatus = \"W\";",
                                            "        }",
                                            "    }",
                                            "    // TODO: NOT INVALID KEY",
                                            "    {",
                                            "        // TODO: REWRITE MS-REC FROM WS-LINE",
                                            "    }",
                                            "    // TODO: DELETE MASTER-FILE RECORD",
                                            "    // TODO: INVALID KEY",
                                            "    {",
                                            "        wsStatus = \"D\";",
                                            "    }",
                                        }));
}

// A statement on the WHEN line belongs to that WHEN; an EVALUATE nests in a
// WHEN branch; stacked WHENs share one branch; OTHER alone still gives an if.
TEST(ScopeEndToEnd, EvaluateBranches) {
  // Plain values give a switch, while comparisons need an if chain, where stacked WHENs are joined
  // with || instead of sharing case labels. Order decides the size: 150 is BIG although it also
  // exceeds 10, 50 is MID by the first test, 7 is MID by the second, and 5 is SMALL. The DISPLAY
  // of wsSize must follow the whole inner chain yet stay in case 2, so the inner END-EVALUATE may
  // close only the inner statement. Each case ends in break because Java would otherwise run on:
  // code 1 would set the text and then go through case 2 as well.
  EXPECT_EQ(paragraphs_of("EVALUATES.cbl"), (Lines{
                                                "MAIN-PARA:",
                                                "    switch (wsCode) {",
                                                "        case 1:",
                                                "            wsText = \"A\";",
                                                "            break;",
                                                "        case 2:",
                                                "            if (wsAmt > 100) {",
                                                "                wsSize = \"BIG\";",
                                                "            } else if ((wsAmt > 10) || (wsAmt > 5)) {",
                                                "                wsSize = \"MID\";",
                                                "            } else {",
                                                "                wsSize = \"SMALL\";",
                                                "            }",
                                                "            System.out.println(wsSize);",
                                                "            break;",
                                                "        default:",
                                                "            System.out.println(\"CODE \" + wsCode);",
                                                "            break;",
                                                "    }",
                                                "    if (true) {",
                                                "        wsText = \"\";",
                                                "    }",
                                                "    return;",
                                            }));
}

// Each in-line PERFORM is a loop around its own statements; nested counted
// loops count with counters of their own; EXIT PERFORM leaves the loop, by
// label from inside a switch or a plain block, and CYCLE continues it.
TEST(ScopeEndToEnd, InlineLoops) {
  // UNTIL states when to stop, so Java tests its negation: wsI runs from 1 to 10, and with five
  // inner passes each the first loop adds 5 * 55 = 275 to wsTotal. The do-while form runs its body
  // before the first test. Nested TIMES loops need different counters, or the inner one would hide
  // the outer. A plain break inside a switch leaves only the switch, and Java allows none in a
  // bare block, so both use a label; an if needs none, as the last loop shows. Leaving the
  // labelled block when wsN is below 1 also skips the division by it.
  EXPECT_EQ(paragraphs_of("LOOPS.cbl"), (Lines{
                                            "MAIN-PARA:",
                                            "    for (wsI = 1; !(wsI > 10); wsI += 1) {",
                                            "        for (wsJ = 1; !(wsJ > 5); wsJ += 1) {",
                                            "            wsTotal += wsI;",
                                            "        }",
                                            "    }",
                                            "    do {",
                                            "        readNext();",
                                            "    } while (!(done));",
                                            "    for (int times1 = 0; times1 < 3; times1++) {",
                                            "        for (int times2 = 0; times2 < wsN; times2++) {",
                                            "            wsCount += 1;",
                                            "        }",
                                            "        for (int i = 0; i < 2; i++) {",
                                            "            printLine();",
                                            "        }",
                                            "    }",
                                            "    loop1: while (!(done)) {",
                                            "        readNext();",
                                            "        if (skipEntry) {",
                                            "            continue;",
                                            "        }",
                                            "        switch (wsCode) {",
                                            "            case 9:",
                                            "                break loop1;",
                                            "                break;",
                                            "        }",
                                            "        wsTotal += wsCode;",
                                            "    }",
                                            "    loop1: {",
                                            "        wsCount = 0;",
                                            "        if (wsN < 1) {",
                                            "            break loop1;",
                                            "        }",
                                            "        wsCount = wsTotal / wsN;",
                                            "    }",
                                            "    for (wsI = 1; !(wsI > wsN); wsI += 1) {",
                                            "        if (wsTotal > 1000) {",
                                            "            break;",
                                            "        }",
                                            "        System.out.println(wsI);",
                                            "    }",
                                            "    System.exit(0);",
                                            "READ-NEXT:",
                                            "    wsDone = \"Y\";",
                                            "PRINT-LINE:",
                                            "    System.out.println(wsCount);",
                                        }));
}

// SEARCH keeps its text, then tests its WHEN conditions in turn; AT END follows.
TEST(ScopeEndToEnd, SearchBranches) {
  EXPECT_EQ(paragraphs_of("SEARCHES.cbl"), (Lines{
                                               "MAIN-PARA:",
                                               "    wsIdx = 1;",
                                               "    // TODO: SEARCH WS-ENTRY VARYING WS-IDX",
                                               "    if (keyMatches) {",
                                               "        wsFound = \"Y\";",
                                               "    } else if (keyEmpty) {",
                                               "        // TODO: NEXT SENTENCE",
                                               "    }",
                                               "    // TODO: AT END",
                                               "    {",
                                               "        wsFound = \"N\";",
                                               "    }",
                                               "    // TODO: SEARCH ALL WS-ENTRY",
                                               "    if (keyMatches) {",
                                               "        wsResult = wsWanted;",
                                               "    }",
                                               "    return;",
                                           }));
}

// ON SIZE ERROR, ON EXCEPTION and ON OVERFLOW have no Java test: each is a TODO
// line with its words and a block with its statements, after the statement.
TEST(ScopeEndToEnd, ConditionalPhrases) {
  EXPECT_EQ(paragraphs_of("PHRASES.cbl"),
            (Lines{
                "MAIN-PARA:",
                "    wsB += wsA;",
                "    // TODO: ON SIZE ERROR",
                "    {",
                "        wsStatus = \"E\";",
                "    }",
                "    wsC = wsA * wsB;",
                "    // TODO: ON SIZE ERROR",
                "    {",
                "        System.out.println(\"TOO BIG \" + wsC);",
                "    }",
                "    // TODO: NOT ON SIZE ERROR",
                "    {",
                "        showC();",
                "    }",
                "    wsC = wsB / wsA;",
                "    wsR = wsB % wsA;",
                "    // TODO: SIZE ERROR",
                "    {",
                "        wsC = 0;",
                "    }",
                "    // CALL to external program: SUBPROG",
                "    Subprog subprogInstance = new Subprog();",
                "    wsRc = subprogInstance.execute(wsA, wsB);",
                "    // TODO: ON EXCEPTION",
                "    {",
                "        System.out.println(\"NO SUBPROG\");",
                "    }",
                "    // STRING concatenation",
                "    StringBuilder sb = new StringBuilder();",
                "    sb.append(String.valueOf(wsFirst).split(java.util.regex.Pattern.quote(\" \"), 2)[0]);",
                "    sb.append(\" \");",
                "    sb.append(String.valueOf(wsLast).split(java.util.regex.Pattern.quote(\"  \"), 2)[0]);",
                "    wsName = sb.toString();",
                "    // TODO: ON OVERFLOW",
                "    {",
                "        wsTrunc = \"Y\";",
                "    }",
                "    System.exit(wsRc);",
                "SHOW-C:",
                "    System.out.println(wsC);",
            }));
}

// RESP and other options no template reads stay on a TODO line; COMMAREA goes
// with XCTL and RETURN.
TEST(ScopeEndToEnd, CicsRespAndCommarea) {
  // Literals keep their COBOL quotes inside the Java string, so the file name is passed as 'CUSTF'
  // with the apostrophes, while data names such as custKey become plain variables. An unread
  // option is noted directly after the call it belongs to: RESP after the READ, LENGTH after the
  // RETURN. XCTL does not come back to the program, so its branch ends with return; without it the
  // code would go on to returnToTransaction as well. With wsResp at 0 the branch is skipped and
  // only the final RETURN runs. Both calls take wsComm as their second argument.
  EXPECT_EQ(paragraphs_of("CICSRESP.cbl"), (Lines{
                                               "MAIN-PARA:",
                                               "    // EXEC CICS READ",
                                               "    custRec = cicsFile.read(\"'CUSTF'\", custKey);",
                                               "    // TODO: RESP(WS-RESP) RESP2(WS-RESP2)",
                                               "    if (wsResp > 0) {",
                                               "        // EXEC CICS XCTL",
                                               "        cicsProgram.transferControl(\"'ERRPGM'\", wsComm);",
                                               "        return;",
                                               "    }",
                                               "    // EXEC CICS RETURN",
                                               "    cicsProgram.returnToTransaction(\"'CINQ'\", wsComm);",
                                               "    // TODO: LENGTH(100)",
                                           }));
}

}  // namespace
}  // namespace cobridge
