/*
 * Builds statement trees by hand, without a parser, and checks how the model releases them, walks
 * their nested lists and names their enum values. A statement holds its substatements in four
 * places: children, else_children, when_blocks and phrases. The first two tests go through all
 * four.
 */
#include "cobol_parser/program_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cobridge {
namespace {

// Every branch kind on the way down: the destructor of `root` must not
// overflow the stack.
TEST(ProgramModel, DeepStatementTreesAreReleasedWithoutRecursion) {
  Statement root(StatementType::IF, "IF A");
  Statement* node = &root;
  for (int i = 0; i < 300000; ++i) {
    std::vector<Statement>* branch = nullptr;
    switch (i % 4) {
      case 0: branch = &node->children; break;
      case 1: branch = &node->else_children; break;
      case 2: branch = &node->when_blocks.emplace_back().statements; break;
      default: branch = &node->phrases.emplace_back().statements; break;
    }
    // Each list on the path receives a single element, so no later growth moves it and node stays
    // valid while the next level is hung below it.
    node = &branch->emplace_back(StatementType::IF, "IF A");
  }
  // The real check comes after this line, when root leaves its scope: a recursive release of
  // 300000 levels would crash the run instead of failing an expectation.
  SUCCEED();
}

TEST(ProgramModel, NestedListsInOrder) {
  Statement stmt(StatementType::READ, "READ F");
  stmt.children.emplace_back(StatementType::MOVE, "MOVE 1 TO A");
  stmt.else_children.emplace_back(StatementType::MOVE, "MOVE 2 TO A");
  stmt.when_blocks.emplace_back().statements.emplace_back(StatementType::MOVE, "MOVE 3 TO A");
  stmt.phrases.push_back(ConditionalPhrase{.kind = PhraseKind::INVALID_KEY, .words = "INVALID"});
  stmt.phrases.back().statements.emplace_back(StatementType::MOVE, "MOVE 4 TO A");
  std::string visited;
  for_each_nested_list(stmt, [&](const std::vector<Statement>& list) {
    for (const Statement& s : list) visited += s.raw_text[5];  // the digit of MOVE n TO A
  });
  EXPECT_EQ(visited, "1234");
  EXPECT_EQ(phrase_kind_text(PhraseKind::NOT_ON_SIZE_ERROR), "NOT ON SIZE ERROR");
  EXPECT_EQ(phrase_kind_text(PhraseKind::AT_END_OF_PAGE), "AT END-OF-PAGE");
}

TEST(ProgramModel, StatementTypeTexts) {
  EXPECT_EQ(all_statement_types().size(), 41u);
  EXPECT_EQ(statement_type_text(StatementType::STOP_RUN), "STOP RUN");
  EXPECT_EQ(statement_type_text(StatementType::EXEC_OTHER), "EXEC OTHER");
  EXPECT_EQ(statement_type_text(StatementType::UNKNOWN), "UNKNOWN");
}

}  // namespace
}  // namespace cobridge
