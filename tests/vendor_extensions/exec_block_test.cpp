/*
 * Pins down how parse_exec_block splits the text of an embedded block that runs from EXEC to
 * END-EXEC. The BlockCase rows pass through one parameterized test, which compares kind, command,
 * raw text and the ordered parameter entries. Rows are grouped by kind because the entries differ:
 * SQL gives a statement type and host variables, CICS and DLI give their options with the
 * arguments in parentheses, and other kinds give just the body. A separate test lists texts that
 * yield no block.
 */
#include "vendor_extensions/exec_block.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cobridge {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

struct BlockCase {
  std::string text;
  // Expected in capitals whatever the source has. The über row gives ÜBER, so the conversion must
  // reach beyond ASCII.
  std::string exec_type;
  // First word of the body, in capitals for SQL and CICS but as written for other kinds such as
  // ABC. An empty body gives UNKNOWN for SQL and DLI, and an empty string for HTML.
  std::string command;
  // A vector of pairs and not a map, so a changed order fails the test just as a changed value
  // does.
  Entries parameters;  // in map order
};

class ParseExecBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ParseExecBlock, GivesKindCommandAndOrderedParameters) {
  const BlockCase& c = GetParam();
  const std::optional<ExecBlock> block = parse_exec_block(c.text);
  ASSERT_TRUE(block.has_value()) << c.text;
  EXPECT_EQ(block->exec_type, c.exec_type);
  EXPECT_EQ(block->command, c.command);
  // The raw text is the entire input, including what follows the first END-EXEC, while the body
  // entry stops before it.
  EXPECT_EQ(block->raw_text, c.text);
  EXPECT_EQ(block->parameters.entries(), c.parameters);
}

// The type follows the first word: DECLARE gives CURSOR even for a table, and BEGIN gives
// TRANSACTION even for a declare section. The host variables form one string, joined by commas and
// without colons, and the entry is absent when there are none. In the UPDATE row '10:30' adds
// nothing, :A_B gives A_B, :A.B gives A and the two :A give A twice, hence A_B,A,A,A. The copybook
// entry likewise needs a name after INCLUDE.
INSTANTIATE_TEST_SUITE_P(
    Sql, ParseExecBlock,
    ::testing::Values(
        BlockCase{"EXEC SQL END-EXEC", "SQL", "UNKNOWN", {{"sql", ""}, {"type", "OTHER"}}},
        BlockCase{"exec sql commit end-exec", "SQL", "COMMIT", {{"sql", "commit"}, {"type", "TRANSACTION"}}},
        // Only the text up to the first END-EXEC is read; the rest is ignored.
        BlockCase{
            "EXEC SQL SELECT A INTO :WS-A FROM T WHERE K = :WS-K END-EXEC. DISPLAY X END-EXEC",
            "SQL",
            "SELECT",
            {{"sql", "SELECT A INTO :WS-A FROM T WHERE K = :WS-K"}, {"type", "DML"}, {"host_variables", "WS-A,WS-K"}}},
        // Colons in literals are text (they gave 30); a name holds underscores and
        // ends at a period or comma; repeats are kept; a bare colon is passed over.
        BlockCase{"EXEC SQL UPDATE T SET X = '10:30', Y = :A_B, Z = :A.B, W = :A,:A : END-EXEC",
                  "SQL",
                  "UPDATE",
                  {{"sql", "UPDATE T SET X = '10:30', Y = :A_B, Z = :A.B, W = :A,:A :"},
                   {"type", "DML"},
                   {"host_variables", "A_B,A,A,A"}}},
        BlockCase{"EXEC SQL INCLUDE EmpRec END-EXEC",
                  "SQL",
                  "INCLUDE",
                  {{"sql", "INCLUDE EmpRec"}, {"type", "INCLUDE"}, {"copybook", "EmpRec"}}},
        BlockCase{"EXEC SQL INCLUDE END-EXEC", "SQL", "INCLUDE", {{"sql", "INCLUDE"}, {"type", "INCLUDE"}}},
        BlockCase{"EXEC SQL DECLARE EMP TABLE (ID INT) END-EXEC",
                  "SQL",
                  "DECLARE",
                  {{"sql", "DECLARE EMP TABLE (ID INT)"}, {"type", "CURSOR"}}},
        BlockCase{"EXEC SQL BEGIN DECLARE SECTION END-EXEC",
                  "SQL",
                  "BEGIN",
                  {{"sql", "BEGIN DECLARE SECTION"}, {"type", "TRANSACTION"}}},
        BlockCase{"EXEC SQL TRUNCATE T END-EXEC", "SQL", "TRUNCATE", {{"sql", "TRUNCATE T"}, {"type", "DDL"}}},
        BlockCase{"EXEC SQL WHENEVER SQLERROR GO TO ERR END-EXEC",
                  "SQL",
                  "WHENEVER",
                  {{"sql", "WHENEVER SQLERROR GO TO ERR"}, {"type", "ERROR_HANDLING"}}},
        BlockCase{"EXEC SQL CONNECT TO DB END-EXEC", "SQL", "CONNECT", {{"sql", "CONNECT TO DB"}, {"type", "OTHER"}}},
        // The body may span lines; a literal holding END-EXEC ends the block early.
        BlockCase{"EXEC  SQL\n  FETCH C1\n  INTO :X\nEND-EXEC",
                  "SQL",
                  "FETCH",
                  {{"sql", "FETCH C1\n  INTO :X"}, {"type", "CURSOR"}, {"host_variables", "X"}}},
        BlockCase{
            "EXEC SQL SELECT 'END-EXEC' FROM T END-EXEC", "SQL", "SELECT", {{"sql", "SELECT '"}, {"type", "DML"}}}));

// Options stand between cics_body and type, with names in capitals and the blanks around arguments
// removed. Words without parentheses, such as ERASE or OPEN, get no entry and can be found only in
// cics_body. An empty argument still makes an entry, as NOTFND() shows, but an unclosed one makes
// none. In the write row the first FROM takes the first place and the second replaces its value
// with B, so LENGTH still comes after it. For HANDLE the second word picks the type.
INSTANTIATE_TEST_SUITE_P(
    Cics, ParseExecBlock,
    ::testing::Values(
        BlockCase{"EXEC CICS READ DATASET('CUSTFILE') INTO(CUST-REC) RIDFLD(CUST-KEY) RESP(WS-RESP) END-EXEC",
                  "CICS",
                  "READ",
                  {{"cics_body", "READ DATASET('CUSTFILE') INTO(CUST-REC) RIDFLD(CUST-KEY) RESP(WS-RESP)"},
                   {"DATASET", "'CUSTFILE'"},
                   {"INTO", "CUST-REC"},
                   {"RIDFLD", "CUST-KEY"},
                   {"RESP", "WS-RESP"},
                   {"type", "FILE_IO"}}},
        BlockCase{"EXEC CICS SEND MAP('M1') MAPSET('S1') ERASE END-EXEC",
                  "CICS",
                  "SEND",
                  {{"cics_body", "SEND MAP('M1') MAPSET('S1') ERASE"},
                   {"MAP", "'M1'"},
                   {"MAPSET", "'S1'"},
                   {"type", "TERMINAL_IO"}}},
        // Nested parentheses cut the argument; blanks before "(" and inside are allowed;
        // a later occurrence keeps the first position; a hyphen ends the option word.
        BlockCase{"exec cics write from(WS-REC(1:10)) length ( 20 ) from( B ) ws-x(1) end-exec",
                  "CICS",
                  "WRITE",
                  {{"cics_body", "write from(WS-REC(1:10)) length ( 20 ) from( B ) ws-x(1)"},
                   {"FROM", "B"},
                   {"LENGTH", "20"},
                   {"X", "1"},
                   {"type", "FILE_IO"}}},
        BlockCase{"EXEC CICS HANDLE END-EXEC", "CICS", "HANDLE", {{"cics_body", "HANDLE"}, {"type", "ERROR_HANDLING"}}},
        BlockCase{"EXEC CICS HANDLE AID PF3(EXIT-PARA) END-EXEC",
                  "CICS",
                  "HANDLE",
                  {{"cics_body", "HANDLE AID PF3(EXIT-PARA)"}, {"PF3", "EXIT-PARA"}, {"type", "HANDLE_AID"}}},
        BlockCase{"EXEC CICS handle condition NOTFND() END-EXEC",
                  "CICS",
                  "HANDLE",
                  {{"cics_body", "handle condition NOTFND()"}, {"NOTFND", ""}, {"type", "HANDLE_CONDITION"}}},
        BlockCase{"EXEC CICS HANDLE ABEND CANCEL END-EXEC",
                  "CICS",
                  "HANDLE",
                  {{"cics_body", "HANDLE ABEND CANCEL"}, {"type", "HANDLE_ABEND"}}},
        BlockCase{"EXEC CICS SET FILE('F') OPEN END-EXEC",
                  "CICS",
                  "SET",
                  {{"cics_body", "SET FILE('F') OPEN"}, {"FILE", "'F'"}, {"type", "CICS_SET"}}},
        BlockCase{"EXEC CICS FORMATTIME ABSTIME(T) END-EXEC",
                  "CICS",
                  "FORMATTIME",
                  {{"cics_body", "FORMATTIME ABSTIME(T)"}, {"ABSTIME", "T"}, {"type", "TIME"}}},
        BlockCase{"EXEC CICS WEB SEND FROM(X END-EXEC",
                  "CICS",
                  "WEB",
                  {{"cics_body", "WEB SEND FROM(X"}, {"type", "OTHER"}}}));

// Here type comes straight after the body and the options follow it, unlike the CICS order. The
// WHERE argument is kept whole, so KEY=K1 is not taken apart. Kinds other than SQL, CICS and DLI
// have no type entry. In the last row letters beyond ASCII must count as part of the kind word.
INSTANTIATE_TEST_SUITE_P(
    DliAndOther, ParseExecBlock,
    ::testing::Values(BlockCase{"EXEC DLI GU USING PCB(1) SEGMENT(ROOT) WHERE(KEY=K1) END-EXEC",
                                "DLI",
                                "GU",
                                {{"dli_body", "GU USING PCB(1) SEGMENT(ROOT) WHERE(KEY=K1)"},
                                 {"type", "IMS"},
                                 {"PCB", "1"},
                                 {"SEGMENT", "ROOT"},
                                 {"WHERE", "KEY=K1"}}},
                      BlockCase{"EXEC DLI END-EXEC", "DLI", "UNKNOWN", {{"dli_body", ""}, {"type", "IMS"}}},
                      BlockCase{"EXEC ABC run it END-EXEC", "ABC", "run", {{"body", "run it"}}},
                      BlockCase{"EXEC html END-EXEC", "HTML", "", {{"body", ""}}},
                      BlockCase{"EXEC über Straße END-EXEC", "ÜBER", "Straße", {{"body", "Straße"}}}));

// The match is tied to the start of the text but not to its end: a leading blank is refused, while
// text after END-EXEC is accepted in the SQL rows. White space is required both after EXEC and
// after the kind word, so SQLEND-EXEC cannot be read as SQL followed by the terminator.
TEST(ParseExecBlock, RejectsTextOfAnotherShape) {
  for (const char* text : {
           "EXEC SQL SELECT A INTO :B FROM T",  // no END-EXEC
           " EXEC SQL COMMIT END-EXEC",         // blank before EXEC
           "EXEC SQL-X COMMIT END-EXEC",        // kind word not followed by white space
           "EXECSQL COMMIT END-EXEC",
           "EXEC SQLEND-EXEC",
           "EXEC",
           "",
       }) {
    EXPECT_FALSE(parse_exec_block(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace cobridge
