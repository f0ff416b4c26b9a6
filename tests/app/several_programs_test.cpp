// Sources that hold more than one unit: programs one after the other, a program
// nested in another, and a class with several methods. Every program becomes its
// own main class and every method a method of its class; nothing is lost.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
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
using Files = std::map<std::string, std::string>;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each search restarts one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa". An empty part ends the loop as well, since a search that starts past the
// end of the text gives npos.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++count;
  return count;
}

// What one conversion left behind, held by value: console text and exit status, the generated
// files as path to content, and the parsed report. Tests read it after the temporary tree of
// convert_one has gone out of scope, so nothing in here may refer back to that tree.
struct Outcome {
  ProcessResult result;
  Files files;
  nlohmann::json report;
};

// Puts the source alone in the input folder, runs the batch with one worker, then reads the output
// and the report back. The name matters beyond the disk: it appears in the console lines that
// tests compare. A report that is not valid JSON makes parse throw, which fails the calling test
// before its own checks.
Outcome convert_one(const std::string& name, const std::string& source) {
  TempTree tree;
  tree.write("in/" + name, source);
  // The report lies beside the output folder, not in it, so it does not turn up among the
  // generated files in the snapshot.
  const std::string report = tree.path("report.json").string();
  // The files and the report start empty and are filled in below, because they can be read back
  // only once the batch has run.
  Outcome outcome{run_batch_in_process(
                      {"-i", tree.path("in").string(), "-o", tree.path("out").string(), "-j", "1", "--report", report}),
                  {},
                  {}};
  outcome.files = snapshot(tree.path("out"));
  outcome.report = nlohmann::json::parse(testing::read_text(report));
  return outcome;
}

// END PROGRAM ALPHA closes the first unit and the second opens with its own IDENTIFICATION
// DIVISION. Each program has a literal, a field and a paragraph of its own, so a class that took
// in part of the other program gives itself away.
TEST(SeveralPrograms, ConsecutiveProgramsEachGetTheirOwnMainClass) {
  const Outcome outcome = convert_one("TWO.cbl",
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       PROGRAM-ID. ALPHA.\n"
                                      "       DATA DIVISION.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01  WS-A  PIC X(5).\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       A-MAIN.\n"
                                      "           DISPLAY 'IN ALPHA'.\n"
                                      "           STOP RUN.\n"
                                      "       END PROGRAM ALPHA.\n"
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       PROGRAM-ID. BETA.\n"
                                      "       DATA DIVISION.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01  WS-B  PIC 9(3).\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       B-MAIN.\n"
                                      "           DISPLAY 'IN BETA'.\n"
                                      "           GOBACK.\n"
                                      "       END PROGRAM BETA.\n");
  // ASSERT stops the test here and prints the console text. After a failed conversion the at()
  // lookups below could throw over a missing file and hide the cause.
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out << outcome.result.err;
  // The heading belongs to the source and not to the program: two programs in TWO.cbl still print
  // it once.
  EXPECT_EQ(count_of(outcome.result.out, "--- Processing: TWO.cbl ---"), 1u) << outcome.result.out;
  const std::string& alpha = outcome.files.at("com/migrated/Alpha.java");
  const std::string& beta = outcome.files.at("com/migrated/Beta.java");
  // Each class is checked both ways. Its own literal, field and method must be there, which
  // catches lost code; the other program's must be absent, which catches two programs merged into
  // one class.
  EXPECT_TRUE(has(alpha, "\"IN ALPHA\"") && has(alpha, "wsA") && has(alpha, "public void aMain()")) << alpha;
  EXPECT_FALSE(has(alpha, "IN BETA") || has(alpha, "wsB")) << alpha;
  EXPECT_TRUE(has(beta, "\"IN BETA\"") && has(beta, "wsB") && has(beta, "public void bMain()")) << beta;
  EXPECT_FALSE(has(beta, "IN ALPHA") || has(beta, "wsA")) << beta;
  // The report's entry for the source: named by its first program, counting both.
  const nlohmann::json& entry = outcome.report.at("files").at(0);
  EXPECT_EQ(entry.at("program_id"), "ALPHA");
  // A-MAIN and B-MAIN make 2 paragraphs; DISPLAY and STOP RUN in the first with DISPLAY and GOBACK
  // in the second make 4 statements. Counting the first program alone would give 1 and 2.
  EXPECT_EQ(entry.at("counts").at("paragraphs"), 2);
  EXPECT_EQ(entry.at("counts").at("statements_total"), 4);
  // Just the two main classes: WS-A and WS-B are single items with no fields below them, so no
  // record class joins the list.
  EXPECT_EQ(entry.at("classes").size(), 2u);
}

// Programs of one source often share their record names with other layouts.
// The later program's class gets its own name, as across sources, and its main
// class uses it; the same layout shares one file.
TEST(SeveralPrograms, ProgramsOfOneSourceDoNotOverwriteEachOthersClasses) {
  std::string source;
  // The order matters. ALPHA takes the name WsRec, BETA needs another because its layout differs,
  // and GAMMA repeats ALPHA's layout after BETA, so a match has to be found with an earlier class
  // and not just with the latest one.
  for (const std::string name : {"ALPHA", "BETA", "GAMMA"}) {
    const std::string field = name == "BETA" ? "WS-TOTAL  PIC 9(5)" : "WS-NAME  PIC X(8)";
    const std::vector<std::string> lines = {
        "IDENTIFICATION DIVISION.",
        "PROGRAM-ID. " + name + ".",
        "DATA DIVISION.",
        "WORKING-STORAGE SECTION.",
        "01  WS-REC.",
        "    05  " + field + ".",
        "PROCEDURE DIVISION.",
        "MAIN-PARA.",
        "    DISPLAY WS-REC.",
        "    GOBACK.",
        "END PROGRAM " + name + ".",
    };
    // Seven spaces move the text to column 8, where area A of fixed-format COBOL begins. Lines
    // with four spaces of their own, such as DISPLAY, land in column 12, the start of area B.
    for (const std::string& line : lines) source += "       " + line + "\n";
  }
  const Outcome outcome = convert_one("THREE.cbl", source);
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out << outcome.result.err;
  // The field names tell the layouts apart: wsName can only come from ALPHA or GAMMA, wsTotal only
  // from BETA. Had BETA overwritten the first file, wsName would be missing here.
  EXPECT_TRUE(has(outcome.files.at("com/migrated/model/WsRec.java"), "wsName"));
  EXPECT_TRUE(has(outcome.files.at("com/migrated/model/WsRec_2.java"), "wsTotal"));
  // GAMMA's record equals ALPHA's, so it must reuse WsRec. A third file would mean that names are
  // numbered by use without comparing the content.
  EXPECT_FALSE(outcome.files.contains("com/migrated/model/WsRec_3.java"));
  // Only the type carries the suffix; the field stays wsRec, as it comes from the COBOL name.
  // Declaration and constructor call have to agree on WsRec_2, or BETA would work on ALPHA's
  // layout, which has no wsTotal.
  EXPECT_TRUE(has(outcome.files.at("com/migrated/Beta.java"), "private WsRec_2 wsRec = new WsRec_2();"));
  EXPECT_TRUE(has(outcome.files.at("com/migrated/Gamma.java"), "private WsRec wsRec = new WsRec();"));
  // The rename must be announced, naming the taken class, the source and the new class. Both
  // programs are in THREE.cbl, so that one name appears although the clash is within a single
  // source.
  EXPECT_TRUE(
      has(outcome.result.out,
          "  Warning: Class name taken: WsRec already written for THREE.cbl; this program's class is WsRec_2\n"))
      << outcome.result.out;
}

// INNER starts after OUTER's statements but before END PROGRAM OUTER, so its header has to end
// OUTER's procedure even though OUTER is still open. The two END PROGRAM lines then close the
// programs from the inside out.
TEST(SeveralPrograms, ANestedProgramIsConvertedApartFromItsParent) {
  const Outcome outcome = convert_one("NEST.cbl",
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       PROGRAM-ID. OUTER.\n"
                                      "       DATA DIVISION.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01  WS-OUT  PIC X(5).\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       OUT-MAIN.\n"
                                      "           CALL 'INNER'.\n"
                                      "           DISPLAY 'IN OUTER'.\n"
                                      "           STOP RUN.\n"
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       PROGRAM-ID. INNER.\n"
                                      "       DATA DIVISION.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01  WS-IN  PIC X(5).\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       IN-MAIN.\n"
                                      "           DISPLAY 'IN INNER'.\n"
                                      "           GOBACK.\n"
                                      "       END PROGRAM INNER.\n"
                                      "       END PROGRAM OUTER.\n");
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out << outcome.result.err;
  const std::string& outer = outcome.files.at("com/migrated/Outer.java");
  const std::string& inner = outcome.files.at("com/migrated/Inner.java");
  EXPECT_TRUE(has(outer, "\"IN OUTER\"") && has(outer, "wsOut")) << outer;
  // The search is for the whole literal and not for INNER alone, because OUTER calls INNER and may
  // rightly mention its name. The search is case-sensitive, so wsIn matches the field of the
  // nested program and not upper-case COBOL text.
  EXPECT_FALSE(has(outer, "IN INNER") || has(outer, "wsIn")) << outer;
  EXPECT_TRUE(has(inner, "\"IN INNER\"") && has(inner, "wsIn") && has(inner, "public void inMain()")) << inner;
  EXPECT_FALSE(has(inner, "IN OUTER") || has(inner, "wsOut")) << inner;
}

// Covers both shapes of a method in one class: DEPOSIT and REPORT-BALANCE have their statements
// directly under PROCEDURE DIVISION, while WITHDRAW has two paragraphs. The class storage is used
// from all three methods, so it must become state that they share.
TEST(SeveralPrograms, EveryMethodOfAClassBecomesAMethodOfItsClass) {
  // The layout of a class without division headers: its storage, then each method
  // with its own storage and procedure. A method whose statements stand in
  // paragraphs runs the first of them.
  const Outcome outcome = convert_one("ACCOUNT.cbl",
                                      "       CLASS-ID. ACCOUNT.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01  WS-BALANCE  PIC 9(7) VALUE 0.\n"
                                      "       METHOD-ID. DEPOSIT.\n"
                                      "       LOCAL-STORAGE SECTION.\n"
                                      "       01  LS-AMOUNT  PIC 9(5).\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "           ADD LS-AMOUNT TO WS-BALANCE.\n"
                                      "           DISPLAY 'DEPOSITED'.\n"
                                      "       END METHOD DEPOSIT.\n"
                                      "       METHOD-ID. WITHDRAW.\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       CHECK-FUNDS.\n"
                                      "           IF WS-BALANCE > 0\n"
                                      "               PERFORM TAKE-MONEY\n"
                                      "           END-IF.\n"
                                      "       TAKE-MONEY.\n"
                                      "           SUBTRACT 1 FROM WS-BALANCE.\n"
                                      "       END METHOD WITHDRAW.\n"
                                      "       METHOD-ID. REPORT-BALANCE.\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "           DISPLAY WS-BALANCE.\n"
                                      "       END METHOD REPORT-BALANCE.\n"
                                      "       END CLASS ACCOUNT.\n");
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out << outcome.result.err;
  const std::string& java = outcome.files.at("com/migrated/Account.java");
  // One unbroken block, so the order counts too: the class's own storage first, then the local
  // storage of DEPOSIT, which also becomes a field of the class. VALUE 0 gives wsBalance its
  // initial value; LS-AMOUNT has no VALUE clause and is declared without one.
  EXPECT_TRUE(has(java,
                  "    // COBOL: WS-BALANCE PIC 9(7)\n"
                  "    private int wsBalance = 0;\n"
                  "    // COBOL: LS-AMOUNT PIC 9(5)\n"
                  "    private int lsAmount;\n"))
      << java;
  // A single expected text from DEPOSIT to REPORT-BALANCE fixes the order of the methods and
  // leaves no room for a stray one between them. The body of withdraw() is just a call to
  // checkFunds(), its first paragraph; takeMoney() is reached through the PERFORM inside the IF.
  // The two methods without paragraphs hold their statements themselves.
  EXPECT_TRUE(has(java,
                  "    /**\n"
                  "     * Migrated from COBOL paragraph: DEPOSIT\n"
                  "     */\n"
                  "    public void deposit() {\n"
                  "        wsBalance += lsAmount;\n"
                  "        System.out.println(\"DEPOSITED\");\n"
                  "    }\n"
                  "\n"
                  "    /**\n"
                  "     * Migrated from COBOL paragraph: WITHDRAW\n"
                  "     */\n"
                  "    public void withdraw() {\n"
                  "        checkFunds();\n"
                  "    }\n"
                  "\n"
                  "    /**\n"
                  "     * Migrated from COBOL paragraph: CHECK-FUNDS\n"
                  "     */\n"
                  "    public void checkFunds() {\n"
                  "        if (wsBalance > 0) {\n"
                  "            takeMoney();\n"
                  "        }\n"
                  "    }\n"
                  "\n"
                  "    /**\n"
                  "     * Migrated from COBOL paragraph: TAKE-MONEY\n"
                  "     */\n"
                  "    public void takeMoney() {\n"
                  "        wsBalance -= 1;\n"
                  "    }\n"
                  "\n"
                  "    /**\n"
                  "     * Migrated from COBOL paragraph: REPORT-BALANCE\n"
                  "     */\n"
                  "    public void reportBalance() {\n"
                  "        System.out.println(wsBalance);\n"
                  "    }\n"))
      << java;
}

// IDENTIFICATION DIVISION occurs four times here, for the class, the object and both methods, yet
// all of it belongs to one class. A reader that took each header for the start of a new program
// would scatter the balance and the methods that use it.
TEST(SeveralPrograms, AClassWithObjectStorageAndHeadedMethodsKeepsEveryPart) {
  // The layout with division headers: the instance storage under OBJECT, each
  // method under its own IDENTIFICATION DIVISION header.
  const Outcome outcome = convert_one("ACCT.cbl",
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       CLASS-ID. ACCOUNT INHERITS BASE.\n"
                                      "       ENVIRONMENT DIVISION.\n"
                                      "       CONFIGURATION SECTION.\n"
                                      "       REPOSITORY.\n"
                                      "           CLASS BASE IS \"java.lang.Object\".\n"
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       OBJECT.\n"
                                      "       DATA DIVISION.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01  ACCOUNT-BALANCE  PIC S9(9) VALUE 0.\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       METHOD-ID. \"credit\".\n"
                                      "       DATA DIVISION.\n"
                                      "       LINKAGE SECTION.\n"
                                      "       01  IN-AMOUNT  PIC S9(9).\n"
                                      "       PROCEDURE DIVISION USING IN-AMOUNT.\n"
                                      "           ADD IN-AMOUNT TO ACCOUNT-BALANCE.\n"
                                      "       END METHOD \"credit\".\n"
                                      "       IDENTIFICATION DIVISION.\n"
                                      "       METHOD-ID. \"print\".\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "           DISPLAY \"Balance: \" ACCOUNT-BALANCE.\n"
                                      "       END METHOD \"print\".\n"
                                      "       END OBJECT.\n"
                                      "       END CLASS ACCOUNT.\n");
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out << outcome.result.err;
  const std::string& java = outcome.files.at("com/migrated/Account.java");
  // Comes from the storage under OBJECT, not from the class header. The PROCEDURE DIVISION right
  // after that storage has no statements of its own and serves just to introduce the methods.
  EXPECT_TRUE(has(java, "    private int accountBalance = 0;\n")) << java;
  // The method name is a quoted literal in the source and must lose its quotes to become a Java
  // name. The USING item does not appear in the signature: credit() takes no arguments, and its
  // body refers to inAmount by name.
  EXPECT_TRUE(has(java,
                  "    public void credit() {\n"
                  "        accountBalance += inAmount;\n"
                  "    }\n"))
      << java;
  // DISPLAY with two operands becomes one println that joins them, so the label and the balance
  // stay on the same line.
  EXPECT_TRUE(has(java,
                  "    public void print() {\n"
                  "        System.out.println(\"Balance: \" + accountBalance);\n"
                  "    }\n"))
      << java;
}

// The statements inside the methods end without a period, so each END METHOD also has to close the
// statement before it. If it were read as more of that statement, the following method would be
// swallowed.
TEST(SeveralPrograms, AMethodAfterFactoryAndObjectWithoutHeadersKeepsItsBody) {
  // No division headers: the OBJECT storage follows the FACTORY's last END
  // METHOD, and the first instance method must not be read as part of it.
  const Outcome outcome = convert_one("STACK.cbl",
                                      "       CLASS-ID. STACK.\n"
                                      "       FACTORY.\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       METHOD-ID. \"create\".\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "           MOVE 0 TO STACK-TOP\n"
                                      "       END METHOD \"create\".\n"
                                      "       END FACTORY.\n"
                                      "       OBJECT.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01 STACK-TOP PIC 9(4) VALUE 0.\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       METHOD-ID. \"push\".\n"
                                      "       LINKAGE SECTION.\n"
                                      "       01 LNK-ITEM PIC X(20).\n"
                                      "       PROCEDURE DIVISION USING LNK-ITEM.\n"
                                      "           ADD 1 TO STACK-TOP\n"
                                      "       END METHOD \"push\".\n"
                                      "       METHOD-ID. \"pop\".\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "           SUBTRACT 1 FROM STACK-TOP\n"
                                      "       END METHOD \"pop\".\n"
                                      "       END OBJECT.\n"
                                      "       END CLASS STACK.\n");
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out << outcome.result.err;
  const std::string& java = outcome.files.at("com/migrated/Stack.java");
  // FACTORY and OBJECT end up in one Java class with one set of fields. The storage of OBJECT must
  // therefore survive although the FACTORY part, with a method of its own, comes before it.
  EXPECT_TRUE(has(java, "    private int stackTop = 0;\n")) << java;
  // The factory method uses STACK-TOP, which is declared further down under OBJECT. Its body must
  // still name the same stackTop field that push() and pop() change.
  EXPECT_TRUE(has(java,
                  "    public void create() {\n"
                  "        stackTop = 0;\n"
                  "    }\n"))
      << java;
  // This is the method at risk: push is the first one after the OBJECT storage, and its body must
  // hold its own ADD. With LNK-ITEM declared in between, its linkage section has to be told apart
  // from the object's storage as well.
  EXPECT_TRUE(has(java,
                  "    public void push() {\n"
                  "        stackTop += 1;\n"
                  "    }\n"))
      << java;
  // The last method, followed by END OBJECT and END CLASS instead of another METHOD-ID, must not
  // lose its statement to those closing lines.
  EXPECT_TRUE(has(java,
                  "    public void pop() {\n"
                  "        stackTop -= 1;\n"
                  "    }\n"))
      << java;
}

// Java methods of one class share a single set of names, while COBOL paragraph names are local to
// their method. A clash is resolved by putting the method's name in front: MAIN-LOGIC of WITHDRAW
// becomes WITHDRAW-MAIN-LOGIC and so withdrawMainLogic(), while the first method keeps its plain
// names.
TEST(SeveralPrograms, ParagraphNamesRepeatedAcrossMethodsStayApart) {
  // Each method has its own MAIN-LOGIC, APPLY-AMOUNT and EXIT-METHOD, and the
  // second one a paragraph named like the first method: the second method's
  // paragraphs get names of their own, and its PERFORM and GO TO follow them.
  const Outcome outcome = convert_one("ACCOUNT.cbl",
                                      "       CLASS-ID. ACCOUNT.\n"
                                      "       WORKING-STORAGE SECTION.\n"
                                      "       01  WS-BALANCE  PIC 9(7) VALUE 0.\n"
                                      "       METHOD-ID. DEPOSIT.\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       MAIN-LOGIC.\n"
                                      "           PERFORM APPLY-AMOUNT\n"
                                      "           GO TO EXIT-METHOD.\n"
                                      "       APPLY-AMOUNT.\n"
                                      "           ADD 1 TO WS-BALANCE.\n"
                                      "       EXIT-METHOD.\n"
                                      "           EXIT METHOD.\n"
                                      "       END METHOD DEPOSIT.\n"
                                      "       METHOD-ID. WITHDRAW.\n"
                                      "       PROCEDURE DIVISION.\n"
                                      "       MAIN-LOGIC.\n"
                                      "           IF WS-BALANCE > 0\n"
                                      "               PERFORM APPLY-AMOUNT THRU DEPOSIT\n"
                                      "           END-IF\n"
                                      "           GO TO EXIT-METHOD.\n"
                                      "       APPLY-AMOUNT.\n"
                                      "           SUBTRACT 1 FROM WS-BALANCE.\n"
                                      "       DEPOSIT.\n"
                                      "           DISPLAY 'NOT A DEPOSIT'.\n"
                                      "       EXIT-METHOD.\n"
                                      "           EXIT METHOD.\n"
                                      "       END METHOD WITHDRAW.\n"
                                      "       END CLASS ACCOUNT.\n");
  ASSERT_EQ(outcome.result.status, 0) << outcome.result.out << outcome.result.err;
  const std::string& java = outcome.files.at("com/migrated/Account.java");
  // Two methods and seven paragraphs give nine names: DEPOSIT with three paragraphs and WITHDRAW
  // with four.
  for (const char* method : {"deposit", "mainLogic", "applyAmount", "exitMethod", "withdraw", "withdrawMainLogic",
                             "withdrawApplyAmount", "withdrawDeposit", "withdrawExitMethod"}) {
    // Exactly one declaration each: none means a lost paragraph, two would be a duplicate method
    // that Java rejects. The leading "public void " keeps mainLogic from also matching inside
    // withdrawMainLogic.
    EXPECT_EQ(count_of(java, std::string("public void ") + method + "()"), 1u) << method << "\n" << java;
  }
  // The method named DEPOSIT enters its own first paragraph. The later paragraph of the same name
  // in WITHDRAW must neither replace this body nor be added to it.
  EXPECT_TRUE(has(java,
                  "    public void deposit() {\n"
                  "        mainLogic();\n"
                  "    }\n"))
      << java;
  // The first method's references keep the plain names, so renaming in WITHDRAW must not reach
  // back into it. Its GO TO is written as a comment with the original target, followed by a call
  // to that paragraph.
  EXPECT_TRUE(has(java,
                  "    public void mainLogic() {\n"
                  "        applyAmount();\n"
                  "        // GO TO EXIT-METHOD - requires manual refactoring\n"
                  "        exitMethod();\n"
                  "    }\n"))
      << java;
  // The entry call has to follow the renaming too. Calling mainLogic() here would run the first
  // method's paragraphs and add 1 to the balance where WITHDRAW subtracts 1.
  EXPECT_TRUE(has(java,
                  "    public void withdraw() {\n"
                  "        withdrawMainLogic();\n"
                  "    }\n"))
      << java;
  // Both ends of the THRU range are renamed, in the calls as well as in the comments. The end
  // named DEPOSIT is the critical one: it must mean WITHDRAW's own paragraph, which displays a
  // text, and not the method deposit(), which would add 1 through applyAmount(). The GO TO stands
  // after END-IF, so its call comes outside the if and runs whatever the balance is.
  EXPECT_TRUE(has(java,
                  "    public void withdrawMainLogic() {\n"
                  "        if (wsBalance > 0) {\n"
                  "            // PERFORM WITHDRAW-APPLY-AMOUNT THRU WITHDRAW-DEPOSIT\n"
                  "            withdrawApplyAmount();\n"
                  "            // ... through ...\n"
                  "            withdrawDeposit();\n"
                  "        }\n"
                  "        // GO TO WITHDRAW-EXIT-METHOD - requires manual refactoring\n"
                  "        withdrawExitMethod();\n"
                  "    }\n"))
      << java;
}

}  // namespace
}  // namespace cobridge
