#include <gtest/gtest.h>

#include "cobol_parser/program_model.hpp"

namespace cobridge {
namespace {

TEST(ProgramModel, DeepStatementTreesAreReleasedWithoutRecursion) {
  Statement root(StatementType::IF, "IF A");
  Statement* node = &root;
  for (int i = 0; i < 300000; ++i) {
    node->children.emplace_back(StatementType::IF, "IF A");
    node = &node->children.back();
  }
  SUCCEED();  // the destructor of `root` must not overflow the stack
}

TEST(ProgramModel, StatementTypeTexts) {
  EXPECT_EQ(all_statement_types().size(), 41u);
  EXPECT_EQ(statement_type_text(StatementType::STOP_RUN), "STOP RUN");
  EXPECT_EQ(statement_type_text(StatementType::EXEC_OTHER), "EXEC OTHER");
  EXPECT_EQ(statement_type_text(StatementType::UNKNOWN), "UNKNOWN");
}

}  // namespace
}  // namespace cobridge
