#include "class_procedure_names.hpp"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "statement_classifier.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// The new procedure name for each renamed one, by the old name's Java name:
// PERFORM and GO TO reach their target through that Java name.
using Renames = std::unordered_map<std::string, std::string>;

// The procedure names a statement refers to, as words of its text: the one
// after PERFORM and the one after its THRU, or each after GO TO up to DEPENDING.
std::vector<std::string_view> procedure_references(const Statement& stmt) {
  std::vector<std::string_view> names;
  if (stmt.type != StatementType::GO_TO && (stmt.type != StatementType::PERFORM || stmt.is_inline)) return names;
  const std::vector<std::string_view> words = text::split_ws(stmt.raw_text);
  if (stmt.type == StatementType::GO_TO) {
    for (std::size_t i = 2; i < words.size() && !text::iequals(words[i], "DEPENDING"); ++i) names.push_back(words[i]);
    return names;
  }
  if (words.size() > 1) names.push_back(words[1]);
  if (words.size() > 3 && (text::iequals(words[2], "THRU") || text::iequals(words[2], "THROUGH"))) {
    names.push_back(words[3]);
  }
  return names;
}

// A word without the commas and semicolons that may follow it in a list.
std::string_view without_separators(std::string_view word) {
  while (!word.empty() && (word.back() == ',' || word.back() == ';')) word.remove_suffix(1);
  return word;
}

// Rewrites the statement's references to renamed procedures in place, keeping
// the rest of its text as written.
void rename_references(Statement& stmt, const Renames& renames) {
  const std::string& raw = stmt.raw_text;
  std::string renamed;
  std::size_t copied = 0;
  for (const std::string_view word : procedure_references(stmt)) {
    const std::string_view name = without_separators(word);
    if (name.empty()) continue;
    const auto found = renames.find(java_member_name(name));
    if (found == renames.end()) continue;
    const auto start = static_cast<std::size_t>(name.data() - raw.data());
    renamed.append(raw, copied, start - copied);
    renamed += found->second;
    copied = start + name.size();
  }
  if (copied == 0) return;
  renamed.append(raw, copied);
  set_statement_text(stmt, std::move(renamed));
}

// Every statement of the lists, at any depth, with a stack of the lists still
// to visit rather than recursion: nesting is as deep as the source makes it.
void rename_references(std::vector<std::vector<Statement>*> lists, const Renames& renames) {
  while (!lists.empty()) {
    std::vector<Statement>& list = *lists.back();
    lists.pop_back();
    for (Statement& stmt : list) {
      rename_references(stmt, renames);
      for_each_nested_list(stmt, [&lists](std::vector<Statement>& nested) {
        if (!nested.empty()) lists.push_back(&nested);
      });
    }
  }
}

}  // namespace

void ClassProcedureNames::reserve(std::string_view name) { used_.insert(java_member_name(name)); }

void ClassProcedureNames::claim(CobolProgram& part, std::string_view part_name, Paragraph* entry) {
  std::vector<std::string*> names;
  for (Paragraph& paragraph : part.paragraphs) names.push_back(&paragraph.name);
  for (Section& section : part.sections) {
    names.push_back(&section.name);
    for (Paragraph& paragraph : section.paragraphs) names.push_back(&paragraph.name);
  }
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string* name : names) keys.push_back(java_member_name(*name));
  // A new name must differ from the part's other names as well as the class's.
  std::unordered_set<std::string> own(keys.begin(), keys.end());
  const auto taken = [&](const std::string& key) { return used_.contains(key) || own.contains(key); };

  const std::string prefix = part_name.empty() ? std::string() : text::to_upper(name_words(part_name)) + "-";
  Renames renames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!used_.contains(keys[i]) || renames.contains(keys[i])) continue;
    // Without a prefix the base is the old name, which is taken: numbering starts at once.
    const std::string base = prefix + *names[i];
    std::string fresh = base;
    for (int number = 2; taken(java_member_name(fresh)); ++number) fresh = base + "-" + std::to_string(number);
    own.insert(java_member_name(fresh));
    renames.emplace(keys[i], std::move(fresh));
  }
  used_.merge(own);
  if (renames.empty()) return;

  for (std::size_t i = 0; i < names.size(); ++i) {
    if (const auto found = renames.find(keys[i]); found != renames.end()) *names[i] = found->second;
  }
  std::vector<std::vector<Statement>*> lists;
  if (entry) lists.push_back(&entry->statements);
  for (Paragraph& paragraph : part.paragraphs) lists.push_back(&paragraph.statements);
  for (Section& section : part.sections) {
    for (Paragraph& paragraph : section.paragraphs) lists.push_back(&paragraph.statements);
  }
  rename_references(std::move(lists), renames);
}

}  // namespace cobridge
