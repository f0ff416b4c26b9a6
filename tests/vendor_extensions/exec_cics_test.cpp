#include "vendor_extensions/exec_cics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vendor_extensions/exec_block.hpp"

namespace cobridge {
namespace {

using Lines = std::vector<std::string>;

struct CicsCase {
  // Quotation marks belong to the text: 'MENU' and MENU are different arguments, a literal and a
  // data name.
  std::string body;  // between EXEC CICS and END-EXEC
  // The header is left out because the test builds it from the parsed command, the same way for
  // all rows.
  Lines java;        // after the header line, at indent ""
};

class ExecCics : public ::testing::TestWithParam<CicsCase> {};

TEST_P(ExecCics, TranslatesToServiceCalls) {
  const std::string text = "EXEC CICS " + GetParam().body + " END-EXEC";
  const std::optional<ExecBlock> block = parse_exec_block(text);
  // A body that does not parse is a mistake in the row, so the test stops with its text before the
  // block is used.
  ASSERT_TRUE(block.has_value()) << text;
  Lines expected{"// EXEC CICS " + block->command};
  expected.insert(expected.end(), GetParam().java.begin(), GetParam().java.end());
  EXPECT_EQ(generate_exec_cics_java(*block, ""), expected);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalAndFiles, ExecCics,
    ::testing::Values(
        // Option words without an argument change the command: ERASE goes with the
        // call, SEND TEXT and SEND CONTROL are no map sends (both were
        // sendMap("mapset", "map", ...)).
        CicsCase{"SEND MAP('MENU') MAPSET('MENUSET') FROM(MENU-O) ERASE RESP(WS-RESP)",
                 {"cicsTerminal.sendMap(\"'MENUSET'\", \"'MENU'\", menuO, \"ERASE\");", "// TODO: RESP(WS-RESP)"}},
        CicsCase{"SEND TEXT FROM(MSG)", {"cicsTerminal.sendText(msg);"}},
        CicsCase{"SEND CONTROL ERASE FREEKB", {"cicsTerminal.sendControl(\"ERASE\", \"FREEKB\");"}},
        CicsCase{"SEND FROM(X) LENGTH(10)",
                 {"// TODO: CICS SEND - manual conversion required", "// EXEC CICS SEND FROM(X) LENGTH(10) END-EXEC"}},
        CicsCase{"SEND MAP(WS-MAP) MAPSET('S') FROM(X)", {"cicsTerminal.sendMap(\"'S'\", wsMap, x);"}},
        CicsCase{"RECEIVE MAP('MENU') INTO(MENU-I)", {"menuI = cicsTerminal.receiveMap(\"'MENU'\");"}},
        CicsCase{"RECEIVE", {"data = cicsTerminal.receiveMap(\"map\");"}},
        CicsCase{"READ DATASET('CUSTFILE') INTO(CUST-REC) RIDFLD(CUST-KEY) RESP(WS-RESP)",
                 {"custRec = cicsFile.read(\"'CUSTFILE'\", custKey);", "// TODO: RESP(WS-RESP)"}},
        CicsCase{"READ FILE('CUSTF') INTO(CUST-REC) RIDFLD('K1')", {"custRec = cicsFile.read(\"'CUSTF'\", k1);"}},
        // A present DATASET wins even with an empty argument; the FILE it hides is kept.
        CicsCase{"READ DATASET() FILE('CUSTF')", {"record = cicsFile.read(\"\", key);", "// TODO: FILE('CUSTF')"}},
        CicsCase{"WRITE FILE('F') FROM(REC) RIDFLD(K)", {"cicsFile.write(\"'F'\", k, rec);"}},
        CicsCase{"WRITE", {"cicsFile.write(\"file\", key, record);"}},
        CicsCase{"REWRITE FILE('F') FROM(REC)", {"cicsFile.rewrite(\"'F'\", rec);"}},
        CicsCase{"DELETE FILE('F') RIDFLD(K)", {"cicsFile.delete(\"'F'\", k);"}},
        CicsCase{"STARTBR FILE('F') RIDFLD(K) GTEQ", {"cicsFile.startBrowse(\"'F'\", k, \"GTEQ\");"}},
        CicsCase{"READ FILE('F') INTO(R) RIDFLD(K) UPDATE", {"r = cicsFile.read(\"'F'\", k, \"UPDATE\");"}},
        CicsCase{"READNEXT FILE('F') INTO(REC) RIDFLD(K)", {"rec = cicsFile.readNext(\"'F'\");", "// TODO: RIDFLD(K)"}},
        // A name given as a data item is that item (was the string "WS-FILE").
        CicsCase{"READPREV DATASET(WS-FILE)", {"record = cicsFile.readPrev(wsFile);"}},
        CicsCase{"ENDBR FILE('F')", {"cicsFile.endBrowse(\"'F'\");"}},
        CicsCase{"UNLOCK FILE('F')", {"// TODO: FILE('F')"}}));

INSTANTIATE_TEST_SUITE_P(
    ProgramControl, ExecCics,
    ::testing::Values(
        CicsCase{"LINK PROGRAM('SUBPGM') COMMAREA(WS-COMM) LENGTH(100)",
                 {"cicsProgram.link(\"'SUBPGM'\", wsComm);", "// TODO: LENGTH(100)"}},
        CicsCase{"LINK PROGRAM(WS-PGM)", {"cicsProgram.link(wsPgm);"}},
        CicsCase{"LINK COMMAREA()", {"cicsProgram.link(\"subprogram\");"}},
        // An area that converts to nothing leaves no dangling comma.
        CicsCase{"LINK PROGRAM('P') COMMAREA('')", {"cicsProgram.link(\"'P'\");"}},
        CicsCase{"XCTL PROGRAM('NEXT')", {"cicsProgram.transferControl(\"'NEXT'\");", "return;"}},
        CicsCase{"XCTL", {"cicsProgram.transferControl(\"nextprogram\");", "return;"}}, CicsCase{"RETURN", {"return;"}},
        CicsCase{"RETURN TRANSID('T001') COMMAREA(WS-COMM)", {"cicsProgram.returnToTransaction(\"'T001'\", wsComm);"}},
        CicsCase{"RETURN TRANSID()", {"return;"}}, CicsCase{"LOAD PROGRAM('TABLE')", {"// TODO: PROGRAM('TABLE')"}},
        CicsCase{"RELEASE PROGRAM('TABLE')", {"// TODO: PROGRAM('TABLE')"}},
        CicsCase{"SYNCPOINT", {"cicsTransaction.syncpoint();"}},
        // ROLLBACK backs the work out: it is no commit.
        CicsCase{"SYNCPOINT ROLLBACK", {"cicsTransaction.rollback();"}},
        CicsCase{"ABEND ABCODE('ER01') NODUMP", {"throw new CicsAbendException(\"'ER01'\");"}},
        // CANCEL runs no abend exit.
        CicsCase{"ABEND ABCODE('ER02') CANCEL",
                 {"cicsAbendHandler.reset();", "throw new CicsAbendException(\"'ER02'\");"}},
        CicsCase{"ABEND", {"throw new CicsAbendException(\"XXXX\");"}}));

INSTANTIATE_TEST_SUITE_P(
    QueuesStorageTime, ExecCics,
    ::testing::Values(
        CicsCase{"WRITEQ TS QUEUE('TSQ1') FROM(WS-DATA) ITEM(WS-ITEM)",
                 {"cicsTempStorage.writeQueue(\"'TSQ1'\", wsData);", "// TODO: ITEM(WS-ITEM)"}},
        CicsCase{"WRITEQ TD('CSMT') FROM(MSG)", {"cicsTempStorage.writeQueue(\"'CSMT'\", msg);"}},
        CicsCase{"READQ TS QUEUE(WS-Q) INTO(WS-DATA)", {"wsData = cicsTempStorage.readQueue(wsQ);"}},
        CicsCase{"READQ TS", {"data = cicsTempStorage.readQueue(\"queue\");"}},
        CicsCase{"DELETEQ TS QUEUE('TSQ1')", {"cicsTempStorage.deleteQueue(\"'TSQ1'\");"}},
        CicsCase{"ASKTIME ABSTIME(WS-TIME)", {"long wsTime = System.currentTimeMillis();"}},
        CicsCase{"ASKTIME", {"long abstime = System.currentTimeMillis();"}},
        CicsCase{"FORMATTIME ABSTIME(WS-TIME) YYYYMMDD(WS-DATE) DATESEP('/')",
                 {"String formattedTime = new java.text.SimpleDateFormat(\"yyyy-MM-dd HH:mm:ss\").format(new "
                  "java.util.Date(wsTime));",
                  "// TODO: YYYYMMDD(WS-DATE) DATESEP('/')"}},
        CicsCase{"GETMAIN SET(PTR) LENGTH(100)", {"byte[] ptr = new byte[100];"}},
        // The length is the item (WS-LEN was a subtraction).
        CicsCase{"GETMAIN SET(WS-AREA) FLENGTH(WS-LEN)", {"byte[] wsArea = new byte[wsLen];"}},
        // An argument that has no Java form in its place keeps the command's text.
        CicsCase{"GETMAIN SET(ADDRESS OF WS-AREA) FLENGTH(WS-LEN)",
                 {"// TODO: CICS GETMAIN - manual conversion required",
                  "// EXEC CICS GETMAIN SET(ADDRESS OF WS-AREA) FLENGTH(WS-LEN) END-EXEC"}},
        CicsCase{"READQ TS QUEUE('Q') INTO(WS-DATA(1:10))",
                 {"// TODO: CICS READQ - manual conversion required",
                  "// EXEC CICS READQ TS QUEUE('Q') INTO(WS-DATA(1:10)) END-EXEC"}},
        // Arguments written as Java text: quotation marks escaped in literals, names as declared.
        CicsCase{"RECEIVE MAP(\"MENU\") INTO(9-REC)", {"_9Rec = cicsTerminal.receiveMap(\"\\\"MENU\\\"\");"}},
        CicsCase{"GETMAIN", {"byte[] ptr = new byte[256];"}},
        CicsCase{"FREEMAIN DATA(WS-AREA)", {"wsArea = null; // FREEMAIN"}},
        CicsCase{"FREEMAIN DATAPOINTER(WS-PTR)", {"wsPtr = null; // FREEMAIN"}},
        CicsCase{"START TRANSID('T002') INTERVAL(0)",
                 {"cicsIntervalControl.startTransaction(\"'T002'\");", "// TODO: INTERVAL(0)"}},
        CicsCase{"START", {"cicsIntervalControl.startTransaction(\"txn\");"}},
        CicsCase{"CANCEL REQID(WS-REQ)", {"cicsIntervalControl.cancel(wsReq);"}},
        CicsCase{"CANCEL", {"cicsIntervalControl.cancel(\"req\");"}},
        CicsCase{"RETRIEVE INTO(WS-DATA) LENGTH(WS-LEN)",
                 {"wsData = cicsIntervalControl.retrieve();", "// TODO: LENGTH(WS-LEN)"}},
        CicsCase{"ENQ RESOURCE(WS-RES) LENGTH(8)", {"cicsQueue.enqueue(wsRes);", "// TODO: LENGTH(8)"}},
        CicsCase{"DEQ QUEUE('Q1') RESOURCE(WS-RES)", {"cicsQueue.dequeue(\"'Q1'\");", "// TODO: RESOURCE(WS-RES)"}},
        CicsCase{"DEQ", {"cicsQueue.dequeue(\"queue\");"}}));

INSTANTIATE_TEST_SUITE_P(
    HandlersAndSystem, ExecCics,
    ::testing::Values(
        CicsCase{"HANDLE CONDITION NOTFND(NOT-FOUND) ERROR(ERR-EXIT) DUPREC()",
                 {"// CICS HANDLE CONDITION - exception handler registration",
                  "cicsExceptionHandler.register(\"NOTFND\", () -> notFound());",
                  "cicsExceptionHandler.register(\"ERROR\", () -> errExit());"}},
        CicsCase{"HANDLE AID PF3(EXIT-PARA) CLEAR(CLEAR-PARA) PF3(QUIT)",
                 {"// CICS HANDLE AID - attention key handler registration",
                  "cicsAidHandler.register(\"PF3\", () -> quit());",
                  "cicsAidHandler.register(\"CLEAR\", () -> clearPara());"}},
        CicsCase{"HANDLE ABEND PROGRAM('ABENDPGM') LABEL(ABEND-PARA)",
                 {"cicsAbendHandler.setProgram(\"'ABENDPGM'\");"}},
        CicsCase{"HANDLE ABEND LABEL(ABEND-PARA)", {"cicsAbendHandler.setLabel(() -> abendPara());"}},
        CicsCase{"HANDLE ABEND CANCEL", {"cicsAbendHandler.reset();"}},
        CicsCase{"HANDLE", {"// CICS error handling - HANDLE", "// Handled by try/catch in Java"}},
        CicsCase{"HANDLE OTHER STUFF(X)",
                 {"// CICS error handling - HANDLE", "// Handled by try/catch in Java", "// TODO: STUFF(X) OTHER"}},
        CicsCase{"IGNORE CONDITION ERROR",
                 {"// CICS error handling - IGNORE", "// Handled by try/catch in Java", "// TODO: ERROR"}},
        // The option loops do not single out RESP.
        CicsCase{"ASSIGN USERID(WS-USER) RESP(WS-RESP)",
                 {"// CICS ASSIGN - system value retrieval", "wsUser = cicsSystem.getAssignValue(\"USERID\");",
                  "wsResp = cicsSystem.getAssignValue(\"RESP\");"}},
        CicsCase{
            "INQUIRE FILE('CUSTF') OPENSTATUS(WS-OPEN) PROGRAM(P) RECORDSIZE(WS-SIZE)",
            {"// CICS INQUIRE - resource status inquiry", "wsOpen = cicsSystem.inquire(\"'CUSTF'\", \"OPENSTATUS\");",
             "wsSize = cicsSystem.inquire(\"'CUSTF'\", \"RECORDSIZE\");", "// TODO: PROGRAM(P)"}},
        CicsCase{
            "INQUIRE ENABLESTATUS(WS-E)",
            {"// CICS INQUIRE - resource status inquiry", "wsE = cicsSystem.inquire(\"resource\", \"ENABLESTATUS\");"}},
        CicsCase{"ADDRESS COMMAREA(LS-PTR) EIB(EIB-PTR)",
                 {"// CICS ADDRESS - address retrieval", "lsPtr = cicsSystem.getAddress(\"COMMAREA\");",
                  "eibPtr = cicsSystem.getAddress(\"EIB\");"}},
        CicsCase{"SET TRANSACTION('T1') PROGRAM('P1') ENABLED",
                 {"// CICS SET - resource modification", "cicsSystem.setResource(\"'P1'\", params);",
                  "// TODO: TRANSACTION('T1') ENABLED"}},
        CicsCase{"SET", {"// CICS SET - resource modification", "cicsSystem.setResource(\"resource\", params);"}},
        CicsCase{"WEB SEND FROM(X)",
                 {"// TODO: CICS WEB - manual conversion required", "// EXEC CICS WEB SEND FROM(X) END-EXEC"}}));

// The options beyond the quoted hundred characters are kept on a TODO line.
TEST(ExecCics, OtherCommandQuotesTheFirstHundredCharacters) {
  // The fixed start has 27 characters and the X run brings it to 99, so é is the hundredth. In
  // UTF-8 it takes two bytes, and a cut after 100 bytes would split it; the sample thus tells a
  // count of characters from a count of bytes.
  const std::string text = "EXEC CICS WEB RECEIVE INTO(" + std::string(72, 'X') + "é) RESP(WS-RESP) END-EXEC";
  const std::optional<ExecBlock> block = parse_exec_block(text);
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(generate_exec_cics_java(*block, "    "),
            (Lines{"    // EXEC CICS WEB", "    // TODO: CICS WEB - manual conversion required",
                   "    // EXEC CICS WEB RECEIVE INTO(" + std::string(72, 'X') + "é",
                   "    // TODO: INTO(" + std::string(72, 'X') + "é) RESP(WS-RESP) RECEIVE"}));
}

// Splits a name at hyphens and underscores, puts the first part in lower case and gives later
// parts a leading capital: WS, CUST and NAME join as wsCustName.
TEST(ExecCics, ToCamel) {
  // Outer blanks go before the quotation marks do, so a quoted blank survives as a blank. Mixed
  // marks are stripped together, and the empty part in A--B is skipped. Names starting with a
  // hyphen or with Ü come back unchanged, yet Ä and Ç inside a name keep their form while the
  // letters after them are lowered. Blanks are no separators, so ADDRESS OF X is only lowered and
  // is still no Java name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"WS-CUST-NAME", "wsCustName"},
      {"  'ABC'  ", "abc"},
      {"\"'X_Y\"", "xY"},
      {"A--B", "aB"},
      {"100", "100"},
      {"", ""},
      {"' '", " "},
      {"-A", "-A"},
      {"Ünïcode-X", "Ünïcode-X"},
      {"WS-ÄB-ÇD", "wsÄbÇd"},
      {"ADDRESS OF X", "address of x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(_to_camel(in), out) << in;
}

}  // namespace
}  // namespace cobridge
