// The division scanner and the small IDENTIFICATION and ENVIRONMENT division
// parsers. Every decision is a test on one logical line; what no test matches
// is skipped.
#include "division_scanner.hpp"

#include <algorithm>
#include <optional>

#include "cursor_bindings.hpp"
#include "data_division.hpp"
#include "identification.hpp"
#include "literal_text.hpp"
#include "parse_context.hpp"
#include "procedure_division.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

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

// Header phrases: a blank stands for any run of white space between the words.
constexpr std::string_view IDENTIFICATION_HEADERS[] = {"IDENTIFICATION DIVISION", "ID DIVISION"};
constexpr std::string_view ENVIRONMENT_STOP_HEADERS[] = {"DATA DIVISION", "PROCEDURE DIVISION"};

// The DATA or PROCEDURE DIVISION header, outside literals.
bool ends_environment(std::string_view upper_line) {
  if (!text::contains(upper_line, "DIVISION")) return false;
  std::string code(upper_line);
  blank_literal_text(code);
  return text::contains_any_phrase(code, ENVIRONMENT_STOP_HEADERS);
}

// A line that a file-control entry without its final period must not take in:
// the next entry, the next paragraph or a division or section header.
bool ends_file_control_entry(std::string_view line) {
  static constexpr std::string_view NEXT_PARAGRAPHS[] = {"SELECT", "I-O-CONTROL", "FILE-CONTROL"};
  std::string upper = text::to_upper(line);
  blank_literal_text(upper);
  for (const std::string_view word : NEXT_PARAGRAPHS) {
    if (begins_with_phrase(upper, word)) return true;
  }
  static const Regex header(R"((?:^|\s)(?:DIVISION|SECTION)(?:[.\s]|$))");
  return header.contains(upper) || upper.starts_with("FD ");
}

// A line after the PROCEDURE DIVISION header that is not the program's own: the
// next program's division header, or the end of this one.
bool ends_program_text(std::string_view line) {
  static constexpr std::string_view NEXT_UNIT[] = {"IDENTIFICATION DIVISION",
                                                   "ID DIVISION",
                                                   "ENVIRONMENT DIVISION",
                                                   "DATA DIVISION",
                                                   "END PROGRAM",
                                                   "END CLASS",
                                                   "END METHOD"};
  return text::contains_any_phrase(text::to_upper(line), NEXT_UNIT);
}

// The words of the PROCEDURE DIVISION header after "DIVISION", up to its
// period, which may be some lines further on (a long USING list).
std::string procedure_header_text(const std::vector<std::string>& lines, std::size_t index) {
  constexpr std::size_t MAX_HEADER_LINES = 20;
  std::string header;
  for (std::size_t i = index; i < lines.size() && i < index + MAX_HEADER_LINES; ++i) {
    std::string_view line = lines[i];
    if (i == index) {
      const std::size_t at = text::to_upper(line).find("DIVISION");
      line.remove_prefix(at == std::string::npos ? line.size() : at + 8);
    }
    const std::size_t period = line.find('.');
    header += ' ';
    header += line.substr(0, period);
    if (period != std::string_view::npos) break;
  }
  return header;
}

}  // namespace

void _parse_program(const std::vector<std::string>& lines, CobolProgram& program,
                    std::span<const std::uint32_t> origins) {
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

  ParseContext context{._current_program = &program, .origins = origins};
  Division division = Division::NONE;
  std::size_t index = 0;
  std::string upper;
  while (index < lines.size()) {
    text::to_upper_into(lines[index], upper);
    blank_literal_text(upper);
    // Sub-parsers return the line that stopped them; the walk always moves on.
    auto continue_at = [&index](std::size_t next) { index = std::max(next, index + 1); };
    // Every division header holds the word; most lines do not.
    const bool names_division = text::contains(upper, "DIVISION");
    const DataSectionRoute* route = nullptr;
    if (division != Division::ENVIRONMENT && text::contains(upper, "SECTION")) {
      const auto found =
          std::find_if(std::begin(DATA_SECTIONS), std::end(DATA_SECTIONS),
                       [&upper](const DataSectionRoute& r) { return text::contains_phrase(upper, r.header); });
      if (found != std::end(DATA_SECTIONS)) route = found;
    }
    if (route && division != Division::DATA && begins_with_phrase(upper, route->header)) {
      // A class or method may open its storage without the DATA DIVISION header.
      division = Division::DATA;
    }
    if (names_division && text::contains_any_phrase(upper, IDENTIFICATION_HEADERS)) {
      division = Division::IDENTIFICATION;
    } else if (names_division && text::contains_phrase(upper, "ENVIRONMENT DIVISION")) {
      division = Division::ENVIRONMENT;
    } else if (names_division && text::contains_phrase(upper, "DATA DIVISION")) {
      division = Division::DATA;
    } else if (names_division && text::contains_phrase(upper, "PROCEDURE DIVISION")) {
      program.has_procedure_text = index + 1 < lines.size() && !ends_program_text(lines[index + 1]);
      program.procedure_header = procedure_header_text(lines, index);
      _parse_procedure_division(lines, index + 1, program, origins);
      bind_cursor_host_variables(program);
      return;
    } else if (division == Division::IDENTIFICATION || (division == Division::NONE && opens_unit(upper))) {
      // A unit may begin with its PROGRAM-ID, without the division header.
      division = Division::IDENTIFICATION;
      continue_at(_parse_identification(lines, index, program));
      continue;
    } else if (division == Division::ENVIRONMENT) {
      // The line that ends the environment division is examined again.
      continue_at(_parse_environment(lines, index, program));
      continue;
    } else if (division == Division::DATA && route) {
      continue_at(route->items ? _parse_data_section(lines, index + 1, program.*(route->items), context)
                               : _parse_file_section(lines, index + 1, program, context));
      continue;
    }
    ++index;
  }
}

bool begins_with_phrase(std::string_view upper_line, std::string_view phrase) {
  std::size_t pos = text::skip_space(upper_line, 0);
  while (!phrase.empty()) {
    const std::string_view word = phrase.substr(0, phrase.find(' '));
    phrase.remove_prefix(std::min(phrase.size(), word.size() + 1));
    if (!upper_line.substr(pos).starts_with(word)) return false;
    pos += word.size();
    if (pos < upper_line.size() && upper_line[pos] != '.' && !text::space_at(upper_line, pos)) return false;
    pos = text::skip_space(upper_line, pos);
  }
  return true;
}

std::size_t _parse_environment(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program) {
  static const Regex copy(R"(COPY\s+(\S+))");
  std::string upper;
  for (std::size_t index = start; index < lines.size(); ++index) {
    text::to_upper_into(lines[index], upper);
    if (ends_environment(upper)) return index;
    if (upper.starts_with("SELECT")) {
      // A file-control entry runs to the line that ends with a period, or up to
      // the next entry, paragraph or division when its period is missing.
      std::string entry = lines[index];
      while (!text::trim_right(entry).ends_with('.') && index + 1 < lines.size() &&
             !ends_file_control_entry(lines[index + 1])) {
        entry.push_back(' ');
        entry.append(lines[++index]);
      }
      // The end of the entry ends its last word, as a period or a blank would.
      entry.push_back(' ');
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
