#include <gtest/gtest.h>

#include <vector>

#include "statement_test_support.hpp"

namespace cobridge {
namespace {

using testing::StatementCase;
using testing::translate;
using T = StatementType;

// A mismatch does not stop the loop. The failure is reported at this line whichever test made the
// call, so the streamed COBOL text is what identifies the row.
void expect_cases(const std::vector<StatementCase>& cases) {
  for (const StatementCase& c : cases) EXPECT_EQ(translate(c.type, c.cobol), c.java) << c.cobol;
}

// Each receiver gets its own assignment, and receivers may be parted by blanks alone. Qualifiers
// must therefore be consumed first: in TO B IN C OF D E the words IN and OF tie B, C and D
// together as d.c.b, and E starts a new receiver. ROUNDED belongs to the receiver just before it,
// so in A ROUNDED B only the line for A carries the remark; with no receiver before it, ROUNDED is
// itself taken as a name.
TEST(DataStatements, MoveAndArithmetic) {
  // GIVING names a separate target and leaves the operands unchanged; without it the receiver is
  // updated in place, as in wsBal - 5 stored in wsNet against wsTotal /= 3. The direction of
  // DIVIDE depends on the keyword: A BY B is a / b, A INTO B is b / a, and REMAINDER uses the same
  // two operands in the same order. COMPUTE splits at the first equals sign outside the literal,
  // so 'A=B' survives whole.
  expect_cases({
      {T::MOVE, "MOVE 'ABC' TO WS-X", {"wsX = \"ABC\";"}},
      {T::MOVE, "MOVE SPACES TO WS-NAME WS-ADDR", {"wsName = \"\";", "wsAddr = \"\";"}},
      {T::MOVE, "MOVE WS-A TO WS-B OF WS-REC", {"wsRec.wsB = wsA;"}},
      {T::MOVE, "MOVE A TO B IN C OF D E", {"d.c.b = a;", "e = a;"}},
      {T::MOVE, "MOVE WS-TAB(I) TO WS-TAB(J)", {"wsTab(j) = wsTab.get(i - 1);"}},
      {T::MOVE, "MOVE 1 TO A, B", {"a = 1;", "b = 1;"}},
      {T::MOVE, "MOVE CORRESPONDING IN-REC TO OUT-REC", {"// TODO: MOVE CORRESPONDING IN-REC TO OUT-REC"}},
      {T::MOVE, "move 'x' to\tY", {"y = \"x\";"}},
      {T::MOVE, "MOVE A B", {"// TODO: MOVE A B"}},
      {T::MOVE, "MOVE A TO ", {"// TODO: MOVE A TO "}},
      {T::ADD, "ADD 1 TO WS-COUNT", {"wsCount += 1;"}},
      {T::ADD, "ADD WS-A TO WS-B GIVING WS-C", {"wsC = wsB + wsA;"}},
      {T::ADD, "ADD A TO B GIVING C ROUNDED", {"c = b + a; // ROUNDED"}},
      {T::ADD, "ADD 1 TO A ROUNDED", {"a += 1; // ROUNDED"}},
      {T::ADD, "ADD 1 TO A ROUNDED B", {"a += 1; // ROUNDED", "b += 1;"}},
      {T::ADD, "ADD 1 TO ROUNDED", {"rounded += 1;"}},
      {T::ADD, "ADD 1 TO A ON SIZE ERROR", {"a += 1;", "on += 1;", "size += 1;", "error += 1;"}},
      {T::ADD, "ADD A B TO C", {"c += (a + b);"}},
      {T::ADD, "ADD A B GIVING C", {"// TODO: ADD A B GIVING C"}},
      {T::SUBTRACT, "SUBTRACT 5 FROM WS-BAL GIVING WS-NET", {"wsNet = wsBal - 5;"}},
      {T::SUBTRACT, "SUBTRACT WS-FEE FROM WS-A WS-B", {"wsA -= wsFee;", "wsB -= wsFee;"}},
      {T::SUBTRACT, "SUBTRACT A", {"// TODO: SUBTRACT A"}},
      {T::MULTIPLY, "MULTIPLY WS-RATE BY WS-HOURS GIVING WS-PAY", {"wsPay = wsRate * wsHours;"}},
      {T::MULTIPLY, "MULTIPLY 2 BY WS-A", {"wsA *= 2;"}},
      {T::MULTIPLY, "MULTIPLY 2 BY A B", {"a *= 2;", "b *= 2;"}},
      {T::MULTIPLY, "MULTIPLY 2 INTO A", {"// TODO: MULTIPLY 2 INTO A"}},
      {T::DIVIDE, "DIVIDE 3 INTO WS-TOTAL", {"wsTotal /= 3;"}},
      {T::DIVIDE, "DIVIDE WS-A BY WS-B GIVING WS-Q REMAINDER WS-R", {"wsQ = wsA / wsB;", "wsR = wsA % wsB;"}},
      {T::DIVIDE, "DIVIDE WS-A INTO WS-B GIVING WS-Q REMAINDER WS-R", {"wsQ = wsB / wsA;", "wsR = wsB % wsA;"}},
      {T::DIVIDE, "DIVIDE WS-A INTO WS-B GIVING WS-Q", {"wsQ = wsB / wsA;"}},
      {T::DIVIDE, "DIVIDE A BY B INTO C GIVING D", {"// TODO: DIVIDE A BY B INTO C GIVING D"}},
      {T::DIVIDE, "DIVIDE A INTO B BY C GIVING D", {"// TODO: DIVIDE A INTO B BY C GIVING D"}},
      {T::DIVIDE, "DIVIDE A BY B", {"// TODO: DIVIDE A BY B"}},
      {T::COMPUTE, "COMPUTE WS-TOTAL = WS-PRICE * QTY", {"wsTotal = wsPrice * qty;"}},
      {T::COMPUTE, "COMPUTE X=A+B", {"x = a+b;"}},
      {T::COMPUTE, "COMPUTE WS-X = WS-A + 1 ON SIZE ERROR", {"// TODO: COMPUTE WS-X = WS-A + 1 ON SIZE ERROR"}},
      {T::COMPUTE, "COMPUTE WS-AREA = 3.14 * WS-R ** 2", {"wsArea = 3.14 * Math.pow(wsR, 2);"}},
      {T::COMPUTE, "COMPUTE WS-X = WS-Y * 2.0E-3", {"wsX = wsY * 2.0E-3;"}},
      {T::COMPUTE, "COMPUTE X ROUNDED = A + B", {"x = a + b; // ROUNDED"}},
      {T::COMPUTE, "COMPUTE X Y ROUNDED = 'A=B'", {"x = \"A=B\";", "y = \"A=B\"; // ROUNDED"}},
      {T::COMPUTE, "COMPUTE X EQUAL A", {"x = a;"}},
      {T::COMPUTE, "COMPUTE X =", {"// TODO: COMPUTE X ="}},
  });
}

// Every piece has a Java form or the statement keeps its text: a literal holding
// TO is the MOVE's source, receivers keep their subscripts and reference
// modification, names are valid identifiers, several addends are summed.
TEST(DataStatements, PiecesInJavaForm) {
  expect_cases({
      {T::MOVE, "MOVE 'Unable to verify' TO MSG", {"msg = \"Unable to verify\";"}},
      {T::MOVE, "MOVE 'A TO B' TO WS-X WS-Y", {"wsX = \"A TO B\";", "wsY = \"A TO B\";"}},
      {T::MOVE, "MOVE 'IT''S' TO X", {"x = \"IT'S\";"}},
      {T::MOVE, "MOVE X TO WS-TAB (WS-I + 1)", {"wsTab (wsI + 1) = x;"}},
      {T::MOVE, "MOVE X TO ITEM (IDX)", {"item (idx) = x;"}},
      {T::MOVE, "MOVE WS-YEAR(3:2) TO WS-YY(1:)", {"wsYy.substring(1 - 1) = wsYear.substring(3 - 1).substring(0, 2);"}},
      {T::MOVE, "MOVE FUNCTION CURRENT-DATE TO WS-NOW", {"wsNow = CobolFunctions.currentDate();"}},
      {T::MOVE, "MOVE ALL '-' TO LINE-OUT", {"lineOut = CobolFunctions.all(\"-\");"}},
      {T::MOVE, "MOVE 0100 TO 2ND-COUNT CLASS", {"_2ndCount = 100;", "class_ = 100;"}},
      {T::MOVE, "MOVE X TO 'Y'", {"// TODO: MOVE X TO 'Y'"}},
      {T::MOVE, "MOVE X TO 12", {"// TODO: MOVE X TO 12"}},
      {T::ADD, "ADD A, B TO C GIVING D", {"d = c + (a + b);"}},
      {T::SUBTRACT, "SUBTRACT A B FROM C GIVING D", {"d = c - (a + b);"}},
      {T::SUBTRACT, "SUBTRACT A B FROM C", {"c -= (a + b);"}},
      {T::COMPUTE, "COMPUTE WS-X(1:2) = WS-A * 2", {"wsX.substring(1 - 1).substring(0, 2) = wsA * 2;"}},
      {T::COMPUTE, "COMPUTE X = A +", {"// TODO: COMPUTE X = A +"}},
      {T::SET, "SET 9-FLAG TO TRUE", {"_9Flag = true;"}},
      {T::SET, "SET P TO NULL", {"p = null;"}},
      {T::INITIALIZE,
       "INITIALIZE WS-TAB(1) NEW",
       {"wsTab(1) = new WsTab(); // INITIALIZE", "new_ = new New(); // INITIALIZE"}},
  });
}

TEST(DataStatements, InitializeStringAndSet) {
  // For a delimiter other than SIZE, split(..., 2)[0] keeps the text before its first occurrence,
  // or all of it if there is none. Pattern.quote is needed because split takes a regular
  // expression, in which a bare * is invalid. The limit of 2 also keeps [0] valid: splitting a
  // single blank at a blank without a limit drops the empty pieces and returns an empty array.
  // SPACE has to be one real blank here, both as delimiter and as sent text.
  expect_cases({
      {T::INITIALIZE, "INITIALIZE A B", {"a = new A(); // INITIALIZE", "b = new B(); // INITIALIZE"}},
      {T::INITIALIZE, "INITIALIZE A IN B", {"b.a = new A(); // INITIALIZE"}},
      {T::INITIALIZE,
       "INITIALIZE WS-REC REPLACING NUMERIC DATA BY ZERO",
       {"// TODO: INITIALIZE WS-REC REPLACING NUMERIC DATA BY ZERO"}},
      {T::INITIALIZE, "INITIALIZE A WITH FILLER", {"// TODO: INITIALIZE A WITH FILLER"}},
      {T::INITIALIZE, "INITIALIZE", {"// TODO: INITIALIZE"}},
      {T::INITIALIZE, "INITIALIZE A --", {"// TODO: INITIALIZE A --"}},
      {T::STRING,
       "STRING WS-A DELIMITED BY SIZE INTO WS-OUT",
       {"// STRING concatenation", "StringBuilder sb = new StringBuilder();", "sb.append(wsA);",
        "wsOut = sb.toString();"}},
      // Literals stay whole; items without their own DELIMITED phrase share the next one.
      {T::STRING,
       "STRING 'POINTO X' WS-A (WS-I), X OF Y DELIMITED BY SPACE\n 'IT''S' DELIMITED BY '*' INTO WS-OUT",
       {"// STRING concatenation", "StringBuilder sb = new StringBuilder();",
        "sb.append(String.valueOf(\"POINTO X\").split(java.util.regex.Pattern.quote(\" \"), 2)[0]);",
        "sb.append(String.valueOf(wsA.get(wsI - 1)).split(java.util.regex.Pattern.quote(\" \"), 2)[0]);",
        "sb.append(String.valueOf(y.x).split(java.util.regex.Pattern.quote(\" \"), 2)[0]);",
        "sb.append(String.valueOf(\"IT'S\").split(java.util.regex.Pattern.quote(\"*\"), 2)[0]);",
        "wsOut = sb.toString();"}},
      // A delimiter held in an item; a trailing item without a phrase is sent whole; the
      // pointer has no Java form.
      {T::STRING,
       "STRING A DELIMITED BY ALL WS-SEP SPACE INTO B WITH POINTER WS-P",
       {"// STRING concatenation", "StringBuilder sb = new StringBuilder();",
        "sb.append(String.valueOf(a).split(java.util.regex.Pattern.quote(String.valueOf(wsSep)), 2)[0]);",
        "sb.append(\" \");", "b = sb.toString();", "// TODO: WITH POINTER WS-P"}},
      {T::STRING, "STRING A DELIMITED BY SIZE", {"// TODO: STRING A DELIMITED BY SIZE"}},
      {T::SET, "SET EOF-FLAG TO TRUE", {"eofFlag = true;"}},
      // TRUE and FALSE count as whole words only.
      {T::SET, "SET X TO TRUE-VALUE", {"x = trueValue;"}},
      {T::SET, "SET X TO FALSE", {"x = false;"}},
      {T::SET, "set x to false", {"x = false;"}},
      {T::SET, "SET WS-IDX UP BY 1", {"wsIdx += 1;"}},
      {T::SET, "SET P DOWN BY WS-N", {"p -= wsN;"}},
      {T::SET, "SET IDX TO 1", {"idx = 1;"}},
      {T::SET, "SET A B TO TRUE", {"// TODO: SET A B TO TRUE"}},
      {T::SET, "SET ADDRESS OF X TO P", {"// TODO: SET ADDRESS OF X TO P"}},
      {T::SET, "SET P TO ADDRESS OF X", {"p = x;"}},
  });
}

TEST(Dispatch, OneLineKindsAndTodoFallback) {
  expect_cases({
      {T::STOP_RUN, "STOP RUN", {"System.exit(0);"}},
      {T::GOBACK, "GOBACK", {"return;"}},
      {T::EXIT, "EXIT PROGRAM", {"return;"}},
      {T::EXIT, "EXIT PARAGRAPH", {"return;"}},
      {T::EXIT, "exit method", {"return;"}},
      {T::EXIT, "EXIT", {"return;"}},
      // Words that name no form of EXIT are not dropped.
      {T::EXIT, "EXIT WS-FLAG", {"// TODO: WS-FLAG", "return;"}},
      {T::CONTINUE, "CONTINUE", {"// CONTINUE"}},
      {T::GO_TO, "GO TO 900-ERROR", {"// GO TO 900-ERROR - requires manual refactoring", "_900Error();"}},
      {T::GO_TO,
       "GO TO P1 P2 DEPENDING ON X",
       {"// GO TO P1 P2 DEPENDING ON X - requires manual refactoring", "switch (x) {", "    case 1:", "        p1();",
        "        break;", "    case 2:", "        p2();", "        break;", "}"}},
      {T::GO_TO, "GO TO P1 P2", {"// TODO: GO TO P1 P2"}},
      {T::GO_TO, "GO TO", {"// TODO: GO TO"}},
      {T::UNKNOWN, "SEARCH WS-TAB", {"// TODO: SEARCH WS-TAB"}},
      {T::UNSTRING,
       "UNSTRING WS-IN DELIMITED BY ',' INTO WS-A WS-B",
       {"// TODO: UNSTRING WS-IN DELIMITED BY ',' INTO WS-A WS-B"}},
      {T::INSPECT, "INSPECT X TALLYING N FOR ALL 'A'", {"// TODO: INSPECT X TALLYING N FOR ALL 'A'"}},
  });
  // Each level adds four blanks to every line, so level 2 gives eight. The outer parentheses keep
  // the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(translate(T::MOVE, "MOVE 1 TO A B", 2), (Lines{"        a = 1;", "        b = 1;"}));
  EXPECT_EQ(translate(T::UNKNOWN, "REWRITE REC", 3), (Lines{"            // TODO: REWRITE REC"}));
}

}  // namespace
}  // namespace cobridge
