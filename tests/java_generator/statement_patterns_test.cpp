// The step walk that matches statement shapes on ASCII text must give exactly
// what the regular expression gives: same shapes matched, same trimmed pieces.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "java_generator/statement_patterns.hpp"
#include "java_generator/statement_shapes.hpp"

namespace cobridge {
namespace {

// Every shape the translators use, and a few that exercise the rarer steps
// (a keyword after a shortest text that no white space follows, a choice with
// an empty word, a plain run before a sign).
const std::vector<std::string> SHAPES = [] {
  std::vector<std::string> shapes(ANCHORED_STATEMENT_SHAPES.begin(), ANCHORED_STATEMENT_SHAPES.end());
  for (const char* rare : {"MOVE _ {short} _ TO {rest}", "MOVE _ {short} _ TO _ X", "MOVE _ {short} _ TO ~ =",
                           "A|AB|ABC _ {run} = {run}", "X| _ {rest}"}) {
    shapes.emplace_back(rare);
  }
  return shapes;
}();

// Hand-picked texts: odd spacing of every kind, case, keywords glued to words
// or hidden inside them, missing parts, signs touching names, quotes.
const std::vector<std::string> TEXTS = {
    "",
    "MOVE",
    "MOVE ",
    "MOVE A TO B",
    "move a to b c  d",
    "MoVe\tA\nTO\r\nB\v\fC",
    "MOVE  TO X",
    "MOVE TO X",
    "MOVEX A TO B",
    "MOVE A TOTAL TO B",
    "MOVE 'A TO' TOTAL to  X Y",
    "MOVE A TO",
    "MOVE A TO ",
    "MOVE A  TO  ",
    "MOVE A TO=B",
    "MOVE A TO  =B",
    "MOVE A TOX",
    "MOVE A\tTO\tB   ",
    "MOVE A TO B TO C",
    "MOVE WS-A (WS-I) TO WS-B",
    "ADD 1 TO A GIVING B",
    "ADD 1 TO A GIVING",
    "ADD 1 TO A GIVING ",
    "ADD 1 TO GIVING B",
    "ADD  TO  TO GIVING B",
    "ADD A B TO C D",
    "SUBTRACT 1 FROM A GIVING B",
    "SUBTRACT X FROM Y",
    "MULTIPLY 2 BY A GIVING B",
    "MULTIPLY 2 BY A",
    "MULTIPLY 2 BY",
    "DIVIDE 2 INTO A GIVING B REMAINDER C",
    "DIVIDE A BY 2 GIVING B REMAINDER",
    "DIVIDE A BY 2 GIVING B",
    "DIVIDE A INTO B",
    "DIVIDE A BYE INTO B GIVING C",
    "COMPUTE X = A + B",
    "COMPUTE X=A+B",
    "COMPUTE X= A",
    "COMPUTE X =A",
    "COMPUTE X==A",
    "COMPUTE X=Y = Z",
    "COMPUTE X",
    "COMPUTE X =",
    "COMPUTE =X",
    "COMPUTE\t\tX\t=\t\tA ",
    "INITIALIZE A B REPLACING X",
    "INITIALIZE",
    "SET A TO TRUE",
    "SET A TO true",
    "SET A TO TRUEX",
    "SET A UP BY 2",
    "SET A DOWN BY",
    "SET A TO B",
    "SET A TO",
    "IF A = B",
    "IF",
    "IF  ",
    "EVALUATE TRUE",
    "PERFORM P VARYING I FROM 1 BY 1 UNTIL I > 10",
    "PERFORM P VARYING I FROM 1 BY 1 UNTIL",
    "PERFORM P UNTIL EOF",
    "PERFORM P UNTIL",
    "PERFORM P 3 TIMES",
    "PERFORM P 3 TIMESX",
    "PERFORM P THRU Q",
    "PERFORM P THRU",
    "PERFORM P",
    "PERFORM",
    "PERFORM  P  ",
    "DISPLAY 'A' B",
    "ACCEPT X",
    "OPEN INPUT F G",
    "OPEN I-O F",
    "OPEN i-o F",
    "OPEN EXTENDED F",
    "CLOSE F",
    "READ F AT END",
    "WRITE R",
    "A OF B",
    "A  OF\tB C",
    "AB X=Y",
    "ABC X=Y=Z",
    "A X=",
    "X Y",
    "X",
    std::string("MOVE A\0B TO C", 13),
    "MOVE \x1C TO \x1F",
};

void expect_same(const StatementPattern& pattern, const std::string& shape, const std::string& text) {
  ASSERT_TRUE(pattern._walks(text)) << text;
  const std::optional<PatternMatch> walked = pattern._match_by_steps(text);
  const std::optional<PatternMatch> reference = pattern._match_by_regex(text);
  ASSERT_EQ(walked.has_value(), reference.has_value()) << shape << " / '" << text << "'";
  if (!walked) return;
  ASSERT_EQ(walked->size(), reference->size()) << shape << " / '" << text << "'";
  for (std::size_t i = 0; i < walked->size(); ++i) {
    EXPECT_EQ((*walked)[i], (*reference)[i]) << shape << " / '" << text << "' piece " << i;
  }
}

TEST(StatementPatternWalk, GivesWhatTheExpressionGivesOnHandPickedTexts) {
  for (const std::string& shape : SHAPES) {
    const StatementPattern pattern(shape);
    for (const std::string& text : TEXTS) expect_same(pattern, shape, text);
  }
}

// Texts strung together from the shapes' own words, names, signs and white
// space of every kind, so that keywords turn up in every position.
TEST(StatementPatternWalk, GivesWhatTheExpressionGivesOnGeneratedTexts) {
  const std::vector<std::string> parts = {
      "MOVE", "move", "TO", "to", "ADD", "GIVING", "BY", "INTO", "REMAINDER", "FROM", "COMPUTE", "SET", "TRUE",
      "UP", "PERFORM", "UNTIL", "TIMES", "THRU", "VARYING", "OPEN", "I-O", "OF", "A", "AB", "WS-X", "'Q TO'",
      "=", "+", "(", ")", " ", " ", " ", "  ", "\t", "\n", "\r\n", "\v", "\f", "X=", "=Y", "TOT", "1"};
  std::mt19937 rng(20240611);
  std::deque<StatementPattern> patterns;
  for (const std::string& shape : SHAPES) patterns.emplace_back(shape);
  for (int round = 0; round < 3000; ++round) {
    // Most texts open with a verb, as statements do.
    std::string text = parts[rng() % 22];
    const std::size_t count = rng() % 12;
    for (std::size_t i = 0; i < count; ++i) text += parts[rng() % parts.size()];
    for (std::size_t s = 0; s < SHAPES.size(); ++s) expect_same(patterns[s], SHAPES[s], text);
  }
}

TEST(StatementPatternWalk, OtherTextsAndSearchesGoToTheExpression) {
  const StatementPattern move("MOVE _ {short} _ TO _ {rest}");
  // Unicode white space, and a sign that matches k without regard to case.
  for (const std::string text : {"MOVE\u3000A TO B", "MOVE A\u00A0TO B", "MOVE A TO \u00C4"}) {
    EXPECT_FALSE(move._walks(text)) << text;
  }
  auto m = move.match("MOVE\u3000A TO\u00A0B");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "A");
  EXPECT_EQ((*m)[1], "B");
  const StatementPattern link("LINK _ {run}");
  m = link.match("lin\u212A X");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "X");
  const StatementPattern anywhere("AT _ END _", StatementPattern::Scope::kAnywhere);
  EXPECT_FALSE(anywhere._walks("READ F AT END X"));
  EXPECT_TRUE(anywhere.match("READ F AT END X"));
}

}  // namespace
}  // namespace cobridge
