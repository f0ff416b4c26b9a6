// Source normalisation: raw lines to logical lines. Each source is read in the
// format its directives set, or that its lines show; the plain fixed reading
// (read again as free format when it gives nothing usable) stays for sources
// that are known to be fixed.
#include "normalisation.hpp"

#include <algorithm>
#include <cstdint>

#include "identification.hpp"
#include "source_layout.hpp"
#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

std::string_view without_line_ends(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// The parts of a fixed-format line, found by one walk over at most 72 characters,
// so a very long line costs no more than a short one.
struct FixedLine {
  bool has_indicator = false;  // the line has 7 or more characters
  char32_t indicator = 0;
  std::string_view indicator_to_end;  // columns 7-72
  std::string_view code;              // columns 8-72
};

// Columns are bytes when the first 72 bytes are ASCII, as they nearly always are.
FixedLine cut_ascii_fixed_line(std::string_view code_area) {
  FixedLine cut;
  if (code_area.size() < INDICATOR_COLUMN) return cut;
  cut.has_indicator = true;
  cut.indicator = static_cast<unsigned char>(code_area[INDICATOR_COLUMN - 1]);
  cut.indicator_to_end = code_area.substr(INDICATOR_COLUMN - 1);
  cut.code = code_area.substr(INDICATOR_COLUMN);
  return cut;
}

FixedLine cut_fixed_line(std::string_view line) {
  const std::string_view code_area = line.substr(0, LAST_CODE_COLUMN);
  if (text::is_ascii(code_area)) return cut_ascii_fixed_line(code_area);
  FixedLine cut;
  std::size_t pos = 0;
  std::size_t column = 0;
  std::size_t indicator_start = 0;
  std::size_t code_start = 0;
  while (pos < line.size() && column < LAST_CODE_COLUMN) {
    std::size_t here = pos;
    char32_t cp = text::next_code_point(line, pos);
    ++column;
    if (column == INDICATOR_COLUMN) {
      cut.has_indicator = true;
      cut.indicator = cp;
      indicator_start = here;
      code_start = pos;
    }
  }
  if (cut.has_indicator) {
    cut.indicator_to_end = line.substr(indicator_start, pos - indicator_start);
    cut.code = line.substr(code_start, pos - code_start);
  }
  return cut;
}

bool is_dropped_indicator(char32_t indicator) {
  return indicator == U'*' || indicator == U'/' || indicator == U'D' || indicator == U'd';
}

// The logical lines being gathered and, when asked for, the physical line (from 1)
// each begins on: a continued line keeps the line it began on.
struct LogicalOutput {
  std::vector<std::string> lines;
  std::vector<std::uint32_t>* origins = nullptr;
  std::uint32_t physical = 0;  // the raw line in hand

  void add(std::string_view content) {
    lines.emplace_back(content);
    if (origins) origins->push_back(physical);
  }
  void clear() {
    lines.clear();
    physical = 0;
    if (origins) origins->clear();
  }
};

// The column of the last character of a line's code (its columns 7-72 less
// trailing blanks).
std::size_t code_end_column(const FixedLine& cut) {
  return INDICATOR_COLUMN - 1 + text::code_point_count(text::trim_right(cut.indicator_to_end));
}

// The quote of a literal that `line` leaves open at its end, or 0.
char open_literal_quote(std::string_view line) {
  char quote = 0;
  for (const char c : line) {
    if (quote == 0 && text::is_ascii_quote(c)) {
      quote = c;
    } else if (c == quote) {
      quote = 0;  // a doubled quote closes and opens again
    }
  }
  return quote;
}

// Joins a continuation line's code to the logical line it continues. A literal
// left open there runs on to column 72, blanks included, and goes on after the
// quote that opens the continuation line; any other text is joined with one
// blank, even when the continued text is blank. `end_column` is where the code
// of the last line read ends.
void continue_logical_line(std::vector<std::string>& logical, std::size_t& end_column, const FixedLine& cut,
                           std::string_view code) {
  if (logical.empty()) return;
  std::string& last = logical.back();
  last.resize(text::trim_right(last).size());
  code = text::trim(code);
  const char quote = open_literal_quote(last);
  if (quote != 0 && code.starts_with(quote)) {
    if (end_column < LAST_CODE_COLUMN) last.append(LAST_CODE_COLUMN - end_column, ' ');
    last.append(code.substr(1));
  } else {
    last.push_back(' ');
    last.append(code);
  }
  end_column = code_end_column(cut);
}

void continue_logical_line(std::vector<std::string>& logical, std::size_t& end_column, const FixedLine& cut) {
  continue_logical_line(logical, end_column, cut, cut.code);
}

// The raw lines of a source, cut from its text one at a time as they are read.
struct TextLines {
  std::string_view text;
  LineBreaks breaks;
};

template <typename Visit>
void for_each_raw_line(const std::vector<std::string>& raw_lines, Visit&& visit) {
  for (const std::string& raw : raw_lines) visit(std::string_view(raw));
}

template <typename Visit>
void for_each_raw_line(const TextLines& raw_lines, Visit&& visit) {
  for_each_line(raw_lines.text, raw_lines.breaks, [&visit](std::string_view line, bool) { visit(line); });
}

// The same while `visit` returns true.
template <typename Visit>
void for_each_raw_line_while(const std::vector<std::string>& raw_lines, Visit&& visit) {
  for (const std::string& raw : raw_lines) {
    if (!visit(std::string_view(raw))) return;
  }
}

template <typename Visit>
void for_each_raw_line_while(const TextLines& raw_lines, Visit&& visit) {
  LineCursor cursor(raw_lines.text, raw_lines.breaks);
  std::string_view line;
  bool ended = false;
  while (cursor.next(line, ended)) {
    if (!visit(line)) return;
  }
}

// Room for the logical lines. A text is not counted through first: one line per
// 32 bytes covers most sources, and the vector grows for the rest.
std::size_t expected_lines(const std::vector<std::string>& raw_lines) { return raw_lines.size(); }
std::size_t expected_lines(const TextLines& raw_lines) { return raw_lines.text.size() / 32 + 1; }

template <typename RawLines>
void preprocess_fixed(const RawLines& raw_lines, LogicalOutput& out) {
  std::vector<std::string>& logical = out.lines;
  logical.reserve(expected_lines(raw_lines));
  std::size_t end_column = 0;
  for_each_raw_line(raw_lines, [&out, &logical, &end_column](std::string_view raw) {
    ++out.physical;
    std::string_view line = without_line_ends(raw);
    const FixedLine cut = cut_fixed_line(line);
    std::string_view content = line;
    if (cut.has_indicator) {
      if (is_dropped_indicator(cut.indicator)) return;
      if (cut.indicator == U'-') return continue_logical_line(logical, end_column, cut);
      content = cut.indicator_to_end;
    }
    content = text::trim(content);
    if (!content.empty() && !is_listing_control(content)) {
      out.add(content);
      end_column = cut.has_indicator ? code_end_column(cut) : text::code_point_count(text::trim_right(line));
    }
  });
}

template <typename RawLines>
void preprocess_free(const RawLines& raw_lines, LogicalOutput& out) {
  for_each_raw_line(raw_lines, [&out](std::string_view raw) {
    ++out.physical;
    std::string_view content = text::trim(without_line_ends(raw));
    if (content.empty() || content.starts_with("*>") || is_listing_control(content)) return;
    out.add(content);
  });
}

bool shorter_than_three_characters(std::string_view line) { return text::first_chars(line, 2).size() == line.size(); }

// Fixed format, read again as free format when that gives nothing of three or
// more characters.
template <typename RawLines>
void preprocess_plain_fixed(const RawLines& raw_lines, LogicalOutput& out) {
  preprocess_fixed(raw_lines, out);
  const std::vector<std::string>& logical = out.lines;
  bool only_short = std::all_of(logical.begin(), logical.end(),
                                [](const std::string& line) { return shorter_than_three_characters(line); });
  if (!logical.empty() && !only_short) return;
  out.clear();
  preprocess_free(raw_lines, out);
}

// The format that the lines before the first directive that sets one show, and
// whether such a directive was found.
struct ShownFormat {
  SourceFormat format = SourceFormat::FIXED;
  bool directed = false;
};

template <typename RawLines>
ShownFormat detect_format(const RawLines& raw_lines) {
  LayoutEvidence evidence;
  bool directed = false;
  for_each_raw_line_while(raw_lines, [&evidence, &directed](std::string_view raw) {
    const std::string_view line = without_line_ends(raw);
    if (auto directive = directive_line(line)) {
      directed = directive->format.has_value();
      return !directed;
    }
    evidence.add(line);
    return !evidence.settled();
  });
  return {evidence.format(), directed};
}

bool append_content(std::string_view content, LogicalOutput& out) {
  content = text::trim(without_floating_comment(content));
  if (content.empty() || is_listing_control(content)) return false;
  out.add(content);
  return true;
}

// A fixed-format line: what lies in the sequence area alone is no code, and a
// "*>" comment may follow the code.
void read_fixed_line(std::string_view line, LogicalOutput& out, std::size_t& end_column) {
  const FixedLine cut = cut_fixed_line(line);
  if (!cut.has_indicator || is_dropped_indicator(cut.indicator) || cut.indicator == U'$') return;
  if (cut.indicator == U'-') {
    return continue_logical_line(out.lines, end_column, cut, without_floating_comment(cut.code));
  }
  if (append_content(cut.indicator_to_end, out)) end_column = code_end_column(cut);
}

void read_free_line(std::string_view line, LogicalOutput& out) {
  const std::string_view content = text::trim(line);
  if (!content.starts_with("*>")) append_content(content, out);
}

// Lines in the format `start` names (AUTO: the one the lines show), switched by
// directive lines, which are themselves no code.
template <typename RawLines>
void preprocess_with_directives(const RawLines& raw_lines, SourceFormat start, LogicalOutput& out) {
  SourceFormat format = start;
  out.lines.reserve(expected_lines(raw_lines));
  std::size_t end_column = 0;
  for_each_raw_line(raw_lines, [&out, &format, &end_column](std::string_view raw) {
    ++out.physical;
    const std::string_view line = without_line_ends(raw);
    if (auto directive = directive_line(line)) {
      if (directive->format) format = *directive->format;
      return;
    }
    if (format == SourceFormat::FREE) {
      read_free_line(line, out);
    } else {
      read_fixed_line(line, out, end_column);
    }
  });
}

// The first unit name of the free reading, which reads only as far as it takes:
// a line that holds a unit paragraph's word is read with the line after it.
template <typename RawLines>
std::string free_reading_unit_name(const RawLines& raw_lines) {
  LogicalOutput read;
  std::string previous;  // the last line, when it holds a unit paragraph's word
  bool have_previous = false;
  std::string name;
  for_each_raw_line_while(raw_lines, [&](std::string_view raw) {
    read.clear();
    read_free_line(without_line_ends(raw), read);
    if (read.lines.empty()) return true;
    std::string current = std::move(read.lines.front());
    if (have_previous) {
      name = first_unit_name({previous, current});
      if (!name.empty()) return false;
    }
    have_previous = mentions_unit_paragraph(current);
    if (have_previous) previous = std::move(current);
    return true;
  });
  if (name.empty() && have_previous) name = first_unit_name({previous});
  return name;
}

// Whether the free reading names the unit where the fixed reading does not,
// or cuts its name short at column 72.
template <typename RawLines>
bool free_reading_names_unit(const RawLines& raw_lines, const std::vector<std::string>& fixed_logical) {
  const std::string fixed_name = first_unit_name(fixed_logical);
  const std::string free_name = free_reading_unit_name(raw_lines);
  // A period right after the fixed reading's name ended it there: what follows
  // is the identification area (PROG1.00010000).
  return free_name.size() > fixed_name.size() && free_name.starts_with(fixed_name) &&
         free_name[fixed_name.size()] != '.';
}

// The lines as their directives or, without one, as their layout shows. A
// source read as fixed format is read again as free format when the fixed
// reading finds no name for the program where the free reading finds one (code
// behind comment indicators, the PROGRAM-ID past column 72). Copybooks name no
// program: their comment lines never become code this way.
template <typename RawLines>
void preprocess_shown_format(const RawLines& raw_lines, LogicalOutput& out) {
  const ShownFormat shown = detect_format(raw_lines);
  preprocess_with_directives(raw_lines, shown.format, out);
  if (shown.directed || shown.format != SourceFormat::FIXED) return;
  if (!free_reading_names_unit(raw_lines, out.lines)) return;
  out.clear();
  preprocess_with_directives(raw_lines, SourceFormat::FREE, out);
}

// Whether `line` is the first word of a division header alone (PROCEDURE), and
// `next` opens with the word DIVISION.
bool splits_division_header(std::string_view line, std::string_view next) {
  static constexpr std::string_view FIRST_WORDS[] = {"IDENTIFICATION", "ID", "ENVIRONMENT", "DATA", "PROCEDURE"};
  constexpr std::string_view DIVISION = "DIVISION";
  const bool first_word = std::any_of(std::begin(FIRST_WORDS), std::end(FIRST_WORDS),
                                      [line](std::string_view word) { return text::iequals(line, word); });
  if (!first_word || next.size() < DIVISION.size() || !text::iequals(next.substr(0, DIVISION.size()), DIVISION)) {
    return false;
  }
  return next.size() == DIVISION.size() || next[DIVISION.size()] == '.' || text::space_at(next, DIVISION.size());
}

// A division header written over two lines (PROCEDURE / DIVISION USING A.)
// becomes one logical line: headers are recognised line by line.
// The joined line keeps the origin of its first part.
void join_split_division_headers(LogicalOutput& out) {
  std::vector<std::string>& logical = out.lines;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < logical.size(); ++i) {
    std::string line = std::move(logical[i]);
    if (out.origins) (*out.origins)[kept] = (*out.origins)[i];
    if (i + 1 < logical.size() && splits_division_header(line, logical[i + 1])) {
      line += ' ';
      line += logical[++i];
    }
    logical[kept++] = std::move(line);
  }
  logical.resize(kept);
  if (out.origins) out.origins->resize(kept);
}

template <typename RawLines>
void read_logical_lines(const RawLines& raw_lines, SourceFormat format, LogicalOutput& out) {
  if (format == SourceFormat::FIXED) return preprocess_plain_fixed(raw_lines, out);
  if (format == SourceFormat::AUTO) return preprocess_shown_format(raw_lines, out);
  preprocess_with_directives(raw_lines, format, out);
}

template <typename RawLines>
std::vector<std::string> preprocess(const RawLines& raw_lines, SourceFormat format,
                                    std::vector<std::uint32_t>* origins) {
  LogicalOutput out{.origins = origins};
  if (origins) origins->clear();
  read_logical_lines(raw_lines, format, out);
  join_split_division_headers(out);
  return std::move(out.lines);
}

}  // namespace

std::vector<std::string> _preprocess(const std::vector<std::string>& raw_lines, SourceFormat format) {
  return preprocess(raw_lines, format, nullptr);
}

std::vector<std::string> _preprocess_text(std::string_view text, LineBreaks breaks, SourceFormat format,
                                          std::vector<std::uint32_t>* origins) {
  return preprocess(TextLines{text, breaks}, format, origins);
}

}  // namespace cobridge
