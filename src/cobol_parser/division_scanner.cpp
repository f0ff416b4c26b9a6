// The division scanner and the small IDENTIFICATION and ENVIRONMENT division
// parsers. Every decision is a test on one logical line; what no test matches
// is skipped.
#include "division_scanner.hpp"

#include <algorithm>
#include <optional>

#include "data_division.hpp"
#include "parse_context.hpp"
#include "procedure_division.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// An identification paragraph: its marker (a substring of the upper-cased line)
// and the search that extracts its value from the line as written.
enum class IdField { PROGRAM_ID, CLASS_ID, AUTHOR, DATE_WRITTEN };

struct IdParagraph {
  std::string_view marker;
  IdField field;
};

constexpr IdParagraph ID_PARAGRAPHS[] = {
    {"PROGRAM-ID", IdField::PROGRAM_ID},
    {"CLASS-ID", IdField::CLASS_ID},
    {"AUTHOR", IdField::AUTHOR},
    {"DATE-WRITTEN", IdField::DATE_WRITTEN},
};

const Regex& id_pattern(IdField field) {
  static const Regex program_id(R"(PROGRAM-ID\.\s*(\S+))", Regex::IGNORE_CASE);
  static const Regex class_id(R"(CLASS-ID\.\s*(\S+))", Regex::IGNORE_CASE);
  static const Regex author(R"(AUTHOR\.\s*(.*))", Regex::IGNORE_CASE);
  static const Regex date_written(R"(DATE-WRITTEN\.\s*(.*))", Regex::IGNORE_CASE);
  switch (field) {
    case IdField::PROGRAM_ID: return program_id;
    case IdField::CLASS_ID: return class_id;
    case IdField::AUTHOR: return author;
    case IdField::DATE_WRITTEN: break;
  }
  return date_written;
}

// The value of the first match of `pattern` in `subject`, trailing periods removed.
std::optional<std::string> search_value(const Regex& pattern, std::string_view subject) {
  auto match = pattern.search(subject);
  if (!match) return std::nullopt;
  return std::string(text::strip_trailing(match->group(1), '.'));
}

void fill_file_definition(std::string_view entry, FileDefinition& file) {
  static const Regex select(R"(SELECT\s+(\S+))", Regex::IGNORE_CASE);
  // The external name is the shortest run that an optional closing quote and then
  // white space or a period follow, so 'IN.DAT' gives IN.
  static const Regex assign(R"(ASSIGN\s+TO\s+['"]?(\S+?)['"]?[\s.])", Regex::IGNORE_CASE);
  static const Regex organization(R"(ORGANIZATION\s+IS\s+(\S+))", Regex::IGNORE_CASE);
  static const Regex file_status(R"(FILE\s+STATUS\s+(?:IS\s+)?(\S+))", Regex::IGNORE_CASE);

  if (auto match = select.search(entry)) file.select_name = std::string(match->group(1));
  if (auto value = search_value(assign, entry)) file.assign_to = *value;
  if (auto match = organization.search(entry)) {
    std::string_view word = text::strip_trailing(match->group(1), '.');
    std::string_view next = text::strip_trailing(text::first_word(match->suffix()), '.');
    file.organization = std::string(word);
    if (text::to_upper(word) == "LINE" && text::to_upper(next) == "SEQUENTIAL") {
      file.organization += ' ';
      file.organization += next;
    }
  }
  if (auto value = search_value(file_status, entry)) file.file_status = *value;
}

}  // namespace

void _parse_program(const std::vector<std::string>& lines, CobolProgram& program) {
  enum class Division { NONE, IDENTIFICATION, ENVIRONMENT, DATA };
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

  ParseContext context{&program};
  Division division = Division::NONE;
  std::size_t index = 0;
  std::string upper;
  while (index < lines.size()) {
    text::to_upper_into(lines[index], upper);
    // Sub-parsers return the line that stopped them; the walk always moves on.
    auto continue_at = [&index](std::size_t next) { index = std::max(next, index + 1); };
    // Every division header holds the word; most lines do not.
    const bool names_division = text::contains(upper, "DIVISION");
    if (names_division && (text::contains(upper, "IDENTIFICATION DIVISION") || text::contains(upper, "ID DIVISION"))) {
      division = Division::IDENTIFICATION;
    } else if (names_division && text::contains(upper, "ENVIRONMENT DIVISION")) {
      division = Division::ENVIRONMENT;
    } else if (names_division && text::contains(upper, "DATA DIVISION")) {
      division = Division::DATA;
    } else if (names_division && text::contains(upper, "PROCEDURE DIVISION")) {
      _parse_procedure_division(lines, index + 1, program);
      return;
    } else if (division == Division::IDENTIFICATION) {
      _parse_identification(lines[index], program);
    } else if (division == Division::ENVIRONMENT) {
      // The line that ends the environment division is examined again.
      continue_at(_parse_environment(lines, index, program));
      continue;
    } else if (division == Division::DATA && text::contains(upper, "SECTION")) {
      const auto route = std::find_if(std::begin(DATA_SECTIONS), std::end(DATA_SECTIONS),
                                      [&upper](const DataSectionRoute& r) { return text::contains(upper, r.header); });
      if (route != std::end(DATA_SECTIONS)) {
        continue_at(route->items ? _parse_data_section(lines, index + 1, program.*(route->items), context)
                                 : _parse_file_section(lines, index + 1, program, context));
        continue;
      }
    }
    ++index;
  }
}

void _parse_identification(std::string_view line, CobolProgram& program) {
  const std::string upper = text::to_upper(line);
  for (const IdParagraph& paragraph : ID_PARAGRAPHS) {
    if (!text::contains(upper, paragraph.marker)) continue;
    std::optional<std::string> value = search_value(id_pattern(paragraph.field), line);
    if (!value) return;
    switch (paragraph.field) {
      case IdField::PROGRAM_ID:
        program.program_id = std::move(*value);
        break;
      case IdField::CLASS_ID:
        program.class_id = std::move(*value);
        program.has_class_id = true;
        if (program.program_id.empty()) program.program_id = program.class_id;
        break;
      case IdField::AUTHOR:
        program.author = std::move(*value);
        break;
      case IdField::DATE_WRITTEN:
        program.date_written = std::move(*value);
        break;
    }
    return;
  }
}

std::size_t _parse_environment(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program) {
  static const Regex copy(R"(COPY\s+(\S+))");
  std::string upper;
  for (std::size_t index = start; index < lines.size(); ++index) {
    text::to_upper_into(lines[index], upper);
    if (text::contains(upper, "DIVISION") && text::contains_any(upper, {"DATA DIVISION", "PROCEDURE DIVISION"})) {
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
