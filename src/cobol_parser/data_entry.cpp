// One data description entry: its level number and name, and the five clauses
// the later stages need (PICTURE, USAGE, VALUE, OCCURS, REDEFINES) or the values
// of a condition name. Each clause is the first match of its caseless pattern
// anywhere after the name; everything else in the entry is ignored.
#include "data_entry.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "cobol_parser/literal_value.hpp"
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

// The first group that took part in the first match, without trailing periods;
// empty when the pattern does not match.
std::string first_group(const Regex& pattern, std::string_view clauses) {
  const auto match = pattern.search(clauses);
  if (!match) return {};
  std::size_t group = 1;
  while (group + 1 < match->group_count() && !match->matched(group)) ++group;
  return std::string(no_trailing_periods(match->group(group)));
}

std::string picture(std::string_view clauses) {
  static const Regex pattern(R"(PIC(?:TURE)?\s+(?:IS\s+)?(\S+))", Regex::IGNORE_CASE);
  return first_group(pattern, clauses);
}

// Without the word USAGE only the four binary and packed forms are recognised.
std::string usage(std::string_view clauses) {
  static const Regex pattern(R"(USAGE\s+(?:IS\s+)?(\S+)|\b(COMP-\d|COMP|BINARY|PACKED-DECIMAL)\b)", Regex::IGNORE_CASE);
  return first_group(pattern, clauses);
}

// The VALUE text ends at the first white-space run followed by PIC, USAGE or
// OCCURS, or at the end of the clauses. Walked run by run so that long blank
// runs cost linear time.
std::optional<std::string> value(std::string_view clauses) {
  static const Regex value_phrase(R"(VALUE\s+(?:IS\s+)?)", Regex::IGNORE_CASE);
  static const Regex next_clause(R"(PIC|USAGE|OCCURS)", Regex::IGNORE_CASE | Regex::ANCHORED);
  const auto match = value_phrase.search(clauses);
  if (!match) return std::nullopt;
  const std::size_t start = match->end(0);
  std::size_t end = clauses.size();
  for (std::size_t pos = start; pos < clauses.size();) {
    const std::size_t run_end = text::skip_space(clauses, pos);
    if (run_end == pos) {
      text::next_code_point(clauses, pos);
      continue;
    }
    if (run_end < clauses.size() && next_clause.search(clauses, run_end)) {
      end = pos;
      break;
    }
    pos = run_end;
  }
  const std::string_view text = no_trailing_periods(text::trim(clauses.substr(start, end - start)));
  if (text.empty()) return std::nullopt;
  // One literal gives its value (N"..." its text, X"00" the character); other
  // values (numbers, figurative constants, lists) keep their words.
  if (std::optional<LiteralValue> literal = literal_value(text)) return std::move(literal->value);
  return std::string(text::strip_quotes(text));
}

std::int64_t occurs(std::string_view clauses) {
  static const Regex pattern(R"(OCCURS\s+(\d+))", Regex::IGNORE_CASE);
  const auto match = pattern.search(clauses);
  return match ? saturating_number(match->group(1)) : 0;
}

std::string redefines(std::string_view clauses) {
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
  item.picture = picture(clauses);
  item.usage = usage(clauses);
  item.value = value(clauses);
  item.occurs = occurs(clauses);
  item.redefines = redefines(clauses);
  return item;
}

}  // namespace cobridge
