#include "cursor_bindings.hpp"

#include <map>
#include <string>
#include <vector>

#include "support/pattern.hpp"
#include "support/sql_host_variables.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr unsigned SQL_FLAGS = Regex::IGNORE_CASE | Regex::DOT_ALL;

// Cursor names folded to upper case, with the host variables of their DECLARE.
using CursorVariables = std::map<std::string, std::vector<std::string>>;

void note_declaration(std::string_view block, CursorVariables& cursors) {
  static const Regex declare(R"(^EXEC\s+SQL\s+DECLARE\s+(\S+)\s+CURSOR\s(.*)$)", SQL_FLAGS);
  const auto match = declare.search(text::trim(block));
  if (!match) return;
  std::vector<std::string> variables;
  for (const std::string_view name : find_host_variables(match->group(2))) variables.emplace_back(name);
  if (!variables.empty()) cursors.emplace(text::to_upper(match->group(1)), std::move(variables));
}

// Every statement of the program, nested ones included. Nesting follows the
// source's depth, which is unbounded: the walk keeps its own stack.
template <typename Visit>
void for_each_statement(CobolProgram& program, Visit&& visit) {
  std::vector<std::vector<Statement>*> pending;
  for (Paragraph& paragraph : program.paragraphs) pending.push_back(&paragraph.statements);
  for (Section& section : program.sections) {
    for (Paragraph& paragraph : section.paragraphs) pending.push_back(&paragraph.statements);
  }
  while (!pending.empty()) {
    std::vector<Statement>& statements = *pending.back();
    pending.pop_back();
    for (Statement& stmt : statements) {
      visit(stmt);
      for_each_nested_list(stmt, [&pending](std::vector<Statement>& nested) { pending.push_back(&nested); });
    }
  }
}

// An OPEN of a declared cursor that binds nothing itself gets the cursor's
// variables as its USING list, written before END-EXEC.
void bind_open(Statement& stmt, const CursorVariables& cursors) {
  static const Regex open(R"(^EXEC\s+SQL\s+OPEN\s+([^\s.]+)\s+END-EXEC$)", SQL_FLAGS);
  const auto match = open.search(stmt.raw_text);
  if (!match) return;
  const auto cursor = cursors.find(text::to_upper(match->group(1)));
  if (cursor == cursors.end()) return;
  std::string using_list = " USING";
  for (std::size_t i = 0; i < cursor->second.size(); ++i) {
    using_list += i == 0 ? " :" : ", :";
    using_list += cursor->second[i];
  }
  stmt.raw_text.insert(match->end(1), using_list);
  stmt.tokens.clear();
  for (const std::string_view token : text::split_ws(stmt.raw_text)) stmt.tokens.emplace_back(token);
}

}  // namespace

void bind_cursor_host_variables(CobolProgram& program) {
  CursorVariables cursors;
  for (const std::string& block : program.exec_data_blocks) note_declaration(block, cursors);
  for_each_statement(program, [&cursors](Statement& stmt) {
    if (stmt.type == StatementType::EXEC_SQL) note_declaration(stmt.raw_text, cursors);
  });
  if (cursors.empty()) return;
  for_each_statement(program, [&cursors](Statement& stmt) {
    if (stmt.type == StatementType::EXEC_SQL) bind_open(stmt, cursors);
  });
}

}  // namespace cobridge
