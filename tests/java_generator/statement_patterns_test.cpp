// Statement shapes: what the pattern vocabulary matches.
#include <gtest/gtest.h>

#include <stdexcept>

#include "statement_patterns.hpp"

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
