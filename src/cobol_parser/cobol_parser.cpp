// Entry points, source normalisation, the division scanner and the small
// IDENTIFICATION and ENVIRONMENT division parsers.
#include "cobol_parser/cobol_parser.hpp"

#include <algorithm>

#include "support/pattern.hpp"
#include "cobol_parser/source_reader.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// Fixed reference format: columns 1-6 sequence area, 7 indicator, 8-72 code.
constexpr std::size_t kIndicatorColumn = 7;
constexpr std::size_t kLastCodeColumn = 72;

std::string_view without_line_ends(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

std::string_view strip_periods(std::string_view s) { return text::strip_trailing(s, '.'); }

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
  if (code_area.size() < kIndicatorColumn) return cut;
  cut.has_indicator = true;
  cut.indicator = static_cast<unsigned char>(code_area[kIndicatorColumn - 1]);
  cut.indicator_to_end = code_area.substr(kIndicatorColumn - 1);
  cut.code = code_area.substr(kIndicatorColumn);
  return cut;
}

FixedLine cut_fixed_line(std::string_view line) {
  const std::string_view code_area = line.substr(0, kLastCodeColumn);
  if (text::is_ascii(code_area)) return cut_ascii_fixed_line(code_area);
  FixedLine cut;
  std::size_t pos = 0;
  std::size_t column = 0;
  std::size_t indicator_start = 0;
  std::size_t code_start = 0;
  while (pos < line.size() && column < kLastCodeColumn) {
    std::size_t here = pos;
    char32_t cp = text::next_code_point(line, pos);
    ++column;
    if (column == kIndicatorColumn) {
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
  LineCursor cursor(raw_lines.text, raw_lines.breaks);
  std::string_view line;
  bool ended = false;
  while (cursor.next(line, ended)) visit(line);
}

// Room for the logical lines. A text is not counted through first: one line per
// 32 bytes covers most sources, and the vector grows for the rest.
std::size_t expected_lines(const std::vector<std::string>& raw_lines) { return raw_lines.size(); }
std::size_t expected_lines(const TextLines& raw_lines) { return raw_lines.text.size() / 32 + 1; }

template <typename RawLines>
std::vector<std::string> preprocess_fixed(const RawLines& raw_lines) {
  std::vector<std::string> logical;
  logical.reserve(expected_lines(raw_lines));
  for_each_raw_line(raw_lines, [&logical](std::string_view raw) {
    std::string_view line = without_line_ends(raw);
    FixedLine cut = cut_fixed_line(line);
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
    if (!content.empty()) logical.emplace_back(content);
  });
  return logical;
}

template <typename RawLines>
std::vector<std::string> preprocess_free(const RawLines& raw_lines) {
  std::vector<std::string> logical;
  for_each_raw_line(raw_lines, [&logical](std::string_view raw) {
    std::string_view content = text::trim(without_line_ends(raw));
    if (content.empty() || content.starts_with("*>")) return;
    logical.emplace_back(content);
  });
  return logical;
}

bool shorter_than_three_characters(std::string_view line) { return text::first_chars(line, 2).size() == line.size(); }

// Fixed format, read again as free format when that gives nothing of three or
// more characters.
template <typename RawLines>
std::vector<std::string> preprocess(const RawLines& raw_lines) {
  std::vector<std::string> logical = preprocess_fixed(raw_lines);
  bool only_short = std::all_of(logical.begin(), logical.end(),
                                [](const std::string& line) { return shorter_than_three_characters(line); });
  if (logical.empty() || only_short) return preprocess_free(raw_lines);
  return logical;
}

// The first word of `s` (a run of non-white-space characters after leading white space).
std::string_view first_word_view(std::string_view s) {
  s = text::trim_left(s);
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t here = pos;
    if (text::is_space(text::next_code_point(s, pos))) return s.substr(0, here);
  }
  return s;
}

bool contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

// An identification paragraph: its marker (a substring of the upper-cased line)
// and the search that extracts its value from the line as written.
enum class IdField { kProgramId, kClassId, kAuthor, kDateWritten };

struct IdParagraph {
  std::string_view marker;
  IdField field;
};

constexpr IdParagraph ID_PARAGRAPHS[] = {
    {"PROGRAM-ID", IdField::kProgramId},
    {"CLASS-ID", IdField::kClassId},
    {"AUTHOR", IdField::kAuthor},
    {"DATE-WRITTEN", IdField::kDateWritten},
};

const Regex& id_pattern(IdField field) {
  static const Regex program_id(R"(PROGRAM-ID\.\s*(\S+))", Regex::kIgnoreCase);
  static const Regex class_id(R"(CLASS-ID\.\s*(\S+))", Regex::kIgnoreCase);
  static const Regex author(R"(AUTHOR\.\s*(.*))", Regex::kIgnoreCase);
  static const Regex date_written(R"(DATE-WRITTEN\.\s*(.*))", Regex::kIgnoreCase);
  switch (field) {
    case IdField::kProgramId: return program_id;
    case IdField::kClassId: return class_id;
    case IdField::kAuthor: return author;
    case IdField::kDateWritten: break;
  }
  return date_written;
}

// The value of the first match of `pattern` in `subject`, trailing periods removed.
std::optional<std::string> search_value(const Regex& pattern, std::string_view subject) {
  auto match = pattern.search(subject);
  if (!match) return std::nullopt;
  return std::string(strip_periods(match->group(1)));
}

void fill_file_definition(std::string_view entry, FileDefinition& file) {
  static const Regex select(R"(SELECT\s+(\S+))", Regex::kIgnoreCase);
  // The external name is the shortest run that an optional closing quote and then
  // white space or a period follow, so 'IN.DAT' gives IN.
  static const Regex assign(R"(ASSIGN\s+TO\s+['"]?(\S+?)['"]?[\s.])", Regex::kIgnoreCase);
  static const Regex organization(R"(ORGANIZATION\s+IS\s+(\S+))", Regex::kIgnoreCase);
  static const Regex file_status(R"(FILE\s+STATUS\s+(?:IS\s+)?(\S+))", Regex::kIgnoreCase);

  if (auto match = select.search(entry)) file.select_name = std::string(match->group(1));
  if (auto value = search_value(assign, entry)) file.assign_to = *value;
  if (auto match = organization.search(entry)) {
    std::string_view word = strip_periods(match->group(1));
    std::string_view next = strip_periods(first_word_view(match->suffix()));
    file.organization = std::string(word);
    if (text::to_upper(word) == "LINE" && text::to_upper(next) == "SEQUENTIAL") {
      file.organization += ' ';
      file.organization += next;
    }
  }
  if (auto value = search_value(file_status, entry)) file.file_status = *value;
}

}  // namespace

CobolParser::CobolParser(std::string encoding) : encoding_(std::move(encoding)) {}

CobolProgram CobolParser::parse_file(const std::string& path) {
  return parse_file(path, read_source_text(path, encoding_));
}

CobolProgram CobolParser::parse_file(const std::string& path, std::string decoded_text) {
  std::vector<std::string> logical = _preprocess_text(decoded_text, LineBreaks::kFile);
  std::string().swap(decoded_text);  // a program's text runs to megabytes: the lines hold it now
  logical = _expand_copybooks(std::move(logical));
  CobolProgram program;
  program.source_file = path;
  _parse_program(logical, program);
  return program;
}

CobolProgram CobolParser::parse_string(std::string_view source) {
  std::vector<std::string> logical = _expand_copybooks(_preprocess_text(source, LineBreaks::kAll));
  CobolProgram program;
  _parse_program(logical, program);
  return program;
}

std::vector<std::string> CobolParser::_preprocess(const std::vector<std::string>& raw_lines) const {
  return preprocess(raw_lines);
}

std::vector<std::string> CobolParser::_preprocess_text(std::string_view text, LineBreaks breaks) const {
  return preprocess(TextLines{text, breaks});
}

std::vector<std::string> CobolParser::_expand_copybooks(std::vector<std::string> logical_lines) {
  copybook_report_ = {};
  if (copybook_dirs_.empty()) return logical_lines;
  // Members are normalised like the program, free-format fall-back included.
  CopybookLibrary library(copybook_dirs_, encoding_,
                          [this](const std::vector<std::string>& raw) { return _preprocess(raw); });
  CopybookExpansion expansion = expand_copybooks(std::move(logical_lines), library);
  copybook_report_ = std::move(expansion.report);
  return std::move(expansion.lines);
}

void CobolParser::_parse_program(const std::vector<std::string>& lines, CobolProgram& program) {
  enum class Division { kNone, kIdentification, kEnvironment, kData };
  struct DataSectionRoute {
    std::string_view header;
    std::vector<DataItem> CobolProgram::*items;  // null for the FILE SECTION
  };
  static constexpr DataSectionRoute DATA_SECTIONS[] = {
      {"WORKING-STORAGE SECTION", &CobolProgram::working_storage},
      {"LOCAL-STORAGE SECTION", &CobolProgram::local_storage},
      {"LINKAGE SECTION", &CobolProgram::linkage_section},
      {"SCREEN SECTION", &CobolProgram::screen_section},
      {"FILE SECTION", nullptr},
  };

  // The program and its file index belong to this parse only.
  struct ParseScope {
    CobolParser& parser;
    ~ParseScope() {
      parser._current_program = nullptr;
      parser._file_index = {};
    }
  } scope{*this};
  _current_program = &program;
  _file_index = {};
  Division division = Division::kNone;
  std::size_t index = 0;
  std::string upper;
  while (index < lines.size()) {
    text::to_upper_into(lines[index], upper);
    // Sub-parsers return the line that stopped them; the walk always moves on.
    auto continue_at = [&index](std::size_t next) { index = std::max(next, index + 1); };
    // Every division header holds the word; most lines do not.
    const bool names_division = contains(upper, "DIVISION");
    if (names_division && (contains(upper, "IDENTIFICATION DIVISION") || contains(upper, "ID DIVISION"))) {
      division = Division::kIdentification;
    } else if (names_division && contains(upper, "ENVIRONMENT DIVISION")) {
      division = Division::kEnvironment;
    } else if (names_division && contains(upper, "DATA DIVISION")) {
      division = Division::kData;
    } else if (names_division && contains(upper, "PROCEDURE DIVISION")) {
      _parse_procedure_division(lines, index + 1, program);
      return;
    } else if (division == Division::kIdentification) {
      _parse_identification(lines[index], program);
    } else if (division == Division::kEnvironment) {
      // The line that ends the environment division is examined again.
      continue_at(_parse_environment(lines, index, program));
      continue;
    } else if (division == Division::kData && contains(upper, "SECTION")) {
      const auto route = std::find_if(std::begin(DATA_SECTIONS), std::end(DATA_SECTIONS),
                                      [&upper](const DataSectionRoute& r) { return contains(upper, r.header); });
      if (route != std::end(DATA_SECTIONS)) {
        continue_at(route->items ? _parse_data_section(lines, index + 1, program.*(route->items))
                                 : _parse_file_section(lines, index + 1, program));
        continue;
      }
    }
    ++index;
  }
}

void CobolParser::_parse_identification(std::string_view line, CobolProgram& program) const {
  const std::string upper = text::to_upper(line);
  for (const IdParagraph& paragraph : ID_PARAGRAPHS) {
    if (!contains(upper, paragraph.marker)) continue;
    std::optional<std::string> value = search_value(id_pattern(paragraph.field), line);
    if (!value) return;
    switch (paragraph.field) {
      case IdField::kProgramId:
        program.program_id = std::move(*value);
        break;
      case IdField::kClassId:
        program.class_id = std::move(*value);
        program.has_class_id = true;
        if (program.program_id.empty()) program.program_id = program.class_id;
        break;
      case IdField::kAuthor:
        program.author = std::move(*value);
        break;
      case IdField::kDateWritten:
        program.date_written = std::move(*value);
        break;
    }
    return;
  }
}

std::size_t CobolParser::_parse_environment(const std::vector<std::string>& lines, std::size_t start,
                                            CobolProgram& program) const {
  static const Regex copy(R"(COPY\s+(\S+))");
  std::string upper;
  for (std::size_t index = start; index < lines.size(); ++index) {
    text::to_upper_into(lines[index], upper);
    if (contains(upper, "DIVISION") && (contains(upper, "DATA DIVISION") || contains(upper, "PROCEDURE DIVISION"))) {
      return index;
    }
    if (upper.starts_with("SELECT")) {
      // A file-control entry runs to the line that ends with a period; the lines
      // it takes in are not tested for division headers.
      std::string entry = lines[index];
      while (!text::trim_right(entry).ends_with('.') && index + 1 < lines.size()) {
        entry.push_back(' ');
        entry.append(lines[++index]);
      }
      FileDefinition file;
      fill_file_definition(entry, file);
      program.files.push_back(std::move(file));
    }
    // The member is upper-cased already: the search runs on the upper-cased line.
    if (auto member = search_value(copy, upper)) program.copy_members.push_back(std::move(*member));
  }
  return lines.size();
}

}  // namespace cobridge
