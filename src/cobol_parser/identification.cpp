// The IDENTIFICATION DIVISION's paragraphs. Each is recognised by its word on
// the upper-cased line (the first listed that the line holds decides) and read
// from the line as written.
#include "identification.hpp"

#include <algorithm>
#include <array>

#include "support/ascii.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

enum class IdField { PROGRAM_ID, CLASS_ID, FUNCTION_ID, AUTHOR, DATE_WRITTEN };

struct IdParagraph {
  std::string_view marker;
  IdField field;
};

constexpr IdParagraph ID_PARAGRAPHS[] = {
    {"PROGRAM-ID", IdField::PROGRAM_ID}, {"CLASS-ID", IdField::CLASS_ID},         {"FUNCTION-ID", IdField::FUNCTION_ID},
    {"AUTHOR", IdField::AUTHOR},         {"DATE-WRITTEN", IdField::DATE_WRITTEN},
};

// Paragraphs that open a unit: their name follows the word.
constexpr std::array<std::string_view, 3> UNIT_WORDS = {"PROGRAM-ID", "CLASS-ID", "FUNCTION-ID"};

// First words of a line that cannot be the name of a unit whose paragraph left
// it out: the next paragraph or division has begun.
constexpr std::array<std::string_view, 11> NOT_A_NAME = {
    "AUTHOR",      "INSTALLATION", "DATE-WRITTEN", "DATE-COMPILED",  "SECURITY", "REMARKS",
    "ENVIRONMENT", "DATA",         "PROCEDURE",    "IDENTIFICATION", "ID",
};

// The unit paragraph's word as a whole COBOL word (a hyphen joins words), anywhere in the line.
const Regex& unit_word_pattern(IdField field) {
  static const Regex program_id(R"((?<![\w-])PROGRAM-ID(?![\w-]))", Regex::IGNORE_CASE);
  static const Regex class_id(R"((?<![\w-])CLASS-ID(?![\w-]))", Regex::IGNORE_CASE);
  static const Regex function_id(R"((?<![\w-])FUNCTION-ID(?![\w-]))", Regex::IGNORE_CASE);
  switch (field) {
    case IdField::CLASS_ID: return class_id;
    case IdField::FUNCTION_ID: return function_id;
    default: break;
  }
  return program_id;
}

// AUTHOR and DATE-WRITTEN: the word directly followed by a period, then the rest of the line.
const Regex& entry_pattern(IdField field) {
  static const Regex author(R"(AUTHOR\.\s*(.*))", Regex::IGNORE_CASE);
  static const Regex date_written(R"(DATE-WRITTEN\.\s*(.*))", Regex::IGNORE_CASE);
  return field == IdField::AUTHOR ? author : date_written;
}

// The literal that opens `text` without its quotes; a doubled quote inside
// stands for one. An unclosed literal runs to the end of the text.
std::string literal_content(std::string_view text) {
  const char quote = text.front();
  std::string content;
  for (std::size_t pos = 1; pos < text.size(); ++pos) {
    if (text[pos] == quote) {
      if (pos + 1 >= text.size() || text[pos + 1] != quote) break;
      ++pos;
    }
    content.push_back(text[pos]);
  }
  return content;
}

// The name that opens `text`: a literal, or a word without its trailing periods.
std::optional<std::string> leading_name(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string name;
  if (text.front() == '\'' || text.front() == '"') {
    name = literal_content(text);
    name = std::string(text::trim(name));
  } else {
    name = std::string(text::strip_trailing(text::first_word(text), '.'));
  }
  if (name.empty()) return std::nullopt;
  return name;
}

bool may_hold_a_name(std::string_view line) {
  const std::string first = text::to_upper(text::strip_trailing(text::first_word(line), '.'));
  return std::find(NOT_A_NAME.begin(), NOT_A_NAME.end(), first) == NOT_A_NAME.end();
}

void set_unit_name(IdField field, std::string name, CobolProgram& program) {
  if (field == IdField::CLASS_ID) {
    program.class_id = std::move(name);
    program.has_class_id = true;
    if (program.program_id.empty()) program.program_id = program.class_id;
    return;
  }
  program.program_id = std::move(name);
}

}  // namespace

std::optional<std::string> unit_name(std::string_view after_word, std::string_view next_line, bool& took_next_line) {
  took_next_line = false;
  std::size_t pos = text::skip_space(after_word, 0);
  if (pos < after_word.size() && after_word[pos] == '.') pos = text::skip_space(after_word, pos + 1);
  const std::string_view rest = after_word.substr(pos);
  if (!rest.empty()) return leading_name(rest);
  const std::string_view next = text::trim(next_line);
  if (next.empty() || !may_hold_a_name(next)) return std::nullopt;
  std::optional<std::string> name = leading_name(next);
  took_next_line = name.has_value();
  return name;
}

bool mentions_unit_paragraph(std::string_view line) {
  for (std::size_t dash = line.find('-'); dash != std::string_view::npos; dash = line.find('-', dash + 1)) {
    if (dash + 2 < line.size() && text::ascii_upper(line[dash + 1]) == 'I' &&
        text::ascii_upper(line[dash + 2]) == 'D') {
      return true;
    }
  }
  return false;
}

std::string first_unit_name(const std::vector<std::string>& lines) {
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (!mentions_unit_paragraph(lines[index])) continue;
    CobolProgram unit;
    _parse_identification(lines, index, unit);
    if (!unit.program_id.empty()) return unit.program_id;
  }
  return {};
}

bool begins_with_paragraph(std::string_view upper_line, std::string_view word) {
  const std::string_view line = text::trim_left(upper_line);
  return line.starts_with(word) &&
         (line.size() == word.size() || line[word.size()] == '.' || text::space_at(line, word.size()));
}

bool opens_unit(std::string_view upper_line) {
  return std::any_of(UNIT_WORDS.begin(), UNIT_WORDS.end(),
                     [upper_line](std::string_view word) { return begins_with_paragraph(upper_line, word); });
}

std::size_t _parse_identification(const std::vector<std::string>& lines, std::size_t index, CobolProgram& program) {
  const std::string_view line = lines[index];
  const std::string upper = text::to_upper(line);
  for (const IdParagraph& paragraph : ID_PARAGRAPHS) {
    if (!text::contains(upper, paragraph.marker)) continue;
    if (paragraph.field == IdField::AUTHOR || paragraph.field == IdField::DATE_WRITTEN) {
      auto match = entry_pattern(paragraph.field).search(line);
      if (!match) break;
      std::string value(text::strip_trailing(match->group(1), '.'));
      (paragraph.field == IdField::AUTHOR ? program.author : program.date_written) = std::move(value);
      break;
    }
    auto word = unit_word_pattern(paragraph.field).search(line);
    if (!word) continue;
    const std::string_view next_line = index + 1 < lines.size() ? std::string_view(lines[index + 1]) : "";
    bool took_next_line = false;
    std::optional<std::string> name = unit_name(word->suffix(), next_line, took_next_line);
    if (name) set_unit_name(paragraph.field, std::move(*name), program);
    return index + (took_next_line ? 2 : 1);
  }
  return index + 1;
}

}  // namespace cobridge
