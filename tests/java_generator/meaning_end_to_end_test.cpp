// Translations that say what the COBOL says, from COBOL source to Java: one
// small fixture per kind of statement (tests/java_generator/meaning) whose
// words once changed their meaning on the way. Each test also names the lines
// the old reading gave, so that none of them comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cobol_parser/cobol_parser.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "statement_test_support.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

std::string fixture_path(const std::string& fixture) {
  return std::string(COBRIDGE_SOURCE_DIR) + "/tests/java_generator/meaning/" + fixture;
}

Lines paragraphs_of(const std::string& fixture) {
  return testing::paragraph_bodies(CobolParser().parse_file(fixture_path(fixture)));
}

// The main class as written to its file.
std::string main_class_of(const std::string& fixture) {
  const CobolProgram program = CobolParser().parse_file(fixture_path(fixture));
  const JavaProject project = OopTransformer().transform(program);
  return JavaCodeGenerator().generate_class(*project.main_class);
}

// None of the lines, blanks around them aside, is one of `wrong`.
void expect_none_of(const Lines& lines, const Lines& wrong) {
  for (const std::string& line : lines) {
    const std::string_view trimmed = text::trim(line);
    for (const std::string& w : wrong) EXPECT_NE(trimmed, w) << "the old reading is back";
  }
}

}  // namespace

// ROUNDED belongs to the receiver before it: it is noted on that receiver's
// line and never receives a value of its own.
TEST(MeaningEndToEnd, RoundedBelongsToItsReceiver) {
  const Lines java = paragraphs_of("ROUNDED.cbl");
  EXPECT_EQ(java, (Lines{
                      "MAIN-PARA:",
                      "    wsC = wsB + wsA; // ROUNDED",
                      "    wsA *= 2; // ROUNDED",
                      "    wsA -= 1; // ROUNDED",
                      "    wsB -= 1;",
                      "    wsC = wsA + wsB; // ROUNDED",
                      "    wsQ = wsA / 3;",
                      "    wsR = wsA / 3; // ROUNDED",
                      "    wsQ = wsB / wsA; // ROUNDED",
                      "    wsR = wsB % wsA;",
                      "    return;",
                  }));
  expect_none_of(
      java, {"rounded = wsB + wsA;", "rounded *= 2;", "rounded -= 1;", "// TODO: COMPUTE WS-C ROUNDED = WS-A + WS-B"});
}

// A qualified name is one reference as receiver, source, in a condition and
// in a DISPLAY, with every qualifier (A OF B OF C is c.b.a).
TEST(MeaningEndToEnd, QualifiedNamesAreOneReference) {
  const Lines java = paragraphs_of("QUALIFIED.cbl");
  EXPECT_EQ(java, (Lines{
                      "MAIN-PARA:",
                      "    custRec.custName = wsA;",
                      "    wsA = custRec.custAddr.city;",
                      "    custRec.custName = custAddr.city;",
                      "    wsA = custAddr.city;",
                      "    totals.cnt += 1;",
                      "    if (totals.cnt > 10 && custRec.custAddr.city = \"\") {",
                      "        System.out.println(custRec.custName + \" \" + totals.cnt);",
                      "    }",
                      "    return;",
                  }));
  expect_none_of(java, {"custName = wsA;", "of = wsA;", "custRec = wsA;",
                        "System.out.println(custName + of + custRec + \" \" + cnt + in + totals);"});
}

// Short names, names in conditions and COMPUTE, and figurative constants take
// the one Java form they have in a MOVE.
TEST(MeaningEndToEnd, OneNameOneJavaName) {
  const Lines java = paragraphs_of("NAMES.cbl");
  EXPECT_EQ(java, (Lines{
                      "MAIN-PARA:",
                      "    for (i = 1; !(i > 3); i += 1) {",
                      "        total2 += i;",
                      "    }",
                      "    total2 = qty * 2 + 0;",
                      "    total2 = Math.pow(qty, 2) - 1.5E-3;",
                      "    x = 0x00;",
                      "    if (x = 0x00 || x = 0xFF) {",
                      "        qty = 0;",
                      "    }",
                      "    if (qty = 0 && total2 != qty) {",
                      "        // CONTINUE",
                      "    }",
                      "    return;",
                  }));
  expect_none_of(java,
                 {"for (i = 1; !(I > 3); i += 1) {", "total2 = QTY * 2 + ZERO;", "total2 = Math.pow(QTY, 2) - 1.5E-3;",
                  "if (x = lowValues || x = highValues) {", "if (QTY = 0 && TOTAL2 != QTY) {"});
}

// Every class and sign test, with and without IS and NOT.
TEST(MeaningEndToEnd, ClassAndSignTests) {
  const Lines java = paragraphs_of("CLASSES.cbl");
  Lines conditions;
  for (const std::string& line : java) {
    if (line.rfind("    if (", 0) == 0) conditions.push_back(line.substr(8, line.size() - 11));
  }
  EXPECT_EQ(conditions, (Lines{
                            "wsAmt != null",  // IS NUMERIC
                            "wsAmt != null",  // NUMERIC
                            "wsAmt == null",  // IS NOT NUMERIC
                            "wsAmt == null",  // NOT NUMERIC
                            "wsTxt != null",  // IS ALPHABETIC
                            "wsTxt == null",  // IS NOT ALPHABETIC
                            "wsTxt == null",  // NOT ALPHABETIC-UPPER
                            "wsAmt > 0",      // IS POSITIVE
                            "wsAmt <= 0",     // NOT POSITIVE
                            "wsAmt >= 0",     // IS NOT NEGATIVE
                            "wsAmt < 0",      // NEGATIVE
                            "wsAmt == 0",     // IS ZERO
                            "wsAmt == 0",     // ZERO
                            "wsAmt != 0",     // IS NOT ZERO
                        }));
  expect_none_of(java, {"if (wsAmt != numeric) {", "if (wsTxt != alphabetic) {", "if (true) {"});
}

// WITH NO ADVANCING, UPON and FUNCTION are phrases and calls, not items.
TEST(MeaningEndToEnd, DisplayPhrasesAndCalls) {
  const Lines java = paragraphs_of("DISPLAYS.cbl");
  EXPECT_EQ(java, (Lines{
                      "MAIN-PARA:",
                      "    System.out.print(\"A: \" + wsA);",
                      "    System.out.print(\"B\");",
                      "    System.out.println(wsA);",
                      "    System.err.println(\"FAILED\");",
                      "    // TODO: UPON PRINTER-OUT",
                      "    System.out.println(\"PAGE\");",
                      "    // TODO: DISPLAY 'HOME' UPON ENVIRONMENT-NAME",
                      "    System.out.println(CobolFunctions.trim(wsA) + \" \" + CobolFunctions.upperCase(wsB));",
                      "    System.out.print(CobolFunctions.currentDate());",
                      "    return;",
                  }));
  expect_none_of(
      java, {"System.out.println(\"A: \" + wsA + with + no + advancing);", "System.out.println(wsA + upon + console);",
             "System.out.println(function + trim.get(wsA - 1) + \" \" + function + upperCase.get(wsB - 1));"});
}

// Stacked WHENs share one body; an EVALUATE of a text compares by value.
TEST(MeaningEndToEnd, EvaluateStackedWhensAndTextSubjects) {
  const Lines java = paragraphs_of("EVALUATES.cbl");
  EXPECT_EQ(java, (Lines{
                      "MAIN-PARA:",
                      "    switch (wsN) {",
                      "        case 1:",
                      "        case 2:",
                      "            System.out.println(\"LOW\");",
                      "            break;",
                      "        case 3:",
                      "            System.out.println(\"MID\");",
                      "            break;",
                      "        default:",
                      "            System.out.println(\"HIGH\");",
                      "            break;",
                      "    }",
                      "    if (wsCode.compareTo(\"A\") >= 0 && wsCode.compareTo(\"C\") <= 0) {",
                      "        wsN = 1;",
                      "    } else if ((wsCode.equals(\"X\")) || (wsCode.equals(\"Y\"))) {",
                      "        wsN = 2;",
                      "    } else if (!(wsCode.equals(\"\"))) {",
                      "        wsN = 3;",
                      "    } else {",
                      "        wsN = 0;",
                      "    }",
                      "    return;",
                  }));
  expect_none_of(java, {"if (wsCode >= \"A\" && wsCode <= \"C\") {", "} else if (wsCode == \"X\") {",
                        "} else if (!(wsCode == \"\")) {"});
}

// Each file opens in the mode before it; WITH LOCK names no file; INITIALIZE
// with REPLACING is kept whole.
TEST(MeaningEndToEnd, FileModesAndPhrases) {
  const Lines java = paragraphs_of("FILEPHRASES.cbl");
  EXPECT_EQ(java, (Lines{
                      "MAIN-PARA:",
                      "    inFileHandler.open(\"INPUT\");",
                      "    outFileHandler.open(\"OUTPUT\");",
                      "    logFileHandler.open(\"EXTEND\");",
                      "    // TODO: INITIALIZE WS-REC REPLACING NUMERIC DATA BY ZERO",
                      "    wsRec = new WsRec(); // INITIALIZE",
                      "    inFileHandler.close();",
                      "    outFileHandler.close();",
                      "    // TODO: WITH LOCK",
                      "    logFileHandler.close();",
                      "    return;",
                  }));
  expect_none_of(java, {"outputHandler.open(\"INPUT\");", "outFileHandler.open(\"INPUT\");", "withHandler.close();",
                        "lockHandler.close();", "numeric = new Numeric(); // INITIALIZE"});
}

// A method declares each local once, however many statements need it; a
// section's own statements make a method named after the section.
TEST(MeaningEndToEnd, LocalsDeclaredOncePerMethod) {
  const Lines java = paragraphs_of("DUPLICATES.cbl");
  EXPECT_EQ(java, (Lines{
                      "MAIN-LOGIC:",
                      "    readAll();",
                      "    System.exit(0);",
                      "READ-ALL:",
                      "    String inFileRecord;",
                      "    StringBuilder sb;",
                      "    PreparedStatement pstmt;",
                      "    ResultSet rs;",
                      "    inFileRecord = inFileHandler.readRecord();",
                      "    if (inFileRecord == null) {",
                      "        // AT END processing",
                      "        wsEof = \"Y\";",
                      "    }",
                      "    if (wsEof != \"Y\") {",
                      "        inFileRecord = inFileHandler.readRecord();",
                      "        if (inFileRecord != null) {",
                      "            wsA = inFileRecord;",
                      "        }",
                      "    }",
                      "    // STRING concatenation",
                      "    sb = new StringBuilder();",
                      "    sb.append(wsA);",
                      "    wsOut = sb.toString();",
                      "    // STRING concatenation",
                      "    sb = new StringBuilder();",
                      "    sb.append(wsB);",
                      "    wsOut = sb.toString();",
                      "    // EXEC SQL: SELECT",
                      "    pstmt = connection.prepareStatement(\"SELECT NAME FROM CUST WHERE ID = ?\");",
                      "    pstmt.setObject(1, wsB);",
                      "    rs = pstmt.executeQuery();",
                      "    if (rs.next()) {",
                      "        wsA = rs.getObject(1);",
                      "    }",
                      "    rs.close();",
                      "    pstmt.close();",
                      "    // EXEC SQL: SELECT",
                      "    pstmt = connection.prepareStatement(\"SELECT CITY FROM CUST WHERE ID = ?\");",
                      "    pstmt.setObject(1, wsA);",
                      "    rs = pstmt.executeQuery();",
                      "    if (rs.next()) {",
                      "        wsB = rs.getObject(1);",
                      "    }",
                      "    rs.close();",
                      "    pstmt.close();",
                  }));
  expect_none_of(java, {"String inFileRecord = inFileHandler.readRecord();", "StringBuilder sb = new StringBuilder();",
                        "ResultSet rs = pstmt.executeQuery();"});
  const std::string main_class = main_class_of("DUPLICATES.cbl");
  EXPECT_NE(main_class.find("public void mainLogic() {"), std::string::npos);
  EXPECT_NE(main_class.find("public void readAll() {"), std::string::npos);
  EXPECT_EQ(main_class.find("public void main() {"), std::string::npos);
}

// The program starts at its first paragraph after END DECLARATIVES; GO TO
// with a run of blanks is GO TO.
TEST(MeaningEndToEnd, DeclarativesAndBlankRuns) {
  const std::string main_class = main_class_of("DECLARATIVES.cbl");
  EXPECT_NE(main_class.find("        program.startUp();\n"), std::string::npos);
  EXPECT_EQ(main_class.find("program.declaratives();"), std::string::npos);
  EXPECT_EQ(main_class.find("public void declaratives()"), std::string::npos);
  EXPECT_NE(main_class.find("public void inErrorPara() {"), std::string::npos);
  const Lines java = paragraphs_of("DECLARATIVES.cbl");
  const auto start_up = std::find(java.begin(), java.end(), "START-UP:");
  ASSERT_NE(start_up, java.end());
  EXPECT_EQ(Lines(start_up, java.end()), (Lines{
                                             "START-UP:",
                                             "    inFileHandler.open(\"INPUT\");",
                                             "    // GO TO FINISH - requires manual refactoring",
                                             "    finish();",
                                             "FINISH:",
                                             "    inFileHandler.close();",
                                             "    System.exit(0);",
                                         }));
  expect_none_of(java, {"// TODO: GO      TO FINISH"});
}

// Lower-case sources: WRITE FROM with its terminator, GO TO with blanks.
TEST(MeaningEndToEnd, LowerCaseStatements) {
  EXPECT_EQ(paragraphs_of("lowercase.cob"), (Lines{
                                                "MAIN-PARA:",
                                                "    cobFileHandler.open(\"OUTPUT\");",
                                                "    cobRec = wsourcerow;",
                                                "    cobRecHandler.writeRecord(cobRec.toString());",
                                                "    // GO TO end-para - requires manual refactoring",
                                                "    endPara();",
                                                "END-PARA:",
                                                "    cobFileHandler.close();",
                                                "    return;",
                                            }));
}

}  // namespace cobridge
