/*
 * Checks the text of the Java pieces made from COBOL operands, conditions and arithmetic
 * expressions, and the helpers that cut DISPLAY operands, keyword tails and subscripts out of a
 * statement. Most tests run a table of pairs, COBOL first and expected Java second, through one
 * converter and compare whole strings, so blanks and parentheses count as much as names do. The
 * three converters share rules for names, literals, functions and reference modification, but not
 * for everything: a lone operand WS-TAB (3) becomes a get call, while an expression keeps WS-TAB
 * (WS-I) in its parenthesised form. No test leaves state behind for another.
 */
#include "converters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exponentiation.hpp"
#include "name_passes.hpp"

namespace cobridge {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A word such as ZEROES or TRUE would also pass as a data name, so the constants have to win over
// the name rule; otherwise ZEROES would come out as zeroes. The letter case of the input does not
// matter for these words or for OF, IN and FUNCTION.
TEST(ConvertOperand, FollowsTheStepsInOrder) {
  // COBOL counts from 1 and Java from 0, hence the "- 1" in each index. WS-X(1:5) means start 1,
  // length 5: substring(1 - 1) drops nothing, then substring(0, 5) keeps five characters, so no
  // end position has to be worked out from start and length. Qualified names run from the item
  // outwards in COBOL and from the record inwards in Java, which turns A OF B OF C into c.b.a. A
  // list such as (I, J) is not a single index and stays in parentheses.
  const Pairs cases = {
      {"Spaces", "\"\""},
      {"ZEROES", "0"},
      {"High-Value", "0xFF"},
      {"low-values", "0x00"},
      {"true", "true"},
      {"FALSE", "false"},
      {"'ABC'", "\"ABC\""},
      {"\"IT'S\"", "\"IT'S\""},
      {"'", "\"\""},
      {"''", "\"\""},
      {"  +7.  ", "+7"},
      {"-12.50", "-12.50"},
      {".5", ".5"},
      {"1,5", "1,5"},
      {"WS-TOTAL.", "wsTotal"},
      {"A OF B OF C", "c.b.a"},
      {"CUST-NAME of CUST-REC", "custRec.custName"},
      {"A IN B", "b.a"},
      {"WS-TAB (3)", "wsTab.get(3 - 1)"},
      {"WS-TAB(WS-I)", "wsTab.get(wsI - 1)"},
      {"WS-X(1:5)", "wsX.substring(1 - 1).substring(0, 5)"},
      {"WS-T( WS-I )", "wsT.get(wsI - 1)"},
      {"T(I, J)", "t(i, j)"},
      {"A(B)(C)", "a(b).get(c - 1)"},
      {"CORRESPONDING A", "corresponding a"},
      {"ALL '*'", "CobolFunctions.all(\"*\")"},
      {"FUNCTION CURRENT-DATE", "CobolFunctions.currentDate()"},
      {",", ","},
      {"", ""},
  };
  for (const auto& [cobol, java] : cases) EXPECT_EQ(_convert_operand(cobol), java) << cobol;
}

// What the operand steps would write Java cannot read gets its nearest Java
// form: literals from their value, numbers in range, names made identifiers,
// reference modification as substrings, figurative constants and intrinsic
// functions as values and calls.
TEST(ConvertOperand, JavaFormsOfWhatJavaCannotRead) {
  // Leading zeros go because Java reads 007 as octal and rejects 08, but 0010.50 may keep them
  // since a literal with a decimal point is decimal. 2147483648 is one above the largest int and
  // takes an L; twenty digits overflow long too and need BigDecimal. Hex literals are read two
  // digits a byte, so X'0D25' gives 0D, octal 015, and 25, the percent sign; NX takes four digits
  // a character. X'ABC' has an odd digit count, cannot be paired and is merely lower-cased.
  // Function arguments parted by a blank gain a comma.
  const Pairs cases = {
      {"'IT''S'", "\"IT'S\""},
      {"\"SAY \"\"HI\"\"\"", "\"SAY \\\"HI\\\"\""},
      {"'C:\\DIR'", "\"C:\\\\DIR\""},
      {"X'0D25'", "\"\\015%\""},
      {"x'c1c2'", "\"\\301\\302\""},
      {"NX'00410042'", "\"AB\""},
      {"N'ＡＢ'", "\"ＡＢ\""},
      {"Z'AB'", "\"AB\\000\""},
      {"X'ABC'", "x'abc'"},
      {"007", "7"},
      {"-08", "-8"},
      {"2147483648", "2147483648L"},
      {"-99999999999999999999", "new java.math.BigDecimal(\"-99999999999999999999\")"},
      {"0010.50", "0010.50"},
      {"9999-ABEND-PROGRAM", "_9999AbendProgram"},
      {"CLASS", "class_"},
      {"new", "new_"},
      {"WS-X(WS-I:)", "wsX.substring(wsI - 1)"},
      {"T(I)(3:2)", "t(i).substring(3 - 1).substring(0, 2)"},
      {"WS-X (WS-I + 1:2)", "wsX.substring(wsI + 1 - 1).substring(0, 2)"},
      {"QUOTE", "\"\\\"\""},
      {"NULLS", "null"},
      {"ALL SPACES", "CobolFunctions.all(\"\")"},
      {"FUNCTION MAX(WS-A WS-B)", "CobolFunctions.max(wsA, wsB)"},
      {"FUNCTION UPPER-CASE (WS-NAME(1:3))", "CobolFunctions.upperCase(wsName.substring(1 - 1).substring(0, 3))"},
      {"FUNCTION CURRENT-DATE(1:8)", "CobolFunctions.currentDate().substring(1 - 1).substring(0, 8)"},
  };
  // Both sides are Java source text, so an expected \\015 stands for a backslash and three digits
  // in the generated file, not for the character they denote.
  for (const auto& [cobol, java] : cases) EXPECT_EQ(_convert_operand(cobol), java) << cobol;
}

// Longer phrases have to be recognised before the shorter ones inside them. GREATER THAN OR EQUAL
// TO holds an OR of its own, and if the connectives were replaced first it would be torn apart by
// a || instead of becoming >=.
TEST(ConvertCondition, RelationsConnectivesAndNames) {
  // Keywords count only as whole words, and a hyphen makes a word longer: NOT-FOUND is a single
  // name, NOT EQUAL-FLAG negates the name equalFlag, and ORDERED does not contain a connective.
  // Text in quotes is left alone, so 'GREATER THAN' and "SPACE" stay literals. A closing THEN or
  // full stop belongs to the statement and is dropped.
  const Pairs cases = {
      {"WS-A IS GREATER THAN OR EQUAL TO 10", "wsA >= 10"},
      {"WS-A GREATER THAN OR EQUAL TO 10", "wsA >= 10"},
      {"AMT LESS THAN OR EQUAL 5", "amt <= 5"},
      {"STATUS-CODE IS NOT EQUAL TO 'OK'", "statusCode != \"OK\""},
      {"X is not equal y", "x != y"},
      {"A IS LESS THAN B", "a < b"},
      {"A NOT EQUAL TO B", "a != b"},
      {"A EQUAL TO B", "a == b"},
      {"WS-A EQUAL ZEROS", "wsA == 0"},
      {"not ws-flag", "!(wsFlag)"},
      {"NOT NOT EOF", "!(!(eof))"},
      {"NOT EOF .", "!(eof)"},
      {"NOT A = B AND C = D", "!(a = b && c = d)"},
      {"NOT ONLINE-MODE", "!(onlineMode)"},
      {"NOT EQUAL-FLAG", "!(equalFlag)"},
      {"NOT AT END", "!(at end)"},
      {"NOT-FOUND", "notFound"},
      {"WS-AMT IS NUMERIC", "wsAmt != null"},
      {"WS-NAME IS ALPHABETIC", "wsName != null"},
      {"A IS NUMERIC,B IS NUMERIC", "a is numeric b != null"},
      {"WS-AMT IS NOT NUMERIC", "wsAmt == null"},
      {"WS-STATUS = 'ACTIVE'", "wsStatus = \"ACTIVE\""},
      {"WS-CODE = 'A-1'", "wsCode = \"A-1\""},
      {"WS-A = 'GREATER THAN'", "wsA = \"GREATER THAN\""},
      {"WS-A = \"SPACE\"", "wsA = \"SPACE\""},
      {"WS-X12 > 1", "wsX12 > 1"},
      {"I > 10", "i > 10"},
      {"TOTAL > LIMIT THEN", "total > limit"},
      {"X IS ZERO", "x == 0"},
      {"A IS NOT GREATER THAN B", "a <= b"},
      {"WS-A IS EQUAL TO 1.", "wsA == 1"},
      {"END-OF-FILE", "endOfFile"},
      {"WS-A = 5 AND WS-B > 3 OR EOF", "wsA = 5 && wsB > 3 || eof"},
      {"WS-NAME = SPACE OR WS-NAME = LOW-VALUES", "wsName = \"\" || wsName = 0x00"},
      {"ORDER-NO > 0 ORDERED", "orderNo > 0 ordered"},
      {"A-", "a-"},
      {"X = 'ABC", "x = \"ABC\""},
  };
  for (const auto& [cobol, java] : cases) EXPECT_EQ(_convert_condition(cobol), java) << cobol;
}

// The relations, literals and phrases that the word rules leave in a form Java
// cannot read get their Java form; a condition that still has none is left for
// the translator to mark (A IS NUMERIC,B IS NUMERIC above).
TEST(ConvertCondition, JavaFormsOfWhatJavaCannotRead) {
  // Abbreviated relations are written out in full. In A = 1 OR 2 the literal after OR takes over
  // subject and operator, giving a = 1 || a = 2, while A > B AND < C brings its own operator and
  // takes over the subject alone. A bare name such as EOF-FLAG is kept as a condition of its own.
  // NOT directly before an operator is folded into the opposite one, so NOT > becomes <= and needs
  // no negating parentheses; the same folding turns NOT NEGATIVE into >= 0.
  const Pairs cases = {
      {"WS-RESP NOT = DFHRESP(NORMAL)", "wsResp != dfhresp(normal)"},
      {"A Not= B", "a != b"},
      {"A NOT > B", "a <= b"},
      {"A NOT < B", "a >= b"},
      {"A NOT >= B", "a < b"},
      {"A IS > B", "a > b"},
      {"A <> B", "a != b"},
      {"A EQUALS B", "a == b"},
      {"A GREATER B", "a > b"},
      {"A NOT LESS THAN B", "a >= b"},
      {"A IS NOT LESS THAN OR EQUAL TO B", "a > b"},
      {"A LESS OR EQUAL B", "a <= b"},
      {"EIBCALEN < 91 THEN", "eibcalen < 91"},
      {"(A = 1) then", "(a = 1)"},
      {"CUSTNOI NOT NUMERIC", "custnoi == null"},
      {"CUSTNOI NUMERIC", "custnoi != null"},
      {"X IS POSITIVE", "x > 0"},
      {"X NOT NEGATIVE", "x >= 0"},
      {"X NOT ZERO", "x != 0"},
      {"A = 1 AND NOT B = 2", "a = 1 && !(b = 2)"},
      {"NOT (A = 1) OR B = 2", "!((a = 1) || b = 2)"},
      {"A = 1 OR NOT (B = 2 AND C = 3)", "a = 1 || !((b = 2 && c = 3))"},
      {"A = 1 OR 2", "a = 1 || a = 2"},
      {"WS-A NOT = 'X' AND 'Y' AND SPACE", "wsA != \"X\" && wsA != \"Y\" && wsA != \"\""},
      {"A > B AND < C", "a > b && a < c"},
      {"(WS-A = 1 OR 2) AND WS-B = 3 OR 4", "(wsA = 1 || wsA = 2) && wsB = 3 || wsB = 4"},
      {"A = 1 OR EOF-FLAG", "a = 1 || eofFlag"},
      {"HV-TYPE OF HOST-ROW = 'LOAN'", "hostRow.hvType = \"LOAN\""},
      {"A OF B IN C > 0", "c.b.a > 0"},
      {"COMM-TYPE IN DFHCOMMAREA(1:8) = 'MORTGAGE'",
       "dfhcommarea.commType.substring(1 - 1).substring(0, 8) = \"MORTGAGE\""},
      {"WS-YEAR(3:2) = '20'", "wsYear.substring(3 - 1).substring(0, 2) = \"20\""},
      {"T(I)(2:) = 'X'", "t(i).substring(2 - 1) = \"X\""},
      {"FUNCTION UPPER-CASE(NAME) = 'A'", "CobolFunctions.upperCase(name) = \"A\""},
      {"FUNCTION MOD (WS-N 2) = 0", "CobolFunctions.mod(wsN, 2) = 0"},
      {"X = ALL '*'", "x = CobolFunctions.all(\"*\")"},
      {"X = 'IT''S' OR X = \"\\\"", "x = \"IT'S\" || x = \"\\\\\""},
      {"X = X'FF'", "x = \"\\377\""},
      {"N = 0000000000 OR N = 9999999999", "n = 0 || n = 9999999999L"},
      {"1ST-TIME = 1", "_1stTime = 1"},
      {"CHAR = 'A' OR class = 'B'", "char_ = \"A\" || class_ = \"B\""},
      {"WS-A ** 2 > 3", "Math.pow(wsA, 2) > 3"},
      {"LENGTH OF WS-A IN WS-R > 3", "CobolFunctions.length(wsR.wsA) > 3"},
      {"ADDRESS OF WS-A IN WS-R = NULL", "wsR.wsA = null"},
  };
  for (const auto& [cobol, java] : cases) EXPECT_EQ(_convert_condition(cobol), java) << cobol;
}

// Text with characters beyond ASCII keeps the Unicode rules: white space of
// other scripts separates words, and case folding can turn a letter of another
// script into an ASCII one (the long s folds to S).
TEST(ConvertOperandAndCondition, NonAsciiTextFollowsUnicodeRules) {
  // Written as an escape because a no-break space looks just like a plain blank in an editor.
  const std::string nbsp = "\u00A0";
  const std::string long_s = "\u017F";
  const Pairs operands = {
      {long_s + "paces", "\"\""},
      {"A" + nbsp + "OF" + nbsp + "B", "b.a"},
  };
  for (const auto& [cobol, java] : operands) EXPECT_EQ(_convert_operand(cobol), java) << cobol;
  // In the last row a letter stands directly before AND. It has to count as a word character
  // although it is not ASCII, or AND would be taken for the connective; the letter itself is
  // lower-cased from U+00C4 to U+00E4.
  const Pairs conditions = {
      {"X" + nbsp + "AND" + nbsp + "Y", "x && y"},
      {"A" + nbsp + "IS" + nbsp + "NUMERIC", "a != null"},
      {"X = " + long_s + "PACE", "x = \"\""},
      {"\u00C4AND B", "\u00E4and b"},
  };
  for (const auto& [cobol, java] : conditions) EXPECT_EQ(_convert_condition(cobol), java) << cobol;
}

// Java has no power operator, so ** becomes Math.pow around the nearest complete operand on each
// side: a number, a qualified name, a function call or a parenthesised group. It binds tighter
// than * and /, and chains group from the left: 2 ** 3 ** 2 is 8 squared, 64, and not 2 to the
// 9th, 512.
TEST(ConvertExpression, NamesOnlyAndExponentiation) {
  // A minus sign at the start belongs to the number, so -2 ** 2 is 4, but in A - 2 ** 2 it is a
  // subtraction and the base is plain 2. Inside MAX(A ** 2 B) the power must be seen as one
  // argument before the comma is placed. 012 loses its zero because Java would read it as octal
  // 10. An operator that lacks an operand, as in A **, is passed through unchanged.
  const Pairs cases = {
      {"WS-A + WS-B * 2", "wsA + wsB * 2"},
      {"(WS-A - WS-B) / 100.", "(wsA - wsB) / 100"},
      {"FUNCTION MAX(WS-A WS-B)", "CobolFunctions.max(wsA, wsB)"},
      {"WS-X12 + 1", "wsX12 + 1"},
      {"TOTAL * 1.05", "total * 1.05"},
      {"A ** 2", "Math.pow(a, 2)"},
      {"A**2", "Math.pow(a, 2)"},
      {"2 ** 3 ** 2", "Math.pow(Math.pow(2, 3), 2)"},
      {"A * B ** 2 / C", "a * Math.pow(b, 2) / c"},
      {"WS-A + WS-B ** 0.5", "wsA + Math.pow(wsB, 0.5)"},
      {"(A + B) ** (C - 1)", "Math.pow((a + b), (c - 1))"},
      {"WS-TAB (WS-I) ** 2", "Math.pow(wsTab (wsI), 2)"},
      {"X(1:2) ** 2", "Math.pow(x.substring(1 - 1).substring(0, 2), 2)"},
      {"A OF B ** 2", "Math.pow(b.a, 2)"},
      {"FUNCTION SQRT(A) ** 3", "Math.pow(CobolFunctions.sqrt(a), 3)"},
      {"FUNCTION MAX(A ** 2 B) + 1", "CobolFunctions.max(Math.pow(a, 2), b) + 1"},
      {"-2 ** 2", "Math.pow(-2, 2)"},
      {"A - 2 ** 2", "a - Math.pow(2, 2)"},
      {"10 ** -2", "Math.pow(10, -2)"},
      {"((A ** 2)) ** 3", "Math.pow(((Math.pow(a, 2))), 3)"},
      {"A ** 'X'", "Math.pow(a, \"X\")"},
      {"((999 - 1) * FUNCTION RANDOM) + 1", "((999 - 1) * CobolFunctions.random()) + 1"},
      {"FUNCTION INTEGER-OF-DATE (WS-D) - 1", "CobolFunctions.integerOfDate(wsD) - 1"},
      {"WS-A + 'A-B' + 012", "wsA + \"A-B\" + 12"},
      {"A **", "a **"},
      {"** 2", "** 2"},
      {"(A ** 2", "(Math.pow(a, 2)"},
  };
  for (const auto& [cobol, java] : cases) EXPECT_EQ(_convert_expression(cobol), java) << cobol;
}

// The exponent of a floating-point literal is no part of a hyphenated name.
TEST(ConvertExpression, FloatingPointLiteralsKeepTheirExponent) {
  // Without this rule the E-3 in 2.0E-3 would look like a hyphenated name and lose its hyphen, as
  // A-B does in the second row when it becomes aB.
  const Pairs expressions = {
      {"WS-Y * 2.0E-3", "wsY * 2.0E-3"},
      {"-1.5E-10 + A-B", "-1.5E-10 + aB"},
      {"(.5e-2 - 3.E+4)", "(.5e-2 - 3.E+4)"},
      {"2.0E-3 ** 2", "Math.pow(2.0E-3, 2)"},
  };
  for (const auto& [cobol, java] : expressions) EXPECT_EQ(_convert_expression(cobol), java) << cobol;
  EXPECT_EQ(_convert_condition("WS-RATE < 1.0E-3"), "wsRate < 1.0E-3");
  EXPECT_EQ(_convert_operand("2.0E-3"), "2.0E-3");
  EXPECT_EQ(_convert_operand("-7.25E+3"), "-7.25E+3");
}

// A doubled quote stands for one quote character and does not end the literal, so 'A''B'C splits
// only after the last quote, with no blank needed before C. The other kind of quote is ordinary
// text inside a literal. Pieces keep their COBOL quoting.
TEST(SplitDisplayArgs, LiteralsStayWholeWithTheirDoubledQuotesAndBlanksCut) {
  // Only blanks separate words here, so a tab stays inside its piece. A prefix as in X'abc' stays
  // with its literal, an unclosed literal runs to the end of the text, and blank input gives an
  // empty list rather than one empty piece.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"'HELLO' WS-NAME", {"'HELLO'", "WS-NAME"}},
      {"'IT''S'", {"'IT''S'"}},
      {"\"\"\"\" 'A'''", {"\"\"\"\"", "'A'''"}},
      {"'A''B'C", {"'A''B'", "C"}},
      {"'a b' 'c'", {"'a b'", "'c'"}},
      {"X'abc'", {"X'abc'"}},
      {"A\tB C", {"A\tB", "C"}},
      {"'A', B", {"'A'", ",", "B"}},
      {"'TOTAL: 'WS-T", {"'TOTAL: '", "WS-T"}},
      {"\"it's\" 'say \"hi\"'", {"\"it's\"", "'say \"hi\"'"}},
      {"'open end", {"'open end"}},
      {"   ", {}},
  };
  for (const auto& [input, pieces] : cases) EXPECT_EQ(_split_display_args(input), pieces) << input;
}

// The keyword's words match with any run of white space between them.
TEST(ExtractAfter, KeywordThenWhiteSpace) {
  EXPECT_EQ(_extract_after("GO TO PARA-EXIT", "GO TO"), "PARA-EXIT");
  EXPECT_EQ(_extract_after("go to  p1 p2 ", "GO TO"), "p1 p2");
  EXPECT_EQ(_extract_after("GO  TO X", "GO TO"), "X");
  EXPECT_EQ(_extract_after("GO \t  TO\tX", "GO TO"), "X");
  // TOX is a longer word, so the first GO TO does not match and the search moves on to the second.
  EXPECT_EQ(_extract_after("GO TOX GO TO Y", "GO TO"), "Y");
  // A keyword with nothing behind it gives an empty string.
  EXPECT_EQ(_extract_after("GO TO", "GO TO"), "");
}

// The name reaches as far as the last opening parenthesis that still leaves a closing one behind
// it, so A(B(C)) splits into A(B and C) instead of A and B(C). Both parts must be non-empty and
// lose their outer blanks; text after the closing parenthesis is ignored.
TEST(MatchSubscript, NameRunIsTheLongestThatFits) {
  struct Case {
    std::string text;
    bool fits;
    std::string name;
    std::string index;
  };
  const std::vector<Case> cases = {
      {"A(B(C))", true, "A(B", "C)"}, {"A (B)", true, "A", "B"},     {"A( B )", true, "A", "B"},
      {"A(B) X", true, "A", "B"},     {"A(B (C)", true, "A(B", "C"}, {"A(B", false, "", ""},
      {"A()", false, "", ""},         {"(B)", false, "", ""},        {"A((((", false, "", ""},
  };
  for (const Case& c : cases) {
    const auto m = match_subscript(c.text);
    // Unlike the EXPECT checks, this one leaves the test at the first mismatch, so later rows are
    // not run.
    ASSERT_EQ(m.has_value(), c.fits) << c.text;
    // Rows that expect no match arrive here with an empty optional, which must not be
    // dereferenced.
    if (m) {
      EXPECT_EQ(m->name, c.name) << c.text;
      EXPECT_EQ(m->index, c.index) << c.text;
    }
  }
}

}  // namespace
}  // namespace cobridge
