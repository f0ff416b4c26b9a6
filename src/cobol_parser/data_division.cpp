// DATA DIVISION: joins the logical lines of a section into entries, reads each
// entry into an item and builds the item trees by level number.
#include "data_division.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "data_entry.hpp"
#include "literal_text.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// Any of these ends the entries of a section (upper-cased substring tests, a
// blank standing for any run of white space).
constexpr std::array<std::string_view, 11> ENTRY_STOP_PHRASES = {
    "WORKING-STORAGE SECTION", "LOCAL-STORAGE SECTION", "LINKAGE SECTION",         "FILE SECTION",
    "SCREEN SECTION",          "REPORT SECTION",        "COMMUNICATION SECTION",   "PROCEDURE DIVISION",
    "DATA DIVISION",           "ENVIRONMENT DIVISION",  "IDENTIFICATION DIVISION",
};

// The FILE SECTION loop stops only at these.
constexpr std::array<std::string_view, 4> FILE_SECTION_STOP_PHRASES = {
    "WORKING-STORAGE SECTION", "LOCAL-STORAGE SECTION", "LINKAGE SECTION", "PROCEDURE DIVISION"};

// Every stop phrase names a section or a division; most lines name neither, and
// then one search for each word settles it.
template <std::size_t N>
bool names_stop(std::string_view upper, const std::array<std::string_view, N>& phrases) {
  return text::contains_any(upper, {"SECTION", "DIVISION"}) && text::contains_any_phrase(upper, phrases);
}

// "FD" directly followed by white space.
bool begins_fd(std::string_view upper) { return upper.starts_with("FD") && text::space_at(upper, 2); }

// The file an FD entry completes: the first file whose SELECT name equals the FD
// name ignoring case, or a new file named after the FD.
FileDefinition& file_of_fd(const std::string& fd_name, CobolProgram& program, FileIndex& index) {
  for (; index.indexed < program.files.size(); ++index.indexed) {
    index.by_name.emplace(text::fold_case(program.files[index.indexed].select_name), index.indexed);
  }
  auto [found, added] = index.by_name.emplace(text::fold_case(fd_name), program.files.size());
  if (added) {
    program.files.push_back(FileDefinition{.select_name = fd_name});
    ++index.indexed;
  }
  return program.files[found->second];
}

// Appends a level-88 entry below the entry it qualifies: the end of the chain of
// last children, stopping where the last child is itself a condition.
void attach_condition(DataItem item, std::vector<DataItem>& target) {
  if (target.empty()) return;
  DataItem* current = &target.back();
  while (!current->children.empty() && !current->children.back().is_88_level) current = &current->children.back();
  current->children.push_back(std::move(item));
}

bool is_top_level(const DataItem& item) { return item.level == 1 || item.level == 77; }

// True when every item of the trees has only higher-levelled descendants (level-88
// entries aside) and children whose levels never rise from one to the next. Trees
// built by the level rule always are so.
bool is_level_ordered(const std::vector<DataItem>& target) {
  std::vector<const DataItem*> pending;
  for (const DataItem& item : target) pending.push_back(&item);
  while (!pending.empty()) {
    const DataItem* item = pending.back();
    pending.pop_back();
    const DataItem* previous = nullptr;
    for (const DataItem& child : item->children) {
      if (child.is_88_level) continue;
      if (child.level <= item->level || (previous != nullptr && child.level > previous->level)) return false;
      previous = &child;
      pending.push_back(&child);
    }
  }
  return true;
}

// Places items exactly as the parent search does, without walking whole trees:
// in level-ordered trees the first lower-levelled item of that search is the last
// lower-levelled top-level item, then again and again its last child (level-88
// entries aside) while that child's level is lower. A large record thus costs
// linear time instead of quadratic.
class LevelTreeBuilder {
 public:
  explicit LevelTreeBuilder(std::vector<DataItem>& target) : target_(target) {
    for (std::size_t i = 0; i < target_.size(); ++i) note_top_level(i);
  }

  void place(DataItem item) {
    DataItem* parent = is_top_level(item) ? nullptr : find_parent(item.level);
    if (parent != nullptr) {
      parent->children.push_back(std::move(item));
      return;
    }
    target_.push_back(std::move(item));
    note_top_level(target_.size() - 1);
  }

 private:
  DataItem* find_parent(int level) {
    auto low = std::find_if(lows_.rbegin(), lows_.rend(), [&](std::size_t i) { return target_[i].level < level; });
    if (low == lows_.rend()) return nullptr;
    DataItem* node = &target_[*low];
    while (true) {
      auto child = std::find_if(node->children.rbegin(), node->children.rend(),
                                [](const DataItem& c) { return !c.is_88_level; });
      if (child == node->children.rend() || child->level >= level) return node;
      node = &*child;
    }
  }

  // Keeps the top-level items that have a lower level than every later one; the
  // last top-level item below any level is always among them.
  void note_top_level(std::size_t index) {
    while (!lows_.empty() && target_[lows_.back()].level >= target_[index].level) lows_.pop_back();
    lows_.push_back(index);
  }

  std::vector<DataItem>& target_;
  std::vector<std::size_t> lows_;
};

// Puts the item of an entry into the trees: a condition name below the entry it
// qualifies, any other item by its level.
void place_entry(DataItem item, std::vector<DataItem>& target, LevelTreeBuilder* builder) {
  if (item.is_88_level) {
    attach_condition(std::move(item), target);
  } else if (builder != nullptr) {
    builder->place(std::move(item));
  } else {
    _place_data_item(std::move(item), target);
  }
}

void emit(std::vector<DataEntry>& entries, std::string& text, bool is_block, std::size_t first_line) {
  std::string_view trimmed = text::trim(text);
  if (!trimmed.empty()) entries.push_back(DataEntry{std::string(trimmed), is_block, first_line});
  text.clear();
}

}  // namespace

std::pair<std::vector<DataEntry>, std::size_t> _join_data_statements(const std::vector<std::string>& lines,
                                                                     std::size_t start) {
  std::vector<DataEntry> entries;
  std::string pending;
  std::string block;
  bool block_open = false;
  std::size_t pending_start = start;
  std::size_t block_start = start;
  std::string upper;
  std::string code;
  for (std::size_t i = start; i < lines.size(); ++i) {
    const std::string_view line = text::trim(lines[i]);
    text::to_upper_into(line, upper);
    blank_literal_text(upper);
    if (names_stop(upper, ENTRY_STOP_PHRASES) || begins_fd(upper)) {
      emit(entries, pending, false, pending_start);
      return {std::move(entries), i};
    }
    if (block_open) {
      block.append(" ").append(line);
      if (text::contains(upper, "END-EXEC")) {
        emit(entries, block, true, block_start);
        block_open = false;
      }
      continue;
    }
    if (upper.starts_with("EXEC ")) {
      emit(entries, pending, false, pending_start);
      block.assign(line);
      block_start = i;
      if (text::contains(upper, "END-EXEC")) {
        emit(entries, block, true, block_start);
      } else {
        block_open = true;
      }
      continue;
    }
    // Every separator period ends an entry, so two entries may share a line.
    const std::string_view written = lines[i];
    // Most lines hold no literal, and most entries end with their line.
    std::string_view code_view = written;
    if (written.find_first_of("'\"") != std::string_view::npos) {
      code.assign(written);
      blank_literal_text(code);
      code_view = code;
    }
    std::size_t from = 0;
    for (std::size_t period = code_view.find(". "); period != std::string_view::npos;
         period = code_view.find(". ", from)) {
      if (text::is_blank(pending)) pending_start = i;
      pending.append(" ").append(written.substr(from, period + 1 - from));
      emit(entries, pending, false, pending_start);
      from = period + 1;
    }
    if (text::is_blank(pending)) pending_start = i;
    pending.append(" ").append(written.substr(from));
    if (line.ends_with('.')) emit(entries, pending, false, pending_start);
  }
  emit(entries, pending, false, pending_start);
  if (block_open) emit(entries, block, true, block_start);
  return {std::move(entries), lines.size()};
}

std::size_t _parse_file_section(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program,
                                ParseContext& context) {
  static const Regex fd_line(R"(FD\s+(\S+))", Regex::ANCHORED);
  std::size_t i = start;
  std::string upper;
  while (i < lines.size()) {
    text::to_upper_into(lines[i], upper);
    if (names_stop(upper, FILE_SECTION_STOP_PHRASES)) return i;
    auto m = fd_line.search(upper);
    if (!m) {
      ++i;
      continue;
    }
    const std::string fd_name(text::strip_trailing(m->group(1), '.'));
    FileDefinition& file = file_of_fd(fd_name, program, context.file_index);
    file.fd_name = fd_name;
    i = _parse_data_section(lines, i + 1, file.data_items, context);
  }
  return lines.size();
}

std::size_t _parse_data_section(const std::vector<std::string>& lines, std::size_t start, std::vector<DataItem>& target,
                                ParseContext& context) {
  auto [entries, stop] = _join_data_statements(lines, start);
  std::optional<LevelTreeBuilder> builder;
  if (is_level_ordered(target)) builder.emplace(target);
  for (DataEntry& entry : entries) {
    if (!entry.is_block) {
      if (std::optional<DataItem> item = _read_data_entry(entry.text)) {
        if (entry.first_line < context.origins.size()) item->source_line = context.origins[entry.first_line];
        place_entry(std::move(*item), target, builder ? &*builder : nullptr);
      }
    } else if (context._current_program != nullptr && text::contains(text::to_upper(entry.text), "EXEC SQL")) {
      context._current_program->has_exec_sql = true;
      context._current_program->exec_data_blocks.push_back(std::move(entry.text));
    }
  }
  return stop;
}

void _parse_data_statement(std::string_view entry, std::vector<DataItem>& target) {
  if (std::optional<DataItem> item = _read_data_entry(entry)) place_entry(std::move(*item), target, nullptr);
}

void _place_data_item(DataItem item, std::vector<DataItem>& target) {
  if (!is_top_level(item)) {
    if (DataItem* parent = _find_parent(target, item.level)) {
      parent->children.push_back(std::move(item));
      return;
    }
  }
  target.push_back(std::move(item));
}

DataItem* _find_parent(std::vector<DataItem>& target, int level) {
  for (auto it = target.rbegin(); it != target.rend(); ++it) {
    if (DataItem* found = _find_parent_recursive(*it, level)) return found;
  }
  return nullptr;
}

// In the trees the parser builds every child has a higher level than its parent,
// so the two digits of a level number bound the depth of this search.
DataItem* _find_parent_recursive(DataItem& item, int level) {
  for (auto it = item.children.rbegin(); it != item.children.rend(); ++it) {
    if (it->is_88_level) continue;
    if (DataItem* found = _find_parent_recursive(*it, level)) return found;
  }
  return item.level < level ? &item : nullptr;
}

}  // namespace cobridge
