#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "statement_test_support.hpp"

namespace cobridge {
namespace {

using testing::stmt;
using testing::translate;
using T = StatementType;

// The else part goes into else_children. Left empty, it stands for an IF without ELSE, and no else
// branch is expected.
Statement if_stmt(std::string text, std::vector<Statement> then_part, std::vector<Statement> else_part = {}) {
  Statement s(T::IF, std::move(text));
  s.children = std::move(then_part);
  s.else_children = std::move(else_part);
  return s;
}

// Statements own their nesting and cannot be copied, so no initializer lists.
template <typename First, typename... Rest>
std::vector<First> list(First&& first, Rest&&... rest) {
  // The first argument sets the element type, and the rest are moved in after it in the order
  // given. The arguments are left moved from, so callers pass temporaries.
  std::vector<First> out;
  out.push_back(std::move(first));
  (out.push_back(std::move(rest)), ...);
  return out;
}

// Without statements this is a stacked WHEN, which shares the statements of the next WHEN that has
// some.
WhenBlock when(std::string value, std::vector<Statement> statements = {}) {
  return WhenBlock{std::move(value), std::move(statements)};
}

Statement evaluate(std::string text, std::vector<WhenBlock> whens) {
  Statement s(T::EVALUATE, std::move(text));
  s.when_blocks = std::move(whens);
  return s;
}

// The default depth of 2 gives eight spaces, the level of statements inside a Java method. Tests
// that pass 0 expect lines from the first column.
Lines generate(const Statement& s, int depth = 2) { return translate(s, depth); }

TEST(IfTranslation, BranchesNestOneLevelDeeper) {
  EXPECT_EQ(generate(if_stmt("IF WS-A > 5", list(stmt(T::MOVE, "MOVE 1 TO WS-B")))),
            (Lines{"        if (wsA > 5) {", "            wsB = 1;", "        }"}));
  EXPECT_EQ(generate(if_stmt("IF WS-A > 1 THEN", list(stmt(T::CONTINUE, "CONTINUE")),
                             list(if_stmt("IF B = 2", list(stmt(T::STOP_RUN, "STOP RUN")))))),
            (Lines{"        if (wsA > 1) {", "            // CONTINUE", "        } else {", "            if (b = 2) {",
                   "                System.exit(0);", "            }", "        }"}));
  // An IF with an empty ELSE has no else branch; the bare word IF tests true.
  EXPECT_EQ(generate(if_stmt("IF", {}), 0), (Lines{"if (true) {", "}"}));
  // A condition without a Java form tests true and says so first in its block.
  EXPECT_EQ(generate(if_stmt("IF A = 1 MOVE 2 TO B", list(stmt(T::CONTINUE, "CONTINUE"))), 0),
            (Lines{"if (true) {", "    // TODO: condition - A = 1 MOVE 2 TO B", "    // CONTINUE", "}"}));
}

TEST(EvaluateTranslation, IfChainForTrueAndSwitchOtherwise) {
  // The second WHEN has no statements, so its condition is joined by || with that of the third,
  // NOT EOF. Each part has its own parentheses, which keeps the negation from spreading. OTHER
  // becomes the closing else.
  const Statement chain =
      evaluate("EVALUATE TRUE", list(when("WS-A > 5", list(stmt(T::MOVE, "MOVE 1 TO X"))), when("WS-A = 1"),
                                     when("NOT EOF", list(stmt(T::GOBACK, "GOBACK"))),
                                     when("OTHER", list(stmt(T::MOVE, "MOVE 0 TO X")))));
  // Stacked WHENs share the statements of the last: their conditions joined.
  EXPECT_EQ(generate(chain),
            (Lines{"        if (wsA > 5) {", "            x = 1;", "        } else if ((wsA = 1) || (!(eof))) {",
                   "            return;", "        } else {", "            x = 0;", "        }"}));
  // The WHENs after 'A' have no statements until the last, so their labels stand directly above
  // default with no break between them. The word other in small letters is still recognised.
  const Statement sw =
      evaluate("EVALUATE WS-CODE", list(when("'A'", list(stmt(T::MOVE, "MOVE 1 TO X"))), when("'B'"), when("SPACES"),
                                        when("ZERO"), when("other", list(stmt(T::DISPLAY, "DISPLAY 'NO'")))));
  // Stacked WHENs are labels of one case.
  EXPECT_EQ(
      generate(sw),
      (Lines{"        switch (wsCode) {", "            case \"A\":", "                x = 1;", "                break;",
             "            case \"B\":", "            case \"\":", "            case 0:", "            default:",
             "                System.out.println(\"NO\");", "                break;", "        }"}));
}

// An EVALUATE that a switch cannot state (ranges, several subjects, NOT, a
// subject that is no name) is an if-chain of comparisons; a chain always opens
// with if and closes once, whatever the order of its WHENs.
TEST(EvaluateTranslation, IfChainWhereNoSwitchFits) {
  // A subject whose values are texts is compared by value.
  const Statement range = evaluate(
      "EVALUATE WS-CODE",
      list(when("'A'", list(stmt(T::MOVE, "MOVE 1 TO X"))), when("'B' THRU 'D'", list(stmt(T::MOVE, "MOVE 2 TO X"))),
           when("NOT 'Z'", list(stmt(T::CONTINUE, "CONTINUE"))), when("OTHER", list(stmt(T::GOBACK, "GOBACK")))));
  // THRU includes both ends: 'B' THRU 'D' needs compareTo to give at least 0 against B and at most
  // 0 against D. NOT wraps the whole comparison, and one WHEN that no case label can state turns
  // the entire EVALUATE into an if-chain.
  EXPECT_EQ(generate(range, 0),
            (Lines{"if (wsCode.equals(\"A\")) {", "    x = 1;",
                   "} else if (wsCode.compareTo(\"B\") >= 0 && wsCode.compareTo(\"D\") <= 0) {", "    x = 2;",
                   "} else if (!(wsCode.equals(\"Z\"))) {", "    // CONTINUE", "} else {", "    return;", "}"}));
  // Numeric values use the plain operators, so 1 THRU 5 becomes two comparisons joined by &&, with
  // both ends included.
  const Statement numbers = evaluate("EVALUATE WS-N", list(when("1 THRU 5", list(stmt(T::MOVE, "MOVE 1 TO X"))),
                                                           when("NOT 9", list(stmt(T::MOVE, "MOVE 2 TO X")))));
  EXPECT_EQ(generate(numbers, 0),
            (Lines{"if (wsN >= 1 && wsN <= 5) {", "    x = 1;", "} else if (!(wsN == 9)) {", "    x = 2;", "}"}));
  // ALSO pairs values with subjects by position. The part under TRUE is a condition of its own,
  // and the part under WS-X is compared with it. ANY matches everything, so it adds no test, and
  // the second WHEN is left with one comparison. That WHEN has no statements and none follow it,
  // so its block is empty.
  const Statement also =
      evaluate("EVALUATE TRUE ALSO WS-X",
               list(when("A > 1 ALSO 'Y'", list(stmt(T::CONTINUE, "CONTINUE"))), when("ANY ALSO 'N'")));
  EXPECT_EQ(generate(also, 0), (Lines{"if ((a > 1) && (wsX.equals(\"Y\"))) {", "    // CONTINUE",
                                      "} else if ((wsX.equals(\"N\"))) {", "}"}));
  // One subject with a plain literal still fits a switch, even when the subject is a part of a
  // field. The start of 1 becomes 1 - 1, and the length of 2 becomes the end of the second
  // substring.
  EXPECT_EQ(generate(evaluate("EVALUATE WS-X(1:2)", list(when("'AB'"))), 0),
            (Lines{"switch (wsX.substring(1 - 1).substring(0, 2)) {", "    case \"AB\":", "        break;", "}"}));
  EXPECT_EQ(generate(evaluate("EVALUATE A ALSO B", {}), 0), (Lines{"// TODO: EVALUATE A ALSO B"}));
  // An OTHER that comes first has no if to be the else of, so it opens the chain as if (true).
  EXPECT_EQ(generate(evaluate("EVALUATE", list(when("OTHER"))), 0), (Lines{"if (true) {", "}"}));
  EXPECT_EQ(generate(evaluate("EVALUATE TRUE", {}), 0), (Lines{"// TODO: EVALUATE TRUE"}));
  // The WHEN A = 1 is stacked on the second OTHER. Together they match anything, so they form the
  // closing else and A = 1 is not tested.
  const Statement other_first =
      evaluate("EVALUATE TRUE", list(when("OTHER", list(stmt(T::GOBACK, "GOBACK"))), when("A = 1"), when("OTHER")));
  EXPECT_EQ(generate(other_first, 0), (Lines{"if (true) {", "    return;", "} else {", "}"}));
}

TEST(PerformTranslation, ShapesInOrder) {
  // UNTIL names the condition that ends the loop, while a Java loop states the one that keeps it
  // going, so each condition is negated. TEST AFTER needs do and while, because its body runs once
  // before the first test. A range of paragraphs becomes a call of the first and of the last, with
  // a comment between them for those in the middle. Names are made fit for Java: 200-PROCESS gives
  // _200Process, and the reserved word CLASS gives class_.
  const std::vector<testing::StatementCase> cases = {
      {T::PERFORM,
       "PERFORM 200-PROCESS VARYING WS-I FROM 1 BY 1 UNTIL WS-I > WS-MAX",
       {"for (wsI = 1; !(wsI > wsMax); wsI += 1) {", "    _200Process();", "}"}},
      // Each AFTER phrase varies a loop further in; BY defaults to 1.
      {T::PERFORM,
       "PERFORM P VARYING I FROM 1 BY 1 UNTIL I > 3 AFTER J FROM 1 UNTIL J > 2",
       {"for (i = 1; !(i > 3); i += 1) {", "    for (j = 1; !(j > 2); j += 1) {", "        p();", "    }", "}"}},
      {T::PERFORM, "PERFORM READ-PARA UNTIL WS-EOF = 'Y'", {"while (!(wsEof = \"Y\")) {", "    readPara();", "}"}},
      {T::PERFORM, "PERFORM INIT-PARA WS-N TIMES", {"for (int i = 0; i < wsN; i++) {", "    initPara();", "}"}},
      {T::PERFORM,
       "PERFORM 100-INIT THRU 100-EXIT",
       {"// PERFORM 100-INIT THRU 100-EXIT", "_100Init();", "// ... through ...", "_100Exit();"}},
      // The loop phrases apply to a range of paragraphs as well.
      {T::PERFORM,
       "PERFORM P THRU Q UNTIL X > 1",
       {"while (!(x > 1)) {", "    // PERFORM P THRU Q", "    p();", "    // ... through ...", "    q();", "}"}},
      {T::PERFORM,
       "PERFORM 100-INIT THROUGH 100-EXIT",
       {"// PERFORM 100-INIT THRU 100-EXIT", "_100Init();", "// ... through ...", "_100Exit();"}},
      {T::PERFORM, "PERFORM P WITH TEST AFTER UNTIL X > 1", {"do {", "    p();", "} while (!(x > 1));"}},
      {T::PERFORM, "PERFORM P TEST BEFORE UNTIL X > 1", {"while (!(x > 1)) {", "    p();", "}"}},
      {T::PERFORM, "PERFORM P FOREVER", {"while (true) {", "    p();", "}"}},
      {T::PERFORM, "PERFORM CLASS", {"class_();"}},
      // A loop phrase of no known shape is kept whole beside the call.
      {T::PERFORM, "PERFORM P VARYING X", {"// TODO: PERFORM P VARYING X", "p();"}},
      {T::PERFORM, "perform main-loop", {"mainLoop();"}},
      {T::PERFORM, "PERFORM", {"// TODO: PERFORM"}},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.type, c.cobol), c.java) << c.cobol;
  // The table runs at one depth only, so this shows that the opening line, the call and the
  // closing brace all move in with it.
  EXPECT_EQ(translate(T::PERFORM, "PERFORM A UNTIL B", 2),
            (Lines{"        while (!(b)) {", "            a();", "        }"}));
}

// A fixed-format paragraph through the parser and the translators.
TEST(ControlFlowEndToEnd, NestedBlocksFromSource) {
  // Each kind of block sits inside another: an EVALUATE in the IF, an IF in its OTHER branch, and
  // a counted PERFORM in the ELSE. The indents in the source are for reading, while END-IF and
  // END-EVALUATE close the blocks.
  const std::string source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. FLOW.\n"
      "       PROCEDURE DIVISION.\n"
      "       MAIN-PARA.\n"
      "           IF WS-COUNT > 10\n"
      "               EVALUATE TRUE\n"
      "                   WHEN WS-CODE = 'A'\n"
      "                       ADD 1 TO WS-A\n"
      "                   WHEN OTHER\n"
      "                       IF WS-B NOT = ZERO\n"
      "                           MOVE ZERO TO WS-B\n"
      "                       END-IF\n"
      "               END-EVALUATE\n"
      "           ELSE\n"
      "               PERFORM CALC-PARA 3 TIMES\n"
      "           END-IF.\n"
      "           GO TO END-PARA.\n";
  const CobolProgram program = CobolParser().parse_string(source);
  // Stops the test before the first paragraph is indexed when the parser found another number of
  // them.
  ASSERT_EQ(program.paragraphs.size(), 1u);
  // Each nested block must move in by four more spaces, starting from eight. WS-B NOT = ZERO gives
  // !=, and the GO TO gives a call below a comment, since Java has no such jump.
  EXPECT_EQ(testing::translate_all(program.paragraphs[0].statements, 2),
            (Lines{
                "        if (wsCount > 10) {",
                "            if (wsCode = \"A\") {",
                "                wsA += 1;",
                "            } else {",
                "                if (wsB != 0) {",
                "                    wsB = 0;",
                "                }",
                "            }",
                "        } else {",
                "            for (int i = 0; i < 3; i++) {",
                "                calcPara();",
                "            }",
                "        }",
                "        // GO TO END-PARA - requires manual refactoring",
                "        endPara();",
            }));
}

// In-line loops around the Java forms of their pieces: the condition's own
// form, a break that names its loop only where a switch stands between, and a
// condition without a Java form tested as true with its TODO line in the body.
TEST(ControlFlowEndToEnd, InLineLoopsAroundJavaForms) {
  struct Case {
    std::string cobol;
    std::vector<std::string> java;
  };
  const std::vector<Case> cases = {
      {"PERFORM UNTIL WS-A NOT = 'Y'\n"
       "               EVALUATE WS-C WHEN 1 EXIT PERFORM END-EVALUATE\n"
       "           END-PERFORM.",
       {"loop0: while (!(wsA != \"Y\")) {", "    switch (wsC) {", "        case 1:", "            break loop0;",
        "            break;", "    }", "}"}},
      {"PERFORM UNTIL WS-A > 1\n"
       "               EVALUATE WS-C WHEN 1 THRU 3 EXIT PERFORM END-EVALUATE\n"
       "           END-PERFORM.",
       {"while (!(wsA > 1)) {", "    if (wsC >= 1 && wsC <= 3) {", "        break;", "    }", "}"}},
      {"PERFORM VARYING WS-I FROM 1 BY 1 UNTIL WS-I > 9\n"
       "                   AFTER WS-J FROM WS-I UNTIL WS-J =\n"
       "               EXIT PERFORM CYCLE\n"
       "           END-PERFORM.",
       {"for (wsI = 1; !(wsI > 9); wsI += 1) {", "    for (wsJ = wsI; !(true); wsJ += 1) {",
        "        // TODO: condition - WS-J =", "        continue;", "    }", "}"}},
      {"PERFORM WITH TEST AFTER UNTIL A = OR\n"
       "               CONTINUE\n"
       "           END-PERFORM.",
       {"do {", "    // TODO: condition - A = OR", "    // CONTINUE", "} while (!(true));"}},
  };
  for (const Case& c : cases) {
    // The eleven spaces place the first line of the case in column 12, where statements may start.
    // Later lines of a case bring their own indent, which is why the table holds wide gaps.
    const std::string source =
        "       IDENTIFICATION DIVISION.\n"
        "       PROGRAM-ID. LOOPS.\n"
        "       PROCEDURE DIVISION.\n"
        "       MAIN-PARA.\n"
        "           " +
        c.cobol + "\n";
    const CobolProgram program = CobolParser().parse_string(source);
    // A wrong count here ends the whole test, not just this round of the loop, so the COBOL text
    // is printed to tell which case it was.
    ASSERT_EQ(program.paragraphs.size(), 1u) << c.cobol;
    EXPECT_EQ(testing::translate_all(program.paragraphs[0].statements, 0), c.java) << c.cobol;
  }
}

}  // namespace
}  // namespace cobridge
