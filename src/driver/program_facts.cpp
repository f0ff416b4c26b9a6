#include "driver/program_facts.hpp"

#include <numeric>
#include <vector>

namespace cobridge {
namespace {

// Item trees and statement trees nest as deep as the source says: walk them with
// an explicit stack rather than by recursion.
std::size_t count_items(const std::vector<DataItem>& roots) {
  std::size_t count = 0;
  std::vector<const std::vector<DataItem>*> pending{&roots};
  // Holds pointers into the program's own lists, so the program must not change during the walk.
  // Lists come off in no particular source order, which a sum does not notice.
  while (!pending.empty()) {
    const std::vector<DataItem>* items = pending.back();
    pending.pop_back();
    // Counts a whole level at once; children are counted when their own list is popped. One root
    // with two children gives 1, then 2 more: 3.
    count += items->size();
    for (const DataItem& item : *items) {
      if (!item.children.empty()) pending.push_back(&item.children);
    }
  }
  return count;
}

void count_statements(const std::vector<Statement>& roots, ProgramCounts& counts) {
  std::vector<const std::vector<Statement>*> pending{&roots};
  while (!pending.empty()) {
    const std::vector<Statement>* statements = pending.back();
    pending.pop_back();
    for (const Statement& statement : *statements) {
      // The type serves as the array index, so every StatementType value has to stay below
      // STATEMENT_TYPE_COUNT.
      ++counts.statements[static_cast<std::size_t>(statement.type)];
      for_each_nested_list(statement, [&pending](const std::vector<Statement>& nested) {
        // The address outlives the callback, so the nested list must be one stored in the
        // statement, not a temporary.
        if (!nested.empty()) pending.push_back(&nested);
      });
    }
  }
}

void count_paragraphs(const std::vector<Paragraph>& paragraphs, ProgramCounts& counts) {
  counts.paragraphs += paragraphs.size();
  for (const Paragraph& paragraph : paragraphs) count_statements(paragraph.statements, counts);
}

}  // namespace

std::size_t ProgramCounts::statement_total() const {
  // The typed zero makes the sum run in std::size_t; a plain 0 would add up in int.
  return std::accumulate(statements.begin(), statements.end(), std::size_t{0});
}

ProgramCounts& ProgramCounts::operator+=(const ProgramCounts& more) {
  paragraphs += more.paragraphs;
  sections += more.sections;
  data_items += more.data_items;
  for (std::size_t i = 0; i < statements.size(); ++i) statements[i] += more.statements[i];
  data_division_sql += more.data_division_sql;
  return *this;
}

ProgramCounts count_program(const CobolProgram& program) {
  ProgramCounts counts;
  count_paragraphs(program.paragraphs, counts);
  counts.sections = program.sections.size();
  for (const Section& section : program.sections) count_paragraphs(section.paragraphs, counts);
  for (const FileDefinition& file : program.files) counts.data_items += count_items(file.data_items);
  for (const auto* tree :
       {&program.working_storage, &program.local_storage, &program.linkage_section, &program.screen_section}) {
    counts.data_items += count_items(*tree);
  }
  counts.data_division_sql = program.exec_data_blocks.size();
  return counts;
}

bool is_todo_line(std::string_view java_line) {
  const std::size_t first = java_line.find_first_not_of(" \t");
  return first != std::string_view::npos && java_line.substr(first).starts_with("// TODO:");
}

std::size_t count_todo_lines(std::string_view java_text) {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < java_text.size()) {
    std::size_t end = java_text.find('\n', pos);
    if (end == std::string_view::npos) end = java_text.size();
    if (is_todo_line(java_text.substr(pos, end - pos))) ++count;
    // Steps over the newline. For "a\n" this gives 2, the size, so no empty last line is looked
    // at; a last line without a newline is still checked.
    pos = end + 1;
  }
  return count;
}

}  // namespace cobridge
