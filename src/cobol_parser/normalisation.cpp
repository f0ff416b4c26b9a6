// Source normalisation: raw lines to logical lines. Each source is read in the
// format its directives set, or that its lines show; the plain fixed reading
// (read again as free format when it gives nothing usable) stays for sources
// that are known to be fixed.
#include "normalisation.hpp"

#include <algorithm>
#include <cstdint>

#include "source_layout.hpp"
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
    if (origins) origins->clear();
  }
};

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
  for_each_raw_line(raw_lines, [&out, &logical](std::string_view raw) {
    ++out.physical;
    std::string_view line = without_line_ends(raw);
    const FixedLine cut = cut_fixed_line(line);
    std::string_view content = line;
    if (cut.has_indicator) {
      if (is_dropped_indicator(cut.indicator)) return;
      if (cut.indicator == U'-') {
        // Continuation: joined to the previous logical line with one blank, even
        // when the continued text is blank.
        if (logical.empty()) return;
        std::string& last = logical.back();
        last.resize(text::trim_right(last).size());
        last.push_back(' ');
        last.append(text::trim(cut.code));
        return;
      }
      content = cut.indicator_to_end;
    }
    content = text::trim(content);
    if (!content.empty() && !is_listing_control(content)) out.add(content);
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
  out.physical = 0;
  preprocess_free(raw_lines, out);
}

// The format of the lines before the first directive that sets one.
template <typename RawLines>
SourceFormat detect_format(const RawLines& raw_lines) {
  LayoutEvidence evidence;
  for_each_raw_line_while(raw_lines, [&evidence](std::string_view raw) {
    const std::string_view line = without_line_ends(raw);
    if (auto directive = directive_line(line)) return !directive->format.has_value();
    evidence.add(line);
    return !evidence.settled();
  });
  return evidence.format();
}

void append_content(std::string_view content, LogicalOutput& out) {
  content = text::trim(without_floating_comment(content));
  if (!content.empty() && !is_listing_control(content)) out.add(content);
}

// A fixed-format line: what lies in the sequence area alone is no code, and a
// "*>" comment may follow the code.
void read_fixed_line(std::string_view line, LogicalOutput& out) {
  const FixedLine cut = cut_fixed_line(line);
  if (!cut.has_indicator || is_dropped_indicator(cut.indicator) || cut.indicator == U'$') return;
  if (cut.indicator != U'-') return append_content(cut.indicator_to_end, out);
  if (out.lines.empty()) return;
  std::string& last = out.lines.back();
  last.resize(text::trim_right(last).size());
  last.push_back(' ');
  last.append(text::trim(without_floating_comment(cut.code)));
}

void read_free_line(std::string_view line, LogicalOutput& out) {
  const std::string_view content = text::trim(line);
  if (!content.starts_with("*>")) append_content(content, out);
}

// Lines in the format `start` names (AUTO: the one the lines show), switched by
// directive lines, which are themselves no code.
template <typename RawLines>
void preprocess_with_directives(const RawLines& raw_lines, SourceFormat start, LogicalOutput& out) {
  SourceFormat format = start == SourceFormat::AUTO ? detect_format(raw_lines) : start;
  out.lines.reserve(expected_lines(raw_lines));
  for_each_raw_line(raw_lines, [&out, &format](std::string_view raw) {
    ++out.physical;
    const std::string_view line = without_line_ends(raw);
    if (auto directive = directive_line(line)) {
      if (directive->format) format = *directive->format;
      return;
    }
    if (format == SourceFormat::FREE) {
      read_free_line(line, out);
    } else {
      read_fixed_line(line, out);
    }
  });
}

template <typename RawLines>
std::vector<std::string> preprocess(const RawLines& raw_lines, SourceFormat format,
                                    std::vector<std::uint32_t>* origins) {
  LogicalOutput out{.origins = origins};
  if (origins) origins->clear();
  if (format == SourceFormat::FIXED) {
    preprocess_plain_fixed(raw_lines, out);
  } else {
    preprocess_with_directives(raw_lines, format, out);
  }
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
