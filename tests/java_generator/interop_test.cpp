/*
 * Checks the exact Java text produced for COBOL statements that reach outside the program: calls,
 * XML and JSON, object invocation, ENTER and EXEC blocks. Table rows give a statement kind, its
 * text and the expected lines, and one parameterised body runs them through the translator. A
 * further test takes a fixed-format source through the parser first, and the last tests do the
 * same with named paragraphs of example programs read from disk. Since text is compared literally,
 * a change in spacing, wording or line order fails a test. Where a paragraph holds more than the
 * statements of interest, only its leading lines are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "statement_test_support.hpp"

namespace cobridge {
namespace {

// One row of the tables below. Rows are initialised by position, so reordering the fields would
// break them.
struct InteropCase {
  // Handed to the translator beside the text rather than worked out from it, which lets a row pair
  // a kind with a text of another kind.
  StatementType type;
  std::string cobol;
  Lines java;  // at indent ""
};

// Holds no state of its own; the base supplies GetParam. The name ties the TEST_P body to the
// INSTANTIATE_TEST_SUITE_P tables, so a rename has to reach all of them.
class Interop : public ::testing::TestWithParam<InteropCase> {};

TEST_P(Interop, TranslatesTheStatement) {
  const InteropCase& c = GetParam();
  Lines expected;
  // The rows are written without indentation, while the call below asks for level 2. At four
  // spaces a level that makes eight, added to every expected line, nested ones included.
  for (const std::string& line : c.java) expected.push_back("        " + line);
  // The COBOL text is streamed so that a failure shows the statement and not just the row's index.
  EXPECT_EQ(testing::translate(c.type, c.cobol, 2), expected) << c.cobol;
}

using T = StatementType;

INSTANTIATE_TEST_SUITE_P(
    Call, Interop,
    ::testing::Values(
        InteropCase{T::CALL,
                    "CALL 'SUBPROG' USING BY REFERENCE WS-A BY CONTENT WS-B",
                    {"// CALL to external program: SUBPROG", "Subprog subprogInstance = new Subprog();",
                     "subprogInstance.execute(wsA, wsB);"}},
        InteropCase{T::CALL,
                    "call \"CALC-TAX\"",
                    {"// CALL to external program: CALC-TAX", "CalcTax calcTaxInstance = new CalcTax();",
                     "calcTaxInstance.execute();"}},
        // Mixed quotes fit; every word after USING but BY/REFERENCE/CONTENT/VALUE counts, up to
        // RETURNING, whose item receives the result; words after that item are kept.
        InteropCase{T::CALL,
                    "CALL 'Pay_Roll\" USING A, B OMITTED RETURNING C by value",
                    {"// TODO: by value", "// CALL to external program: Pay_Roll",
                     "PayRoll payRollInstance = new PayRoll();", "c = payRollInstance.execute(a, b, omitted);"}},
        InteropCase{
            T::CALL,
            "CALL 'PGM' GIVING WS-RC",
            {"// CALL to external program: PGM", "Pgm pgmInstance = new Pgm();", "wsRc = pgmInstance.execute();"}},
        // Words that are neither USING nor RETURNING (the parser takes phrases off) are kept.
        InteropCase{T::CALL,
                    "CALL 'PGM' ON EXCEPTION DISPLAY X",
                    {"// TODO: ON EXCEPTION DISPLAY X", "// CALL to external program: PGM",
                     "Pgm pgmInstance = new Pgm();", "pgmInstance.execute();"}},
        InteropCase{T::CALL, "CALL WS-PROG USING X", {"// TODO: CALL WS-PROG USING X"}},
        InteropCase{T::CALL, "CALL 'MY PROG'", {"// TODO: CALL 'MY PROG'"}},
        InteropCase{T::CALL, "CALL '--' USING X", {"// TODO: CALL '--' USING X"}},
        InteropCase{
            T::CALL,
            "CALL 'cbl_toupper' USING WS-NAME",
            {"// GnuCOBOL system routine: CBL_TOUPPER (Convert to uppercase)", "wsName = wsName.toUpperCase();"}},
        InteropCase{T::CALL,
                    "CALL \"CBL_READ_FILE\" USING FH BY REFERENCE BUF",
                    {"// GnuCOBOL system routine: CBL_READ_FILE (Read from file)", "// TODO: fh.read(buf, 0, {2});"}},
        InteropCase{T::CALL,
                    "CALL 'CBL_XOR' USING WS-KEY, WS-DATA",
                    {"// GnuCOBOL system routine: CBL_XOR (Bitwise XOR)", "wsData = (wsKey ^ wsData);"}},
        // Names become valid identifiers, literals and numbers values, subscripts stay with their names.
        InteropCase{T::CALL,
                    "CALL '9LIVES' USING BY CONTENT 'IT''S' 42 WS-TAB (1) WS-X(1:2)",
                    {"// CALL to external program: 9LIVES", "_9lives _9livesInstance = new _9lives();",
                     "_9livesInstance.execute(\"IT'S\", 42, wsTab (1), wsX.substring(1 - 1).substring(0, 2));"}},
        InteropCase{
            T::CALL,
            "CALL 'NEW' USING CLASS",
            {"// CALL to external program: NEW", "New newInstance = new New();", "newInstance.execute(class_);"}}));

INSTANTIATE_TEST_SUITE_P(
    XmlJson, Interop,
    ::testing::Values(
        // Phrases that the translation does not use are kept on a TODO line.
        InteropCase{T::XML_GENERATE,
                    "XML GENERATE WS-XML FROM CUST-REC COUNT IN WS-LEN ON EXCEPTION CONTINUE",
                    {"// IBM XML GENERATE",
                     "javax.xml.bind.JAXBContext jaxbCtx = javax.xml.bind.JAXBContext.newInstance(custRec.getClass());",
                     "javax.xml.bind.Marshaller marshaller = jaxbCtx.createMarshaller();",
                     "java.io.StringWriter sw = new java.io.StringWriter();", "marshaller.marshal(custRec, sw);",
                     "wsXml = sw.toString();", "int wsLen = wsXml.length();", "// TODO: ON EXCEPTION CONTINUE"}},
        InteropCase{T::XML_GENERATE,
                    "XML GENERATE WS-XML FROM CUST-REC",
                    {"// IBM XML GENERATE",
                     "javax.xml.bind.JAXBContext jaxbCtx = javax.xml.bind.JAXBContext.newInstance(custRec.getClass());",
                     "javax.xml.bind.Marshaller marshaller = jaxbCtx.createMarshaller();",
                     "java.io.StringWriter sw = new java.io.StringWriter();", "marshaller.marshal(custRec, sw);",
                     "wsXml = sw.toString();", "int xmlLength = wsXml.length();"}},
        InteropCase{T::XML_GENERATE, "XML GENERATE WS-XML", {"// TODO: XML GENERATE - XML GENERATE WS-XML"}},
        InteropCase{T::XML_PARSE,
                    "XML PARSE WS-DOC PROCESSING PROCEDURE XML-HANDLER",
                    {"// IBM XML PARSE",
                     "javax.xml.parsers.DocumentBuilder db = "
                     "javax.xml.parsers.DocumentBuilderFactory.newInstance().newDocumentBuilder();",
                     "org.w3c.dom.Document xmlDoc = db.parse(new java.io.ByteArrayInputStream(wsDoc.getBytes()));",
                     "xmlHandler(xmlDoc);"}},
        InteropCase{T::XML_PARSE,
                    "XML PARSE WS-DOC PROCESSING PROCEDURE IS P",
                    {"// IBM XML PARSE",
                     "javax.xml.parsers.DocumentBuilder db = "
                     "javax.xml.parsers.DocumentBuilderFactory.newInstance().newDocumentBuilder();",
                     "org.w3c.dom.Document xmlDoc = db.parse(new java.io.ByteArrayInputStream(wsDoc.getBytes()));",
                     "is(xmlDoc);", "// TODO: P"}},
        InteropCase{T::XML_PARSE,
                    "XML PARSE WS-DOC",
                    {"// IBM XML PARSE",
                     "javax.xml.parsers.DocumentBuilder db = "
                     "javax.xml.parsers.DocumentBuilderFactory.newInstance().newDocumentBuilder();",
                     "org.w3c.dom.Document xmlDoc = db.parse(new java.io.ByteArrayInputStream(wsDoc.getBytes()));",
                     "processXml(xmlDoc);"}},
        InteropCase{T::XML_PARSE, "XML PARSE", {"// TODO: XML PARSE - XML PARSE"}},
        InteropCase{
            T::JSON_GENERATE,
            "JSON GENERATE WS-OUT FROM CUST-REC COUNT IN N",
            {"// IBM JSON GENERATE",
             "com.fasterxml.jackson.databind.ObjectMapper mapper = new com.fasterxml.jackson.databind.ObjectMapper();",
             "wsOut = mapper.writeValueAsString(custRec);", "// TODO: COUNT IN N"}},
        InteropCase{T::JSON_GENERATE, "JSON GENERATE WS-OUT", {"// TODO: JSON GENERATE - JSON GENERATE WS-OUT"}},
        InteropCase{
            T::JSON_PARSE,
            "JSON PARSE WS-JSON INTO CUST-REC",
            {"// IBM JSON PARSE",
             "com.fasterxml.jackson.databind.ObjectMapper mapper = new com.fasterxml.jackson.databind.ObjectMapper();",
             "custRec = mapper.readValue(wsJson, Custrec.class);"}},
        InteropCase{
            T::JSON_PARSE,
            "json parse WS-JSON",
            {"// IBM JSON PARSE",
             "com.fasterxml.jackson.databind.ObjectMapper mapper = new com.fasterxml.jackson.databind.ObjectMapper();",
             "jsonResult = mapper.readValue(wsJson, Jsonresult.class);"}},
        // The 80-character quote never splits a character.
        InteropCase{T::JSON_GENERATE,
                    "JSON GENERATE " + std::string(65, 'X') + "\u00e9\u00e9",
                    {"// TODO: JSON GENERATE - JSON GENERATE " + std::string(65, 'X') + "\u00e9"}}));

INSTANTIATE_TEST_SUITE_P(
    InvokeEnter, Interop,
    ::testing::Values(
        InteropCase{T::INVOKE, "INVOKE SELF 'COMPUTE-TOTAL' USING X", {"this.computeTotal();", "// TODO: USING X"}},
        InteropCase{T::INVOKE, "INVOKE super \"INIT\"", {"super.init();"}},
        InteropCase{T::INVOKE, "INVOKE WS-OBJ 'GET-NAME' RETURNING WS-NAME", {"wsName = wsObj.getName();"}},
        InteropCase{T::INVOKE, "INVOKE WS-OBJ 'SET-AGE' USING BY VALUE WS-AGE", {"wsObj.setAge(wsAge);"}},
        InteropCase{T::INVOKE, "INVOKE WS-OBJ 'SET' USING A BY REFERENCE B RETURNING WS-R", {"wsR = wsObj.set(a, b);"}},
        InteropCase{T::INVOKE, "INVOKE ACCOUNT 'NEW' RETURNING WS-ACCT", {"wsAcct = new Account();"}},
        InteropCase{T::INVOKE, "INVOKE WS-OBJ GET-NAME", {"// TODO: INVOKE - INVOKE WS-OBJ GET-NAME"}},
        InteropCase{T::INVOKE, "INVOKE WS-OBJ '-'", {"// TODO: INVOKE - INVOKE WS-OBJ '-'"}},
        InteropCase{T::INVOKE, "INVOKE -- 'RUN'", {"// TODO: INVOKE - INVOKE -- 'RUN'"}},
        InteropCase{T::INVOKE, "INVOKE ACCOUNT \"NEW\" USING WS-ID", {"new Account(wsId);"}},
        InteropCase{T::INVOKE,
                    "INVOKE WS-OBJ 'DO' USING 'A' RETURNING 'B'",
                    {"// TODO: INVOKE - INVOKE WS-OBJ 'DO' USING 'A' RETURNING 'B'"}},
        InteropCase{T::ENTER,
                    "ENTER TAL 'ROUTINE'",
                    {"// ENTER statement (vendor-specific mixed-language call)", "// Original: ENTER TAL 'ROUTINE'",
                     "// TODO: Convert inline TAL/assembler to Java native method call"}},
        InteropCase{T::ENTER,
                    "ENTER COBOL",
                    {"// ENTER statement (vendor-specific mixed-language call)", "// Original: ENTER COBOL",
                     "// TODO: Convert inline TAL/assembler to Java native method call"}}));

INSTANTIATE_TEST_SUITE_P(
    Exec, Interop,
    ::testing::Values(
        InteropCase{T::EXEC_OTHER,
                    "EXEC HTML SHOW PAGE END-EXEC",
                    {"// EXEC HTML SHOW", "// TODO: Manual conversion required", "// EXEC HTML SHOW PAGE END-EXEC"}},
        InteropCase{T::EXEC_SQL,
                    "EXEC SQL SELECT A INTO :B FROM T",
                    {"// TODO: EXEC block - EXEC SQL SELECT A INTO :B FROM T"}},
        InteropCase{T::EXEC_SQL, "EXEC SQL COMMIT END-EXEC.", {"// EXEC SQL: COMMIT", "connection.commit();"}},
        InteropCase{T::EXEC_SQL,
                    "EXEC SQL UPDATE T SET A = :X WHERE K = :Y END-EXEC",
                    {"// EXEC SQL: UPDATE",
                     "PreparedStatement pstmt = connection.prepareStatement(\"UPDATE T SET A = ? WHERE K = ?\");",
                     "pstmt.setObject(1, x);", "pstmt.setObject(2, y);", "int affectedRows = pstmt.executeUpdate();",
                     "pstmt.close();"}},
        InteropCase{T::EXEC_CICS, "EXEC CICS RETURN END-EXEC", {"// EXEC CICS RETURN", "return;"}},
        InteropCase{T::EXEC_DLI,
                    "EXEC DLI ISRT USING PCB(2) SEGMENT(ORDER) END-EXEC",
                    {"// EXEC DLI ISRT (IMS Database)", "// TODO: Convert IMS DL/I call to JPA/Hibernate",
                     "// Original: EXEC DLI ISRT USING PCB(2) SEGMENT(ORDER) END-EXEC"}},
        // The statement's kind chooses the translator, not the block's kind word.
        InteropCase{T::EXEC_CICS, "EXEC SQL COMMIT END-EXEC", {"// EXEC CICS COMMIT"}}));

// A fixed-format program through the parser and the statement translators.
TEST(InteropEndToEnd, ParagraphOfInteropStatements) {
  // The leading spaces matter in fixed format: seven put headers and paragraph names in column 8,
  // and eleven put statements in column 12. The SQL block is spread over four lines so that the
  // parser has to deliver it as one statement.
  const std::string source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. ORDERS.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01 WS-ID PIC 9(5).\n"
      "       01 WS-NAME PIC X(30).\n"
      "       PROCEDURE DIVISION.\n"
      "       MAIN-PARA.\n"
      "           EXEC SQL\n"
      "               SELECT NAME INTO :WS-NAME\n"
      "               FROM CUSTOMER WHERE ID = :WS-ID\n"
      "           END-EXEC.\n"
      "           CALL 'AUDIT-LOG' USING BY CONTENT WS-ID.\n"
      "           EXEC CICS XCTL PROGRAM('NEXTPGM') END-EXEC.\n"
      "           STOP RUN.\n";
  CobolParser parser;
  const CobolProgram program = parser.parse_string(source);
  // Fatal on purpose, since the next line indexes the first paragraph.
  ASSERT_EQ(program.paragraphs.size(), 1u);
  const Lines lines = testing::translate_all(program.paragraphs[0].statements, 2);
  // INTO :WS-NAME is an output, so it leaves the SQL text and returns as the read of column 1.
  // That makes :WS-ID the sole parameter, at index 1. XCTL does not come back to its caller, hence
  // the return after the transfer.
  const Lines expected{
      "        // EXEC SQL: SELECT",
      "        PreparedStatement pstmt = connection.prepareStatement(\"SELECT NAME FROM CUSTOMER WHERE ID = ?\");",
      "        pstmt.setObject(1, wsId);",
      "        ResultSet rs = pstmt.executeQuery();",
      "        if (rs.next()) {",
      "            wsName = rs.getObject(1);",
      "        }",
      "        rs.close();",
      "        pstmt.close();",
      "        // CALL to external program: AUDIT-LOG",
      "        AuditLog auditLogInstance = new AuditLog();",
      "        auditLogInstance.execute(wsId);",
      "        // EXEC CICS XCTL",
      "        cicsProgram.transferControl(\"'NEXTPGM'\");",
      "        return;",
  };
  // The paragraph ends with STOP RUN, whose Java is not listed above, so a longer result is
  // accepted. The size check must stay fatal, because the next line builds an iterator range of
  // that length.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

// The shipped examples: a paragraph of each, exactly as the conversion writes it.
Lines paragraph_java(const std::string& example, const std::string& paragraph) {
  CobolParser parser;
  // COBRIDGE_SOURCE_DIR has to be defined by the build as a string literal; it makes the path
  // independent of the directory the tests run in.
  const CobolProgram program = parser.parse_file(std::string(COBRIDGE_SOURCE_DIR) + "/examples/" + example);
  // Looks only at paragraphs listed directly under the program, not at those held by its sections.
  for (const Paragraph& p : program.paragraphs) {
    // The name must match exactly, letter case included, and the first match wins. Indent 0 lets
    // callers write their expected lines flush left.
    if (p.name == paragraph) return testing::translate_all(p.statements, 0);
  }
  // ADD_FAILURE is used because the fatal macros return without a value and so do not compile in a
  // function that returns one. The test is marked failed and the caller goes on with an empty
  // list.
  ADD_FAILURE() << "no paragraph " << paragraph << " in " << example;
  return {};
}

// The three paragraphs share one cursor through generated names: OPEN creates empCursorStmt and
// empCursorRs, FETCH reads from the latter and CLOSE ends both. A change in how these names are
// formed has to reach all three translations, or the Java would refer to undeclared variables.
TEST(InteropExamples, Db2CursorBatch) {
  // The cursor's host variable is bound when it is opened, just before the query runs, so the
  // query sees the value WS-DEPT holds at that moment.
  EXPECT_EQ(paragraph_java("db2/PAYRAISE.cbl", "OPEN-CURSOR"),
            (Lines{"// EXEC SQL: OPEN", "PreparedStatement empCursorStmt = connection.prepareStatement(empCursorSql);",
                   "empCursorStmt.setObject(1, wsDept);", "ResultSet empCursorRs = empCursorStmt.executeQuery();"}));
  const Lines fetch = paragraph_java("db2/PAYRAISE.cbl", "PROCESS-EMPLOYEE");
  // Guards the fixed range of eight lines taken next; the paragraph's further lines are left
  // unchecked.
  ASSERT_GE(fetch.size(), 8u);
  // Fetched columns are numbered from 1 in the order of the INTO list. An exhausted cursor sets
  // 100, the SQL code for no row found, so that COBOL logic testing the code still sees the end of
  // the data. The closing brace of the else branch falls just outside the eight lines.
  EXPECT_EQ(Lines(fetch.begin(), fetch.begin() + 8),
            (Lines{"// EXEC SQL: FETCH", "if (empCursorRs.next()) {", "    wsEmpId = empCursorRs.getObject(1);",
                   "    wsEmpName = empCursorRs.getObject(2);", "    wsGrade = empCursorRs.getObject(3);",
                   "    wsSalary = empCursorRs.getObject(4);", "} else {", "    sqlCode = 100; // NOT FOUND"}));
  // The result set is closed before the statement that produced it.
  EXPECT_EQ(paragraph_java("db2/PAYRAISE.cbl", "CLOSE-CURSOR"),
            (Lines{"// EXEC SQL: CLOSE", "empCursorRs.close();", "empCursorStmt.close();"}));
}

TEST(InteropExamples, CicsInquiry) {
  // Compares just the first line, so the rest of this paragraph's translation may change without
  // failing here.
  EXPECT_EQ(paragraph_java("cics/CUSTINQ.cbl", "WRITE-AUDIT").front(), "// EXEC CICS ASKTIME");
  EXPECT_EQ(paragraph_java("cics/CUSTINQ.cbl", "END-SESSION"),
            // SEND TEXT ... ERASE was a map send; SYNCPOINT ROLLBACK was a commit.
            (Lines{"// EXEC CICS SEND", "cicsTerminal.sendText(wsMessage, \"ERASE\");", "// EXEC CICS XCTL",
                   "cicsProgram.transferControl(\"'MAINMENU'\");", "return;"}));
  // The rollback has to come before the throw, as Java statements after it would be unreachable.
  EXPECT_EQ(paragraph_java("cics/CUSTINQ.cbl", "GENERAL-ERROR"),
            (Lines{"// EXEC CICS SYNCPOINT", "cicsTransaction.rollback();", "// EXEC CICS ABEND",
                   "throw new CicsAbendException(\"'CINQ'\");"}));
}

}  // namespace
}  // namespace cobridge
