// What a migration planner wants to know about one converted program: how much
// there was to translate, and how much manual work the translation left behind.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

struct ProgramCounts {
  std::size_t paragraphs = 0;  // top-level and inside sections
  std::size_t sections = 0;
  std::size_t data_items = 0;  // every entry of every item tree, nested ones and level 88 included
  // By StatementType, nested statements (IF branches, WHEN blocks, READ phrases) included.
  std::array<std::size_t, STATEMENT_TYPE_COUNT> statements{};
  std::size_t data_division_sql = 0;  // EXEC SQL blocks of the DATA DIVISION

  std::size_t statements_of(StatementType type) const { return statements[static_cast<std::size_t>(type)]; }
  std::size_t statement_total() const;
  ProgramCounts& operator+=(const ProgramCounts& more);
};

ProgramCounts count_program(const CobolProgram& program);

// A line of generated Java that carries manual work: its first non-blank text
// is "// TODO:".
bool is_todo_line(std::string_view java_line);
// The number of such lines in a text.
std::size_t count_todo_lines(std::string_view java_text);

}  // namespace cobridge
