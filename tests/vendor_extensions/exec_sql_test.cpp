#include "vendor_extensions/exec_sql.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vendor_extensions/exec_block.hpp"

namespace cobridge {
namespace {

using Lines = std::vector<std::string>;

struct SqlCase {
  // The full text from EXEC SQL to END-EXEC, unlike a bare statement, because it goes straight to
  // the parser.
  std::string block;
  Lines java;  // at indent "", inner lines carry their four blanks
};

// Parses and generates in one step, and gives no lines when the text is not a block.
Lines translate(const std::string& text, std::string_view indent = "") {
  const std::optional<ExecBlock> block = parse_exec_block(text);
  // ASSERT_TRUE cannot be used here: it returns without a value, which a function returning Lines
  // does not allow. The check therefore only records the failure, and the next line must guard the
  // dereference itself.
  EXPECT_TRUE(block.has_value()) << text;
  return block ? generate_exec_sql_java(*block, indent) : Lines{};
}

class ExecSql : public ::testing::TestWithParam<SqlCase> {};

// If the text does not parse, translate returns an empty list, so the comparison fails as well and
// shows the lines that were expected.
TEST_P(ExecSql, TranslatesToJdbc) { EXPECT_EQ(translate(GetParam().block), GetParam().java); }

// The cursor name is the only link between the statements: EMP_CURSOR and EMP-CURSOR both become
// empCursor, to which Sql, Stmt and Rs are added. OPEN therefore relies on the string that DECLARE
// wrote, and FETCH and CLOSE on the variables that OPEN declared. Changing a suffix in one of them
// would leave the others with unknown names. JDBC counts markers and columns from 1, so WS-DEPT
// and WS-MIN are bound as 1 and 2. NEXT FROM is passed over to reach C1. CLOSE releases the result
// set before its statement.
INSTANTIATE_TEST_SUITE_P(
    Cursors, ExecSql,
    ::testing::Values(
        // The declared query gets markers for its host variables (which the OPEN of
        // the cursor binds; the text kept ":WS-DEPT") and loses trailing periods.
        SqlCase{"EXEC SQL DECLARE EMP_CURSOR CURSOR FOR SELECT NAME, SAL FROM EMP WHERE DEPT = :WS-DEPT.. END-EXEC",
                {"// EXEC SQL: DECLARE", "String empCursorSql = \"SELECT NAME, SAL FROM EMP WHERE DEPT = ?\";",
                 "// Markers bound at OPEN: wsDept"}},
        // A shape that does not fit its command keeps its text.
        SqlCase{"EXEC SQL DECLARE C1 CURSOR WITH HOLD FOR SELECT A FROM T END-EXEC",
                {"// EXEC SQL: DECLARE", "// TODO: Translate SQL: DECLARE C1 CURSOR WITH HOLD FOR SELECT A FROM T..."}},
        SqlCase{"EXEC SQL DECLARE EMP TABLE (ID INTEGER) END-EXEC",
                {"// EXEC SQL: DECLARE", "// TODO: Translate SQL: DECLARE EMP TABLE (ID INTEGER)..."}},
        // An OPEN binds its own host variables; the parser gives an OPEN of a
        // declared cursor the DECLARE's variables as its USING list.
        SqlCase{"EXEC SQL OPEN EMP_CURSOR END-EXEC",
                {"// EXEC SQL: OPEN", "PreparedStatement empCursorStmt = connection.prepareStatement(empCursorSql);",
                 "ResultSet empCursorRs = empCursorStmt.executeQuery();"}},
        SqlCase{
            "EXEC SQL OPEN C1 USING :WS-DEPT, :WS-MIN END-EXEC",
            {"// EXEC SQL: OPEN", "PreparedStatement c1Stmt = connection.prepareStatement(c1Sql);",
             "c1Stmt.setObject(1, wsDept);", "c1Stmt.setObject(2, wsMin);", "ResultSet c1Rs = c1Stmt.executeQuery();"}},
        SqlCase{"EXEC SQL OPEN END-EXEC", {"// EXEC SQL: OPEN", "// TODO: Translate SQL: OPEN..."}},
        SqlCase{"EXEC SQL FETCH C1 INTO :A, :WS-B-C END-EXEC",
                {"// EXEC SQL: FETCH", "if (c1Rs.next()) {", "    a = c1Rs.getObject(1);",
                 "    wsBC = c1Rs.getObject(2);", "} else {", "    sqlCode = 100; // NOT FOUND", "}"}},
        SqlCase{"EXEC SQL FETCH NEXT FROM C1 INTO :A END-EXEC",
                {"// EXEC SQL: FETCH", "if (c1Rs.next()) {", "    a = c1Rs.getObject(1);", "} else {",
                 "    sqlCode = 100; // NOT FOUND", "}"}},
        SqlCase{"EXEC SQL CLOSE EMP-CURSOR END-EXEC",
                {"// EXEC SQL: CLOSE", "empCursorRs.close();", "empCursorStmt.close();"}}));

INSTANTIATE_TEST_SUITE_P(
    Statements, ExecSql,
    ::testing::Values(
        SqlCase{"EXEC SQL SELECT NAME INTO :WS-NAME FROM EMP WHERE ID = :WS-ID END-EXEC",
                {"// EXEC SQL: SELECT",
                 "PreparedStatement pstmt = connection.prepareStatement(\"SELECT NAME FROM EMP WHERE ID = ?\");",
                 "pstmt.setObject(1, wsId);", "ResultSet rs = pstmt.executeQuery();", "if (rs.next()) {",
                 "    wsName = rs.getObject(1);", "}", "rs.close();", "pstmt.close();"}},
        // Every host variable is an INTO target: nothing to bind.
        SqlCase{"EXEC SQL select count(*), max(sal) into :ws-count , :ws-max from emp. END-EXEC",
                {"// EXEC SQL: SELECT",
                 "PreparedStatement pstmt = connection.prepareStatement(\"SELECT count(*), max(sal) FROM emp\");",
                 "ResultSet rs = pstmt.executeQuery();", "if (rs.next()) {", "    wsCount = rs.getObject(1);",
                 "    wsMax = rs.getObject(2);", "}", "rs.close();", "pstmt.close();"}},
        // A target that is also a search value, and an indicator variable: the bound
        // values are exactly those behind the markers, in marker order.
        SqlCase{
            "EXEC SQL SELECT SAL INTO :WS-SAL:WS-IND FROM EMP WHERE SAL > :WS-SAL AND D = :D END-EXEC",
            {"// EXEC SQL: SELECT",
             "PreparedStatement pstmt = connection.prepareStatement(\"SELECT SAL FROM EMP WHERE SAL > ? AND D = ?\");",
             "pstmt.setObject(1, wsSal);", "pstmt.setObject(2, d);", "ResultSet rs = pstmt.executeQuery();",
             "if (rs.next()) {", "    wsSal = rs.getObject(1);", "    wsInd = rs.wasNull() ? -1 : 0;", "}",
             "rs.close();", "pstmt.close();"}},
        SqlCase{"EXEC SQL FETCH C1 INTO :A INDICATOR :A-IND, :B END-EXEC",
                {"// EXEC SQL: FETCH", "if (c1Rs.next()) {", "    a = c1Rs.getObject(1);",
                 "    aInd = c1Rs.wasNull() ? -1 : 0;", "    b = c1Rs.getObject(2);", "} else {",
                 "    sqlCode = 100; // NOT FOUND", "}"}},
        // The column list ends at the first INTO between blanks, the targets at the next FROM.
        SqlCase{"EXEC SQL SELECT INTOX, A INTO :A FROM T FROM U END-EXEC",
                {"// EXEC SQL: SELECT",
                 "PreparedStatement pstmt = connection.prepareStatement(\"SELECT INTOX, A FROM T FROM U\");",
                 "ResultSet rs = pstmt.executeQuery();", "if (rs.next()) {", "    a = rs.getObject(1);", "}",
                 "rs.close();", "pstmt.close();"}},
        SqlCase{"EXEC SQL SELECT A FROM T END-EXEC",
                {"// EXEC SQL: SELECT", "// TODO: Translate SQL: SELECT A FROM T..."}},
        SqlCase{"EXEC SQL SELECT A INTO :A END-EXEC",
                {"// EXEC SQL: SELECT", "// TODO: Translate SQL: SELECT A INTO :A..."}},
        SqlCase{"EXEC SQL UPDATE EMP SET SAL = :NEW-SAL WHERE ID = :EMP-ID END-EXEC",
                {"// EXEC SQL: UPDATE",
                 "PreparedStatement pstmt = connection.prepareStatement(\"UPDATE EMP SET SAL = ? WHERE ID = ?\");",
                 "pstmt.setObject(1, newSal);", "pstmt.setObject(2, empId);",
                 "int affectedRows = pstmt.executeUpdate();", "pstmt.close();"}},
        // Text goes into the literal escaped, double quotes included. A colon inside
        // a literal is text (was 'x?' with y bound); a name may hold an underscore.
        SqlCase{"EXEC SQL INSERT INTO \"Emp\" VALUES (:CUSTOMER-NAME, 'x:y', :WS_A, 'it''s:') END-EXEC",
                {"// EXEC SQL: INSERT",
                 "PreparedStatement pstmt = connection.prepareStatement(\"INSERT INTO \\\"Emp\\\" VALUES (?, 'x:y', ?, "
                 "'it''s:')\");",
                 "pstmt.setObject(1, customerName);", "pstmt.setObject(2, wsA);",
                 "int affectedRows = pstmt.executeUpdate();", "pstmt.close();"}},
        SqlCase{"EXEC SQL DELETE FROM EMP WHERE CURRENT OF C1. END-EXEC",
                {"// EXEC SQL: DELETE",
                 "PreparedStatement pstmt = connection.prepareStatement(\"DELETE FROM EMP WHERE CURRENT OF C1\");",
                 "int affectedRows = pstmt.executeUpdate();", "pstmt.close();"}},
        SqlCase{"EXEC SQL COMMIT WORK END-EXEC", {"// EXEC SQL: COMMIT", "connection.commit();"}},
        SqlCase{"EXEC SQL rollback to savepoint s1 END-EXEC", {"// EXEC SQL: ROLLBACK", "connection.rollback();"}},
        SqlCase{"EXEC SQL INCLUDE sqlca END-EXEC",
                {"// EXEC SQL: INCLUDE", "// SQL INCLUDE sqlca", "int sqlCode = 0;", "String sqlState = \"00000\";"}},
        SqlCase{"EXEC SQL INCLUDE END-EXEC",
                {"// EXEC SQL: INCLUDE", "// SQL INCLUDE SQLCA", "int sqlCode = 0;", "String sqlState = \"00000\";"}},
        SqlCase{"EXEC SQL INCLUDE EMPREC END-EXEC", {"// EXEC SQL: INCLUDE", "// SQL INCLUDE EMPREC"}},
        SqlCase{"EXEC SQL WHENEVER SQLERROR GO TO ERR-PARA END-EXEC",
                {"// EXEC SQL: WHENEVER", "// SQL WHENEVER - handled by try/catch"}},
        SqlCase{"EXEC SQL END-EXEC", {"// EXEC SQL: UNKNOWN", "// TODO: Translate SQL: ..."}},
        SqlCase{"EXEC SQL CREATE TABLE T (A INT) END-EXEC",
                {"// EXEC SQL: CREATE", "// TODO: Translate SQL: CREATE TABLE T (A INT)..."}},
        // Cut after 80 characters, never inside one.
        SqlCase{
            "EXEC SQL MERGE INTO ACCOUNTS A USING TXN T ON A.ID = T.ID WHEN MATCHED THEN UPDATE SET "
            "NÉ = 'Ünïcödé' END-EXEC",
            {
                "// EXEC SQL: MERGE",
                "// TODO: Translate SQL: MERGE INTO ACCOUNTS A USING TXN T ON A.ID = T.ID WHEN MATCHED THEN UPDATE SET "
                "NÉ...",
            }}));

// The given indentation is added to the four blanks that lines inside the braces already have, so
// eight blanks outside make twelve inside. FETCH is used because it has both an if and an else
// body.
TEST(ExecSql, IndentsEveryLineAndNestsTheIfBody) {
  EXPECT_EQ(translate("EXEC SQL FETCH C1 INTO :A END-EXEC", "        "),
            (Lines{"        // EXEC SQL: FETCH", "        if (c1Rs.next()) {", "            a = c1Rs.getObject(1);",
                   "        } else {", "            sqlCode = 100; // NOT FOUND", "        }"}));
}

TEST(ExecSql, MissingEntriesFallBackToOtherAndEmptyText) {
  // Built by hand because the parser puts sql and type entries into the SQL blocks tested here;
  // the empty last member leaves both out.
  ExecBlock block{"SQL", "CALL", "EXEC SQL CALL P END-EXEC", {}};
  EXPECT_EQ(generate_exec_sql_java(block, "  "), (Lines{"  // EXEC SQL: CALL", "  // TODO: Translate SQL: ..."}));
}

}  // namespace
}  // namespace cobridge
