#include "source_layout.hpp"

#include <algorithm>
#include <array>

#include "support/ascii.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// Columns past this are not looked at: a fixed-format line ends at 80.
constexpr std::size_t LAST_CARD_COLUMN = 80;
// A lead of this many lines decides the format.
constexpr std::size_t SETTLING_LEAD = 64;

bool opens_directive(std::string_view lead) {
  if (lead.starts_with(">>")) return true;
  return lead.size() > 1 && lead[0] == '$' && text::is_ascii_letter(lead[1]);
}

// The first characters of a line, up to one past the last card column.
struct LineStart {
  std::array<char32_t, LAST_CARD_COLUMN + 1> columns{};  // columns[c - 1] is column c
  std::size_t count = 0;

  explicit LineStart(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && count < columns.size()) columns[count++] = text::next_code_point(line, pos);
  }
  char32_t at(std::size_t column) const { return column <= count ? columns[column - 1] : U' '; }
  bool blank_at(std::size_t column) const { return text::is_space(at(column)); }
};

bool is_indicator(const LineStart& line) {
  const char32_t c = line.at(INDICATOR_COLUMN);
  if (text::is_space(c) || c == U'*' || c == U'/' || c == U'-' || c == U'$') return true;
  // A debugging line has a blank after its D; DISPLAY written from column 7 does not.
  return (c == U'D' || c == U'd') && line.blank_at(INDICATOR_COLUMN + 1);
}

enum class SequenceArea { BLANK, NUMBERED, IMPLAUSIBLE };

// Columns 1-6 hold a sequence number when they hold no blank, or only digits and
// blanks; a blank between other characters ("MOVE A") is code.
SequenceArea sequence_area(const LineStart& line) {
  std::size_t blanks = 0;
  bool digits_only = true;
  for (std::size_t column = 1; column < INDICATOR_COLUMN; ++column) {
    const char32_t c = line.at(column);
    if (text::is_space(c)) {
      ++blanks;
    } else if (c < U'0' || c > U'9') {
      digits_only = false;
    }
  }
  if (blanks == INDICATOR_COLUMN - 1) return SequenceArea::BLANK;
  return blanks == 0 || digits_only ? SequenceArea::NUMBERED : SequenceArea::IMPLAUSIBLE;
}

// Code running on past column 72: a line longer than a card, or a word that
// crosses the margin on a line without sequence number.
bool runs_past_margin(const LineStart& line) {
  if (line.count > LAST_CARD_COLUMN) return true;
  return line.count > LAST_CODE_COLUMN && !line.blank_at(LAST_CODE_COLUMN) && !line.blank_at(LAST_CODE_COLUMN + 1);
}

}  // namespace

std::optional<DirectiveLine> directive_line(std::string_view line) {
  std::string_view lead = text::trim(line);
  if (!opens_directive(lead)) {
    // In fixed format a directive may follow a sequence number.
    lead = text::trim(text::char_slice(line, INDICATOR_COLUMN - 1));
    if (!opens_directive(lead)) return std::nullopt;
  }
  static const Regex source(R"(^>>\s*SOURCE\s+(?:FORMAT\s+)?(?:IS\s+)?(FREE|FIXED)\b)", Regex::IGNORE_CASE);
  static const Regex set(R"(^\$SET\s.*?\bSOURCEFORMAT\s*[("']?\s*(FREE|FIXED)\b)", Regex::IGNORE_CASE);
  DirectiveLine directive;
  auto match = lead.starts_with(">>") ? source.search(lead) : set.search(lead);
  if (match) {
    const bool free = text::iequals(match->group(1), "FREE");
    directive.format = free ? SourceFormat::FREE : SourceFormat::FIXED;
  }
  return directive;
}

bool is_listing_control(std::string_view code) {
  const char first = code.empty() ? ' ' : text::ascii_upper(code.front());
  if (first != 'E' && first != 'S' && first != 'T') return false;  // most lines end here
  static const Regex control(R"(^(?:(?:EJECT|SKIP[123])\s*\.?|TITLE\s+['"].*)$)", Regex::IGNORE_CASE);
  return control.contains(code);
}

void LayoutEvidence::add(std::string_view raw) {
  const std::string_view line = text::trim_right(raw);
  if (line.empty()) return;
  const LineStart start(line);
  const std::string_view code = text::trim_left(line);
  if (code.starts_with("*>")) {
    // Before column 7 only free format has comments; from column 7 on both
    // formats read the line as one, so it tells nothing (free-format sources
    // often open with a block of them there, ahead of code past column 72).
    const std::size_t first = text::code_point_count(line.substr(0, line.size() - code.size())) + 1;
    if (first < INDICATOR_COLUMN) ++free_;
    return;
  }
  if (start.count < INDICATOR_COLUMN) return;  // a sequence number, or a word: either way
  const SequenceArea sequence = sequence_area(start);
  if (!is_indicator(start) || sequence == SequenceArea::IMPLAUSIBLE) {
    ++free_;
  } else if (sequence == SequenceArea::NUMBERED || !start.blank_at(INDICATOR_COLUMN)) {
    ++fixed_;
  } else if (runs_past_margin(start)) {
    ++free_;
  }
}

bool LayoutEvidence::settled() const { return std::max(fixed_, free_) >= std::min(fixed_, free_) + SETTLING_LEAD; }

SourceFormat LayoutEvidence::format() const { return free_ > fixed_ ? SourceFormat::FREE : SourceFormat::FIXED; }

std::string_view without_floating_comment(std::string_view code) {
  char quote = 0;
  for (std::size_t pos = 0; pos < code.size(); ++pos) {
    const char c = code[pos];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (text::is_ascii_quote(c)) {
      quote = c;
    } else if (c == '*' && pos + 1 < code.size() && code[pos + 1] == '>') {
      return code.substr(0, pos);
    }
  }
  return code;
}

}  // namespace cobridge
