// Statement shapes: what the pattern vocabulary matches.
#include "statement_patterns.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace cobridge {
namespace {

TEST(StatementPatterns, ShortestTextEndsAtTheFirstKeywordBetweenWhiteSpace) {
  const StatementPattern move("MOVE _ {short} _ TO _ {rest}");
  auto m = move.match("move 'A TO' TOTAL to  X Y");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "'A TO' TOTAL");
  EXPECT_EQ((*m)[1], "X Y");
  EXPECT_FALSE(move.match("MOVE TO X"));
  EXPECT_FALSE(move.match("MOVEX A TO B"));
  m = move.match("MOVE  TO X");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "");
  EXPECT_THROW(StatementPattern("MOVE _ {short} {rest}"), std::logic_error);
}

// A keyword inside a literal is part of the literal, doubled quotes and
// unclosed literals included; the pieces keep the literal as written.
TEST(StatementPatterns, ShortestTextNeverEndsInsideALiteral) {
  const StatementPattern move("MOVE _ {short} _ TO _ {rest}");
  auto m = move.match("MOVE 'Unable to verify' TO MSG");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "'Unable to verify'");
  EXPECT_EQ((*m)[1], "MSG");
  m = move.match("MOVE \"IT\"\" TO \"\"S\" to X");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "\"IT\"\" TO \"\"S\"");
  EXPECT_FALSE(move.match("MOVE 'A TO B"));
  const StatementPattern into("INTO _ {run}", StatementPattern::Scope::ANYWHERE);
  m = into.match("STRING 'X INTO Y' DELIMITED BY SIZE INTO Z");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "Z");
  const StatementPattern numeric("{run} _ IS _ NUMERIC", StatementPattern::Scope::ANYWHERE);
  EXPECT_EQ(numeric.replace_all("'A IS NUMERIC' = X AND B IS NUMERIC",
                                [](const PatternMatch& p) { return "<" + std::string(p[0]) + ">"; }),
            "'A IS NUMERIC' = X AND <B>");
}

// White space and letter case are Unicode-aware: an ideographic space or a
// no-break space separates words, and the Kelvin sign matches k.
TEST(StatementPatterns, UnicodeWhiteSpaceAndCaseFolding) {
  const StatementPattern move("MOVE _ {short} _ TO _ {rest}");
  auto m = move.match("MOVE\u3000A TO\u00A0B");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "A");
  EXPECT_EQ((*m)[1], "B");
  const StatementPattern link("LINK _ {run}");
  m = link.match("lin\u212A X");
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[0], "X");
  const StatementPattern anywhere("AT _ END _", StatementPattern::Scope::ANYWHERE);
  EXPECT_TRUE(anywhere.match("READ F AT END X"));
  EXPECT_FALSE(anywhere.match("READ F AT END"));
}

}  // namespace
}  // namespace cobridge
