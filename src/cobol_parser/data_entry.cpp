// One data description entry: its level number and name, and the five clauses
// the later stages need (PICTURE, USAGE, VALUE, OCCURS, REDEFINES) or the values
// of a condition name. Each clause is the first match of its caseless pattern
// anywhere after the name; everything else in the entry is ignored.
#include "data_entry.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "cobol_parser/literal_value.hpp"
#include "literal_text.hpp"
#include "support/ascii.hpp"
#include "support/decimal_digits.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

std::string_view no_trailing_periods(std::string_view s) { return text::strip_trailing(s, '.'); }

// The number written by a matched run of decimal digits (of any script).
std::int64_t saturating_number(std::string_view digits) {
  std::size_t pos = 0;
  std::size_t count = 0;
  return static_cast<std::int64_t>(
      read_decimal(digits, pos, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), count));
}

// The clauses of an entry, and the same with the text of their literals blanked:
// clauses are looked for in the code, and their words taken from the clauses.
struct EntryClauses {
  std::string_view text;
  std::string code;
};

// The first group that took part in the first match in the code, as written in
// the clauses, without trailing periods; empty when the pattern does not match.
std::string first_group(const Regex& pattern, const EntryClauses& clauses) {
  const auto match = pattern.search(clauses.code);
  if (!match) return {};
  std::size_t group = 1;
  while (group + 1 < match->group_count() && !match->matched(group)) ++group;
  const std::size_t start = match->start(group);
  std::size_t end = match->end(group);
  // A word that holds a quote (PIC 'A B) runs as written to the next blank.
  if (match->group(group).find_first_of("'\"") != std::string_view::npos) {
    end = start;
    while (end < clauses.text.size() && !text::space_at(clauses.text, end)) text::next_code_point(clauses.text, end);
  }
  return std::string(no_trailing_periods(clauses.text.substr(start, end - start)));
}

std::string picture(const EntryClauses& clauses) {
  static const Regex pattern(R"(PIC(?:TURE)?\s+(?:IS\s+)?(\S+))", Regex::IGNORE_CASE);
  return first_group(pattern, clauses);
}

// A usage as the later stages read it: upper-cased, COMPUTATIONAL written COMP.
std::string canonical_usage(std::string_view written) {
  std::string usage = text::to_upper(written);
  if (usage.starts_with("COMPUTATIONAL")) usage.replace(0, std::string_view("COMPUTATIONAL").size(), "COMP");
  return usage;
}

// USAGE [IS] word, or a usage word standing alone: the binary, packed and
// floating-point forms in any letter case.
std::string usage(const EntryClauses& clauses) {
  static const Regex pattern(
      R"(USAGE\s+(?:IS\s+)?(\S+)|(?<![\w-])(COMP(?:UTATIONAL)?(?:-(?:\d|X))?|BINARY(?:-(?:CHAR|SHORT|LONG|DOUBLE|C-LONG))?|PACKED-DECIMAL|FLOAT-(?:SHORT|LONG|EXTENDED))(?![\w-]))",
      Regex::IGNORE_CASE);
  return canonical_usage(first_group(pattern, clauses));
}

// The character positions of a picture: each symbol one, repeat counts applied;
// the sign, the assumed decimal point and scaling positions take none.
std::uint64_t picture_positions(std::string_view picture) {
  constexpr std::uint64_t CAP = std::uint64_t{1} << 20;
  std::uint64_t positions = 0;
  std::size_t pos = 0;
  while (pos < picture.size() && positions < CAP) {
    const char32_t symbol = text::next_code_point(picture, pos);
    const std::uint64_t count = read_repeat_count(picture, pos, CAP).value_or(1);
    const char32_t upper = symbol < 0x80 ? static_cast<char32_t>(text::ascii_upper(static_cast<char>(symbol))) : symbol;
    if (upper != U'S' && upper != U'V' && upper != U'P') positions += count;
  }
  return std::min(positions, CAP);
}

// The value of a VALUE clause: one literal (ALL repeats it over the item's
// positions), a figurative constant (QUOTE is the quotation mark itself, the
// others keep their word) or a number. `code` is `clauses` with its literal text
// blanked, so a word inside a literal never ends the value.
struct ValueClause {
  std::string text;
  bool literal = false;
};

std::optional<ValueClause> value(const EntryClauses& entry, std::string_view picture) {
  const std::string_view clauses = entry.text;
  const std::string_view code = entry.code;
  static const Regex value_phrase(R"(VALUE\s+(?:IS\s+)?)", Regex::IGNORE_CASE);
  static const Regex all_phrase(R"(ALL\s+)", Regex::IGNORE_CASE | Regex::ANCHORED);
  const auto match = value_phrase.search(code);
  if (!match) return std::nullopt;
  std::size_t start = match->end(0);
  const auto all = all_phrase.search(code, start);
  if (all) start = all->end(0);
  std::size_t end = start;
  while (end < code.size() && !text::space_at(code, end)) text::next_code_point(code, end);
  std::string_view word = clauses.substr(start, end - start);
  ValueClause clause;
  const std::size_t quote = word.find_first_of("'\"");
  if (quote != std::string_view::npos && quote <= 2 && literal_prefix_length(word, quote) == quote) {
    // The literal runs to its closing quote, blanks included.
    const std::size_t close = closing_quote(clauses, start + quote);
    word = clauses.substr(start, close == std::string_view::npos ? std::string_view::npos : close + 1 - start);
    std::optional<LiteralValue> literal = literal_value(word);
    clause.text = literal ? std::move(literal->value) : std::string(text::strip_quotes(word));
    clause.literal = true;
  } else {
    word = no_trailing_periods(word);
    if (word.empty()) return std::nullopt;
    const std::string upper = text::to_upper(word);
    clause.literal = upper == "QUOTE" || upper == "QUOTES";
    clause.text = clause.literal ? std::string("\"") : std::string(word);
  }
  if (all && clause.literal && !clause.text.empty()) {
    const std::uint64_t positions = picture_positions(picture);
    const std::string unit = clause.text;
    const std::size_t unit_length = text::code_point_count(unit);
    for (std::uint64_t length = unit_length; length < positions; length += unit_length) clause.text += unit;
    if (positions > 0) clause.text = std::string(text::first_chars(clause.text, positions));
  }
  return clause;
}

std::int64_t occurs(const EntryClauses& clauses) {
  static const Regex pattern(R"(OCCURS\s+(\d+))", Regex::IGNORE_CASE);
  const auto match = pattern.search(clauses.code);
  return match ? saturating_number(match->group(1)) : 0;
}

std::string redefines(const EntryClauses& clauses) {
  static const Regex pattern(R"(REDEFINES\s+(\S+))", Regex::IGNORE_CASE);
  return first_group(pattern, clauses);
}

// The words after the VALUE(S) phrase of a condition name, each trimmed and
// stripped of quotes (and kept when that leaves nothing).
std::vector<std::string> condition_values(std::string_view clauses) {
  static const Regex pattern(R"(VALUES?\s+(?:(?:ARE|IS)\s+)?)", Regex::IGNORE_CASE);
  std::vector<std::string> values;
  const auto match = pattern.search(clauses);
  if (!match) return values;
  text::for_each_word(no_trailing_periods(match->suffix()),
                      [&values](std::string_view word) { values.emplace_back(text::strip_quotes(text::trim(word))); });
  return values;
}

}  // namespace

std::optional<DataItem> _read_data_entry(std::string_view entry) {
  static const Regex head(R"((\d{1,2})\s+(\S+))", Regex::ANCHORED);
  const auto match = head.search(no_trailing_periods(entry));
  if (!match) return std::nullopt;
  const std::string_view clauses = no_trailing_periods(match->suffix());
  DataItem item;
  item.level = static_cast<int>(saturating_number(match->group(1)));
  item.name = std::string(no_trailing_periods(match->group(2)));
  item.is_filler = text::to_upper(item.name) == "FILLER";
  item.clauses = std::string(clauses);
  if (item.level == 88) {
    item.is_88_level = true;
    item.condition_values = condition_values(clauses);
    return item;
  }
  // The clauses are looked for outside literals: VALUE 'BINARY' is no usage.
  EntryClauses entry_clauses{clauses, std::string(clauses)};
  blank_literal_text(entry_clauses.code);
  item.picture = picture(entry_clauses);
  item.usage = usage(entry_clauses);
  if (std::optional<ValueClause> clause = value(entry_clauses, item.picture)) {
    item.value = std::move(clause->text);
    item.value_is_literal = clause->literal;
  }
  item.occurs = occurs(entry_clauses);
  item.redefines = redefines(entry_clauses);
  return item;
}

}  // namespace cobridge
