// DATA DIVISION: joins logical lines into entries, reads the five clauses the
// later stages need, and builds the item trees by level number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <unicode/unistr.h>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/decimal_digits.hpp"
#include "cobol_parser/pattern.hpp"
#include "cobol_parser/unicode_text.hpp"

namespace cobridge {
namespace {

// Any of these ends the entries of a section (upper-cased substring tests).
constexpr std::array<std::string_view, 11> ENTRY_STOP_PHRASES = {
    "WORKING-STORAGE SECTION", "LOCAL-STORAGE SECTION", "LINKAGE SECTION",   "FILE SECTION",
    "SCREEN SECTION",          "REPORT SECTION",        "COMMUNICATION SECTION", "PROCEDURE DIVISION",
    "DATA DIVISION",           "ENVIRONMENT DIVISION",  "IDENTIFICATION DIVISION",
};

// The FILE SECTION loop stops only at these.
constexpr std::array<std::string_view, 4> FILE_SECTION_STOP_PHRASES = {
    "WORKING-STORAGE SECTION", "LOCAL-STORAGE SECTION", "LINKAGE SECTION", "PROCEDURE DIVISION"};

// Every stop phrase names a section or a division; most lines name neither, and
// then one search for each word settles it.
template <std::size_t N>
bool contains_any(std::string_view upper, const std::array<std::string_view, N>& phrases) {
  if (upper.find("SECTION") == std::string_view::npos && upper.find("DIVISION") == std::string_view::npos) {
    return false;
  }
  return std::any_of(phrases.begin(), phrases.end(),
                     [&](std::string_view p) { return upper.find(p) != std::string_view::npos; });
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// "FD" directly followed by white space.
bool begins_fd(std::string_view upper) {
  if (!upper.starts_with("FD")) return false;
  std::size_t pos = 2;
  return pos < upper.size() && text::is_space(text::next_code_point(upper, pos));
}

// Removes every apostrophe and quotation mark from both ends.
std::string_view strip_quotes(std::string_view s) {
  const auto is_quote = [](char c) { return c == '\'' || c == '"'; };
  while (!s.empty() && is_quote(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_quote(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view no_trailing_periods(std::string_view s) { return text::strip_trailing(s, '.'); }

// The key under which names equal ignoring case (as text::iequals tells) meet.
std::string fold_case(std::string_view s) {
  if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return text::to_lower(s);
  }
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<std::int32_t>(s.size())))
      .foldCase()
      .toUTF8String(out);
  return out;
}

// The first capture of `pattern` in `text`, trailing periods removed; nullopt when absent.
std::optional<std::string> clause_word(const Regex& pattern, std::string_view text) {
  auto m = pattern.search(text);
  if (!m) return std::nullopt;
  return std::string(no_trailing_periods(m->group(1)));
}

// The VALUE text ends at the first white-space run followed by PIC, USAGE or
// OCCURS, or at the end of the clauses. Scanned by hand so that long blank runs
// cost linear time.
std::optional<std::string> value_clause(std::string_view clauses) {
  static const Regex prefix(R"(VALUE\s+(?:IS\s+)?)", Regex::kIgnoreCase);
  static const Regex next_clause(R"(PIC|USAGE|OCCURS)", Regex::kIgnoreCase | Regex::kAnchored);
  auto m = prefix.search(clauses);
  if (!m) return std::nullopt;
  const std::size_t start = m->end(0);
  std::size_t end = clauses.size();
  std::size_t pos = start;
  while (pos < clauses.size()) {
    const std::size_t run_start = pos;
    std::size_t probe = pos;
    if (!text::is_space(text::next_code_point(clauses, probe))) {
      pos = probe;
      continue;
    }
    std::size_t run_end = probe;
    while (run_end < clauses.size()) {
      std::size_t after = run_end;
      if (!text::is_space(text::next_code_point(clauses, after))) break;
      run_end = after;
    }
    if (run_end < clauses.size() && next_clause.search(clauses, run_end)) {
      end = run_start;
      break;
    }
    pos = run_end;
  }
  const std::string_view value = no_trailing_periods(text::trim(clauses.substr(start, end - start)));
  if (value.empty()) return std::nullopt;
  return std::string(strip_quotes(value));
}

std::vector<std::string> condition_values(std::string_view clauses) {
  static const Regex values(R"(VALUES?\s+(?:(?:ARE|IS)\s+)?)", Regex::kIgnoreCase);
  std::vector<std::string> result;
  auto m = values.search(clauses);
  if (!m) return result;
  for (std::string_view piece : text::split_ws(no_trailing_periods(m->suffix()))) {
    result.emplace_back(strip_quotes(text::trim(piece)));
  }
  return result;
}

// The number written by a matched run of decimal digits (of any script).
std::int64_t saturating_number(std::string_view digits) {
  std::size_t pos = 0;
  std::size_t count = 0;
  return static_cast<std::int64_t>(
      read_decimal(digits, pos, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), count));
}

// Appends a level-88 entry below the entry it qualifies: the end of the chain of
// last children, stopping where the last child is itself a condition.
void attach_condition(DataItem item, std::vector<DataItem>& target) {
  if (target.empty()) return;
  DataItem* current = &target.back();
  while (!current->children.empty() && !current->children.back().is_88_level) current = &current->children.back();
  current->children.push_back(std::move(item));
}

// Tells which clause keywords an entry cannot hold, so that their searches are
// skipped. Only ASCII text is told: caseless matching lets a few other
// characters stand for ASCII letters (the long s for S, the Kelvin sign for K).
class ClauseWords {
 public:
  explicit ClauseWords(std::string_view clauses) : ascii_(text::is_ascii(clauses)) {
    if (ascii_) text::to_upper_into(clauses, upper_);
  }
  // False only when the upper-case keyword surely does not occur, in any case.
  bool may_hold(std::string_view keyword) const { return !ascii_ || contains(upper_, keyword); }

 private:
  bool ascii_;
  std::string upper_;
};

// Reads one entry into an item; nullopt when it does not begin with a level
// number. Level-88 entries carry only their condition values.
std::optional<DataItem> read_entry(std::string_view entry) {
  static const Regex head(R"((\d{1,2})\s+(\S+))", Regex::kAnchored);
  static const Regex picture(R"(PIC(?:TURE)?\s+(?:IS\s+)?(\S+))", Regex::kIgnoreCase);
  static const Regex usage(R"(USAGE\s+(?:IS\s+)?(\S+)|\b(COMP-\d|COMP|BINARY|PACKED-DECIMAL)\b)",
                           Regex::kIgnoreCase);
  static const Regex occurs(R"(OCCURS\s+(\d+))", Regex::kIgnoreCase);
  static const Regex redefines(R"(REDEFINES\s+(\S+))", Regex::kIgnoreCase);

  const std::string_view text = no_trailing_periods(entry);
  auto m = head.search(text);
  if (!m) return std::nullopt;
  const std::string_view clauses = no_trailing_periods(m->suffix());
  DataItem item;
  item.level = static_cast<int>(saturating_number(m->group(1)));
  item.name = std::string(no_trailing_periods(m->group(2)));
  item.is_filler = text::to_upper(item.name) == "FILLER";
  const ClauseWords words(clauses);
  if (item.level == 88) {
    item.is_88_level = true;
    if (words.may_hold("VALUE")) item.condition_values = condition_values(clauses);
    return item;
  }
  if (words.may_hold("PIC")) item.picture = clause_word(picture, clauses).value_or("");
  if (words.may_hold("USAGE") || words.may_hold("COMP") || words.may_hold("BINARY") ||
      words.may_hold("PACKED-DECIMAL")) {
    if (auto u = usage.search(clauses)) {
      item.usage = std::string(no_trailing_periods(u->matched(1) ? u->group(1) : u->group(2)));
    }
  }
  if (words.may_hold("VALUE")) item.value = value_clause(clauses);
  if (words.may_hold("OCCURS")) {
    if (auto o = occurs.search(clauses)) item.occurs = saturating_number(o->group(1));
  }
  if (words.may_hold("REDEFINES")) item.redefines = clause_word(redefines, clauses).value_or("");
  return item;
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

void emit(std::vector<DataEntry>& entries, std::string& text, bool is_block) {
  std::string_view trimmed = text::trim(text);
  if (!trimmed.empty()) entries.push_back(DataEntry{std::string(trimmed), is_block});
  text.clear();
}

}  // namespace

std::pair<std::vector<DataEntry>, std::size_t> CobolParser::_join_data_statements(
    const std::vector<std::string>& lines, std::size_t start) const {
  std::vector<DataEntry> entries;
  std::string pending;
  std::string block;
  bool block_open = false;
  std::string upper;
  for (std::size_t i = start; i < lines.size(); ++i) {
    const std::string_view line = text::trim(lines[i]);
    text::to_upper_into(line, upper);
    if (contains_any(upper, ENTRY_STOP_PHRASES) || begins_fd(upper)) {
      emit(entries, pending, false);
      return {std::move(entries), i};
    }
    if (block_open) {
      block.append(" ").append(line);
      if (contains(upper, "END-EXEC")) {
        emit(entries, block, true);
        block_open = false;
      }
      continue;
    }
    if (upper.starts_with("EXEC ")) {
      emit(entries, pending, false);
      block.assign(line);
      if (contains(upper, "END-EXEC")) {
        emit(entries, block, true);
      } else {
        block_open = true;
      }
      continue;
    }
    pending.append(" ").append(lines[i]);
    if (line.ends_with('.')) emit(entries, pending, false);
  }
  emit(entries, pending, false);
  if (block_open) emit(entries, block, true);
  return {std::move(entries), lines.size()};
}

std::size_t CobolParser::_parse_file_section(const std::vector<std::string>& lines, std::size_t start,
                                             CobolProgram& program) {
  static const Regex fd_line(R"(FD\s+(\S+))", Regex::kAnchored);
  // Within a parse the file index lives as long as the parse; a direct call has its own.
  FileIndex own_index;
  FileIndex& index = _current_program == &program ? _file_index : own_index;
  std::size_t i = start;
  std::string upper;
  while (i < lines.size()) {
    text::to_upper_into(lines[i], upper);
    if (contains_any(upper, FILE_SECTION_STOP_PHRASES)) return i;
    auto m = fd_line.search(upper);
    if (!m) {
      ++i;
      continue;
    }
    const std::string fd_name(no_trailing_periods(m->group(1)));
    for (; index.indexed < program.files.size(); ++index.indexed) {
      index.by_name.emplace(fold_case(program.files[index.indexed].select_name), index.indexed);
    }
    auto [found, added] = index.by_name.emplace(fold_case(fd_name), program.files.size());
    if (added) {
      program.files.push_back(FileDefinition{.select_name = fd_name});
      ++index.indexed;
    }
    FileDefinition& file = program.files[found->second];
    file.fd_name = fd_name;
    i = _parse_data_section(lines, i + 1, file.data_items);
  }
  return lines.size();
}

std::size_t CobolParser::_parse_data_section(const std::vector<std::string>& lines, std::size_t start,
                                             std::vector<DataItem>& target) {
  auto [entries, stop] = _join_data_statements(lines, start);
  std::optional<LevelTreeBuilder> builder;
  if (is_level_ordered(target)) builder.emplace(target);
  for (DataEntry& entry : entries) {
    if (!entry.is_block) {
      std::optional<DataItem> item = read_entry(entry.text);
      if (!item) continue;
      if (item->is_88_level) {
        attach_condition(std::move(*item), target);
      } else if (builder) {
        builder->place(std::move(*item));
      } else {
        _place_data_item(std::move(*item), target);
      }
    } else if (_current_program != nullptr && contains(text::to_upper(entry.text), "EXEC SQL")) {
      _current_program->has_exec_sql = true;
      _current_program->exec_data_blocks.push_back(std::move(entry.text));
    }
  }
  return stop;
}

void CobolParser::_parse_data_statement(std::string_view entry, std::vector<DataItem>& target) const {
  std::optional<DataItem> item = read_entry(entry);
  if (!item) return;
  if (item->is_88_level) {
    attach_condition(std::move(*item), target);
  } else {
    _place_data_item(std::move(*item), target);
  }
}

void CobolParser::_place_data_item(DataItem item, std::vector<DataItem>& target) const {
  if (!is_top_level(item)) {
    if (DataItem* parent = _find_parent(target, item.level)) {
      parent->children.push_back(std::move(item));
      return;
    }
  }
  target.push_back(std::move(item));
}

DataItem* CobolParser::_find_parent(std::vector<DataItem>& target, int level) const {
  for (auto it = target.rbegin(); it != target.rend(); ++it) {
    if (DataItem* found = _find_parent_recursive(*it, level)) return found;
  }
  return nullptr;
}

DataItem* CobolParser::_find_parent_recursive(DataItem& item, int level) const {
  for (auto it = item.children.rbegin(); it != item.children.rend(); ++it) {
    if (it->is_88_level) continue;
    if (DataItem* found = _find_parent_recursive(*it, level)) return found;
  }
  return item.level < level ? &item : nullptr;
}

}  // namespace cobridge
