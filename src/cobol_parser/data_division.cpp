// DATA DIVISION: joins logical lines into entries, reads the five clauses the
// later stages need, and builds the item trees by level number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <unicode/unistr.h>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/data_entry.hpp"
#include "support/decimal_digits.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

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

// The number written by a matched run of decimal digits (of any script).
std::int64_t saturating_number(std::string_view digits) {
  std::size_t pos = 0;
  std::size_t count = 0;
  return static_cast<std::int64_t>(
      read_decimal(digits, pos, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), count));
}

// ---- Clause scans on ASCII text -------------------------------------------
//
// Nearly every entry is ASCII. There the clause patterns below are decided by
// hand on the upper-cased entry, with the same leftmost-match results: white
// space is ASCII white space, a word character an ASCII letter, digit or "_".
// Other entries go to the patterns, which alone know how caseless matching and
// Unicode white space treat their characters.

bool is_blank_byte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_word_byte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_digit_byte(char c) { return c >= '0' && c <= '9'; }

template <typename Test>
std::size_t skip_while(std::string_view s, std::size_t pos, Test test) {
  while (pos < s.size() && test(s[pos])) ++pos;
  return pos;
}

std::size_t skip_blanks(std::string_view s, std::size_t pos) { return skip_while(s, pos, is_blank_byte); }

std::size_t skip_non_blanks(std::string_view s, std::size_t pos) {
  return skip_while(s, pos, [](char c) { return !is_blank_byte(c); });
}

// One clause shape: KEYWORD(?:TAIL)?\s+(?:WORD\s+)? with WORD one of `words`,
// followed (when `value` is not kNone) by a captured \S+ or \d+.
struct ClauseShape {
  enum Value { kNone, kWord, kDigits };
  std::string_view keyword;
  std::string_view tail;
  std::array<std::string_view, 2> words;
  Value value;
};

struct Span {
  std::size_t start;
  std::size_t end;
  std::size_t match_start;  // where the whole match begins
};

// The leftmost match of `shape` in ASCII upper-cased text: the captured span, or
// for kNone the empty span at the end of the match.
std::optional<Span> match_clause(std::string_view upper, const ClauseShape& shape) {
  for (std::size_t at = upper.find(shape.keyword); at != std::string_view::npos;
       at = upper.find(shape.keyword, at + 1)) {
    std::size_t pos = at + shape.keyword.size();
    // Without the tail the next character (its first) is no white space, so
    // taking the tail whenever it is there decides as the pattern does.
    if (!shape.tail.empty() && upper.substr(pos).starts_with(shape.tail)) pos += shape.tail.size();
    const std::size_t after_keyword = skip_blanks(upper, pos);
    if (after_keyword == pos) continue;
    std::size_t value = after_keyword;
    for (std::string_view word : shape.words) {
      if (word.empty() || !upper.substr(after_keyword).starts_with(word)) continue;
      const std::size_t word_end = after_keyword + word.size();
      const std::size_t after_word = skip_blanks(upper, word_end);
      // The optional word is taken only where what follows still matches.
      const bool value_follows = shape.value == ClauseShape::kNone ||
                                 (after_word < upper.size() &&
                                  (shape.value == ClauseShape::kWord || is_digit_byte(upper[after_word])));
      if (after_word > word_end && value_follows) value = after_word;
      break;
    }
    switch (shape.value) {
      case ClauseShape::kNone:
        return Span{value, value, at};
      case ClauseShape::kWord:
        if (value == upper.size()) continue;
        return Span{value, skip_non_blanks(upper, value), at};
      case ClauseShape::kDigits: {
        const std::size_t end = skip_while(upper, value, is_digit_byte);
        if (end == value) continue;
        return Span{value, end, at};
      }
    }
  }
  return std::nullopt;
}

constexpr ClauseShape PICTURE_SHAPE{"PIC", "TURE", {"IS", ""}, ClauseShape::kWord};
constexpr ClauseShape USAGE_SHAPE{"USAGE", "", {"IS", ""}, ClauseShape::kWord};
constexpr ClauseShape VALUE_SHAPE{"VALUE", "", {"IS", ""}, ClauseShape::kNone};
constexpr ClauseShape CONDITION_VALUES_SHAPE{"VALUE", "S", {"ARE", "IS"}, ClauseShape::kNone};
constexpr ClauseShape OCCURS_SHAPE{"OCCURS", "", {"", ""}, ClauseShape::kDigits};
constexpr ClauseShape REDEFINES_SHAPE{"REDEFINES", "", {"", ""}, ClauseShape::kWord};

// \b(COMP-\d|COMP|BINARY|PACKED-DECIMAL)\b on ASCII upper-cased text.
std::optional<Span> match_usage_word(std::string_view upper) {
  static constexpr std::string_view WORDS[] = {"COMP", "BINARY", "PACKED-DECIMAL"};
  const auto ends_word = [&upper](std::size_t end) { return end == upper.size() || !is_word_byte(upper[end]); };
  for (std::size_t at = 0; at < upper.size(); ++at) {
    if (at > 0 && is_word_byte(upper[at - 1])) continue;
    const std::string_view rest = upper.substr(at);
    for (std::string_view word : WORDS) {
      if (!rest.starts_with(word)) continue;
      const std::size_t end = at + word.size();
      if (word == "COMP" && end + 1 < upper.size() && upper[end] == '-' && is_digit_byte(upper[end + 1]) &&
          ends_word(end + 2)) {
        return Span{at, end + 2, at};
      }
      if (ends_word(end)) return Span{at, end, at};
    }
  }
  return std::nullopt;
}

// The clauses of one entry, read by hand when ASCII and by the patterns otherwise.
class ClauseReader {
 public:
  ClauseReader(std::string_view clauses, bool by_patterns)
      : clauses_(clauses), ascii_(!by_patterns && text::is_ascii(clauses)) {
    if (ascii_) text::to_upper_into(clauses, upper_);
  }

  std::string picture() const {
    static const Regex pattern(R"(PIC(?:TURE)?\s+(?:IS\s+)?(\S+))", Regex::IGNORE_CASE);
    return word(PICTURE_SHAPE, pattern);
  }

  std::string usage() const {
    static const Regex pattern(R"(USAGE\s+(?:IS\s+)?(\S+)|\b(COMP-\d|COMP|BINARY|PACKED-DECIMAL)\b)",
                               Regex::IGNORE_CASE);
    if (!ascii_) {
      auto m = pattern.search(clauses_);
      if (!m) return {};
      return std::string(no_trailing_periods(m->matched(1) ? m->group(1) : m->group(2)));
    }
    const std::optional<Span> clause = match_clause(upper_, USAGE_SHAPE);
    std::optional<Span> word = match_usage_word(upper_);
    // The leftmost match wins; both cannot start at one place.
    if (clause && (!word || clause->match_start < word->match_start)) word = clause;
    if (!word) return {};
    return std::string(no_trailing_periods(clauses_.substr(word->start, word->end - word->start)));
  }

  // Where the VALUE text begins.
  std::optional<std::size_t> value_start() const {
    static const Regex pattern(R"(VALUE\s+(?:IS\s+)?)", Regex::IGNORE_CASE);
    if (!ascii_) {
      auto m = pattern.search(clauses_);
      if (!m) return std::nullopt;
      return m->end(0);
    }
    const std::optional<Span> m = match_clause(upper_, VALUE_SHAPE);
    if (!m) return std::nullopt;
    return m->start;
  }

  // True when PIC, USAGE or OCCURS (any case) begins at `pos`.
  bool next_clause_at(std::size_t pos) const {
    static const Regex pattern(R"(PIC|USAGE|OCCURS)", Regex::IGNORE_CASE | Regex::ANCHORED);
    if (!ascii_) return pattern.search(clauses_, pos).has_value();
    const std::string_view rest = std::string_view(upper_).substr(pos);
    return rest.starts_with("PIC") || rest.starts_with("USAGE") || rest.starts_with("OCCURS");
  }

  // The text after the VALUE(S) phrase of a condition; nullopt without one.
  std::optional<std::string_view> condition_values_text() const {
    static const Regex pattern(R"(VALUES?\s+(?:(?:ARE|IS)\s+)?)", Regex::IGNORE_CASE);
    if (!ascii_) {
      auto m = pattern.search(clauses_);
      if (!m) return std::nullopt;
      return m->suffix();
    }
    const std::optional<Span> m = match_clause(upper_, CONDITION_VALUES_SHAPE);
    if (!m) return std::nullopt;
    return clauses_.substr(m->start);
  }

  std::int64_t occurs() const {
    static const Regex pattern(R"(OCCURS\s+(\d+))", Regex::IGNORE_CASE);
    if (!ascii_) {
      auto m = pattern.search(clauses_);
      return m ? saturating_number(m->group(1)) : 0;
    }
    const std::optional<Span> m = match_clause(upper_, OCCURS_SHAPE);
    return m ? saturating_number(clauses_.substr(m->start, m->end - m->start)) : 0;
  }

  std::string redefines() const {
    static const Regex pattern(R"(REDEFINES\s+(\S+))", Regex::IGNORE_CASE);
    return word(REDEFINES_SHAPE, pattern);
  }

  std::string_view clauses() const { return clauses_; }

 private:
  // The captured word without trailing periods; empty when the clause is absent.
  std::string word(const ClauseShape& shape, const Regex& pattern) const {
    if (!ascii_) {
      auto m = pattern.search(clauses_);
      if (!m) return {};
      return std::string(no_trailing_periods(m->group(1)));
    }
    const std::optional<Span> m = match_clause(upper_, shape);
    if (!m) return {};
    return std::string(no_trailing_periods(clauses_.substr(m->start, m->end - m->start)));
  }

  std::string_view clauses_;
  bool ascii_;
  std::string upper_;
};

// The VALUE text ends at the first white-space run followed by PIC, USAGE or
// OCCURS, or at the end of the clauses. Scanned by hand so that long blank runs
// cost linear time.
std::optional<std::string> value_clause(const ClauseReader& reader) {
  const std::optional<std::size_t> found = reader.value_start();
  if (!found) return std::nullopt;
  const std::string_view clauses = reader.clauses();
  const std::size_t start = *found;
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
    if (run_end < clauses.size() && reader.next_clause_at(run_end)) {
      end = run_start;
      break;
    }
    pos = run_end;
  }
  const std::string_view value = no_trailing_periods(text::trim(clauses.substr(start, end - start)));
  if (value.empty()) return std::nullopt;
  return std::string(strip_quotes(value));
}

std::vector<std::string> condition_values(const ClauseReader& reader) {
  std::vector<std::string> result;
  const std::optional<std::string_view> rest = reader.condition_values_text();
  if (!rest) return result;
  for (std::string_view piece : text::split_ws(no_trailing_periods(*rest))) {
    result.emplace_back(strip_quotes(text::trim(piece)));
  }
  return result;
}

// Appends a level-88 entry below the entry it qualifies: the end of the chain of
// last children, stopping where the last child is itself a condition.
void attach_condition(DataItem item, std::vector<DataItem>& target) {
  if (target.empty()) return;
  DataItem* current = &target.back();
  while (!current->children.empty() && !current->children.back().is_88_level) current = &current->children.back();
  current->children.push_back(std::move(item));
}

// The level number and name that begin an entry: (\d{1,2})\s+(\S+), anchored.
struct EntryHead {
  std::string_view level;
  std::string_view name;
  std::size_t end;  // where the clauses begin
};

std::optional<EntryHead> read_head(std::string_view text, bool by_patterns) {
  static const Regex head(R"((\d{1,2})\s+(\S+))", Regex::ANCHORED);
  if (by_patterns || !text::is_ascii(text)) {
    auto m = head.search(text);
    if (!m) return std::nullopt;
    return EntryHead{m->group(1), m->group(2), m->end(0)};
  }
  const std::size_t digits = skip_while(text, 0, is_digit_byte);
  // A third digit leaves no white space after the first one or two.
  if (digits == 0 || digits > 2) return std::nullopt;
  const std::size_t name = skip_blanks(text, digits);
  if (name == digits || name == text.size()) return std::nullopt;
  const std::size_t end = skip_non_blanks(text, name);
  return EntryHead{text.substr(0, digits), text.substr(name, end - name), end};
}

bool is_filler_name(std::string_view name, bool by_patterns) {
  if (!by_patterns && text::is_ascii(name)) {
    constexpr std::string_view kFiller = "FILLER";
    if (name.size() != kFiller.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const char c = name[i];
      if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != kFiller[i]) return false;
    }
    return true;
  }
  return text::to_upper(name) == "FILLER";
}

}  // namespace

std::optional<DataItem> _read_data_entry(std::string_view entry, bool by_patterns) {
  const std::string_view text = no_trailing_periods(entry);
  const std::optional<EntryHead> head = read_head(text, by_patterns);
  if (!head) return std::nullopt;
  const ClauseReader clauses(no_trailing_periods(text.substr(head->end)), by_patterns);
  DataItem item;
  item.level = static_cast<int>(saturating_number(head->level));
  item.name = std::string(no_trailing_periods(head->name));
  item.is_filler = is_filler_name(item.name, by_patterns);
  if (item.level == 88) {
    item.is_88_level = true;
    item.condition_values = condition_values(clauses);
    return item;
  }
  item.picture = clauses.picture();
  item.usage = clauses.usage();
  item.value = value_clause(clauses);
  item.occurs = clauses.occurs();
  item.redefines = clauses.redefines();
  return item;
}

namespace {

std::optional<DataItem> read_entry(std::string_view entry) { return _read_data_entry(entry, false); }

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
  static const Regex fd_line(R"(FD\s+(\S+))", Regex::ANCHORED);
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
