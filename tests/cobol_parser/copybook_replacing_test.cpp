/*
 * Checks how a COPY statement is replaced by the lines of its copybook, and what the REPLACING
 * phrase does to those lines on the way. The fixture tests store a member with member() and then
 * compare the Lines that expand() returns, so a member has to be in place before the statement
 * naming it is expanded. The last test does without the fixture and hands the pairs parsed by
 * find_copy_statement straight to apply_replacing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/copybook_fixture.hpp"
#include "copy_replacing.hpp"

namespace cobridge {
namespace {

using testing::CopybookTest;
using testing::Lines;

struct ReplacingCase {
  const char* what;
  Lines member;
  Lines statement;  // the COPY statement's lines in the program
  Lines expanded;
};

TEST_F(CopybookTest, EveryReplacingForm) {
  const ReplacingCase cases[] = {
      {"pseudo-text, separators collapsed, across lines",
       {"05 NAME   PIC", "X(10).  05 CODE PIC X(10), VALUE SPACES."},
       {"COPY M REPLACING ==PIC X(10)== BY ==PIC X(20)==."},
       {"05 NAME   PIC X(20).  05 CODE PIC X(20), VALUE SPACES."}},
      {"multi-line pseudo-text on both sides",
       {"05 A PIC X.", "05 B PIC X."},
       {"COPY M REPLACING ==05 A PIC X.", "    05 B PIC X.==", "  BY ==05 A PIC 9.", "05 C   PIC 9.==."},
       {"05 A PIC 9.", "05 C   PIC 9."}},
      {"identifier: whole words, any letter case, not inside longer words",
       {"05 CUST-ID PIC 9.", "05 CUST-ID-2 PIC 9.", "MOVE cust-id TO X(CUST-ID)."},
       {"COPY M REPLACING CUST-ID BY NEW-ID."},
       {"05 NEW-ID PIC 9.", "05 CUST-ID-2 PIC 9.", "MOVE NEW-ID TO X(NEW-ID)."}},
      {"qualified and subscripted identifiers",
       {"MOVE A OF B TO C(1).", "MOVE A TO C(2)."},
       {"COPY M REPLACING A OF B BY D IN E C(1) BY F."},
       {"MOVE D IN E TO F.", "MOVE A TO C(2)."}},
      {"literals compare exactly",
       {"VALUE 'OLD'.", "VALUE 'old'.", "VALUE OLD."},
       {"COPY M REPLACING 'OLD' BY \"NEW\"."},
       {"VALUE \"NEW\".", "VALUE 'old'.", "VALUE OLD."}},
      {"LEADING and TRAILING partial words",
       {"05 WS-NAME-IN PIC X.", "05 ws-code PIC X.", "05 NAME-IN PIC X.", "05 WS-IN PIC X."},
       {"COPY M REPLACING LEADING ==WS-== BY ==LS-==", "TRAILING ==-IN== BY ==-OUT==."},
       {"05 LS-NAME-IN PIC X.", "05 LS-code PIC X.", "05 NAME-OUT PIC X.", "05 LS-IN PIC X."}},
      {"partial word replaced by nothing",
       {"05 XX-NAME PIC X."},
       {"COPY M REPLACING LEADING ==XX-== BY ====."},
       {"05 NAME PIC X."}},
      {"tag between colons",
       {"01 :TAG:-REC.", "05 :TAG:-ID PIC 9."},
       {"COPY M REPLACING ==:TAG:== BY ==CUST==."},
       {"01 CUST-REC.", "05 CUST-ID PIC 9."}},
      {"first pair written wins, replacement text is not compared again",
       {"MOVE A TO B."},
       {"COPY M REPLACING ==MOVE== BY ==ADD==", "==MOVE A== BY ==NEVER== A BY B B BY A."},
       {"ADD B TO A."}},
      {"empty replacement removes text and empty lines",
       {"05 A PIC X.", "05 FILLER PIC X.", "05 B PIC X."},
       {"COPY M REPLACING ==05 FILLER PIC X.== BY ====."},
       {"05 A PIC X.", "05 B PIC X."}},
      {"comments and literals take no part",
       {"MOVE 'A' TO A. *> A"},
       {"COPY M REPLACING A BY Z."},
       {"MOVE 'A' TO Z. *> A"}},
  };
  for (const ReplacingCase& c : cases) {
    // M.cpy is stored anew for each row before the expansion, because the rows share that one
    // member name but bring their own text.
    member("M.cpy", c.member);
    EXPECT_EQ(expand(c.statement), c.expanded) << c.what;
  }
}

// Each malformed statement comes back as written, with no line of the member spliced in, so a
// half-read phrase loses no program text.
TEST_F(CopybookTest, MalformedReplacingLeavesTheStatement) {
  member("M.cpy", {"05 A PIC X."});
  const Lines malformed[] = {
      {"COPY M REPLACING ==A== ==B==."},               // no BY
      {"COPY M REPLACING ==== BY ==B==."},             // nothing to match
      {"COPY M REPLACING LEADING ==A B== BY ==C==."},  // a partial word must be one word
      {"COPY M REPLACING ==A== BY ==B."},              // pseudo-text never closes
  };
  for (const Lines& statement : malformed) EXPECT_EQ(expand(statement), statement) << statement.front();
  // A statement that went wrong does not hide a good one after it.
  EXPECT_EQ(expand({"COPY M REPLACING ==A== ==B==.", "COPY M."}),
            (Lines{"COPY M REPLACING ==A== ==B==.", "05 A PIC X."}));
}

TEST_F(CopybookTest, OuterReplacingAppliesToNestedMembers) {
  // Both levels of pairs act on the line of INNER: :Q: gives way to :P:-IN, and the :P: in that
  // replacement is covered by the outer pair, so :Q:-ID ends as CUST-IN-ID.
  member("OUTER.cpy", {"01 :P:-REC.", "COPY INNER REPLACING ==:Q:== BY ==:P:-IN==."});
  member("INNER.cpy", {"05 :Q:-ID PIC 9."});
  EXPECT_EQ(expand({"COPY OUTER REPLACING ==:P:== BY ==CUST==."}), (Lines{"01 CUST-REC.", "05 CUST-IN-ID PIC 9."}));
}

TEST(CopyReplacing, OverlappingNearMatches) {
  const Lines statement = {"COPY M REPLACING ==A A B== BY ==X== ==A B A== BY ==Y==."};
  auto parsed = find_copy_statement(statement, {});
  // Stops here if the statement was not recognised, since parsed is dereferenced below.
  ASSERT_TRUE(parsed);
  ExpansionBudget budget;
  // A partial match that fails must give up only one word. At the first A neither pair fits, so it
  // stays; the scan then takes A A B, A A B and A B A, which gives A X X Y. Skipping both words
  // that had matched at the start would lose the first X.
  EXPECT_EQ(apply_replacing({"A A A B A A B A B A"}, parsed->replacing, budget, "M"), (Lines{"A X X Y"}));
}

}  // namespace
}  // namespace cobridge
