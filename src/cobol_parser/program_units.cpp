// Cutting a source into its units. A unit begins at an IDENTIFICATION DIVISION
// header or at a unit paragraph (PROGRAM-ID, CLASS-ID, FUNCTION-ID, METHOD-ID)
// once the unit before has named itself (or is a rest after an END marker), and
// ends at its END marker. A part that names no unit (the OBJECT storage of a
// class, the rest of a parent after its nested programs) belongs to the class
// before it, or else to no program: a parent's procedure division ends where
// its first nested program begins.
#include "program_units.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "class_procedure_names.hpp"
#include "division_scanner.hpp"
#include "identification.hpp"
#include "statement_classifier.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

struct UnitLines {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool named = false;      // a unit paragraph gave the unit its name
  bool is_method = false;  // the paragraph was METHOD-ID
  bool after_end = false;  // the unit began after an END marker
};

constexpr std::string_view METHOD_WORD = "METHOD-ID";

constexpr std::string_view IDENTIFICATION_HEADERS[] = {"IDENTIFICATION DIVISION", "ID DIVISION"};
constexpr std::string_view UNIT_ENDS[] = {"END PROGRAM", "END METHOD", "END FUNCTION", "END CLASS"};

bool begins_with_any_phrase(std::string_view upper, std::span<const std::string_view> phrases) {
  return std::any_of(phrases.begin(), phrases.end(),
                     [upper](std::string_view phrase) { return begins_with_phrase(upper, phrase); });
}

std::vector<UnitLines> cut_units(const std::vector<std::string>& lines) {
  std::vector<UnitLines> units(1);
  std::string upper;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    text::to_upper_into(lines[index], upper);
    const bool header = begins_with_any_phrase(upper, IDENTIFICATION_HEADERS);
    // A header may carry the unit's paragraph on its own line.
    const bool method = header ? text::contains(upper, METHOD_WORD) : begins_with_paragraph(upper, METHOD_WORD);
    const bool names_unit =
        method || (header ? text::contains_any(upper, {"PROGRAM-ID", "CLASS-ID", "FUNCTION-ID"}) : opens_unit(upper));
    // A header ends whatever came before it; a unit paragraph without one ends
    // the unit before when that unit has named itself, or when it is the rest
    // after an END marker that already holds lines (a class's OBJECT storage
    // before its first METHOD-ID), which the paragraph's unit must not take.
    const UnitLines& before = units.back();
    const bool rest_with_lines = before.after_end && index > before.begin;
    if ((header && index > before.begin) || (!header && names_unit && (before.named || rest_with_lines))) {
      units.back().end = index;
      units.push_back({index, index});
    }
    if (header) units.back().after_end = false;  // the header opens the unit the paragraph names
    if (names_unit) {
      units.back().named = true;
      units.back().is_method = method;
    }
    if (begins_with_any_phrase(upper, UNIT_ENDS)) {
      units.back().end = index + 1;
      units.push_back({.begin = index + 1, .end = index + 1, .after_end = true});
    }
  }
  units.back().end = lines.size();
  // What comes before the first named unit belongs to no unit.
  const auto first_named = std::find_if(units.begin(), units.end(), [](const UnitLines& unit) { return unit.named; });
  units.erase(units.begin(), first_named);
  return units;
}

// The name a METHOD-ID paragraph gives, or an empty text.
std::string method_name(std::span<const std::string> lines) {
  static const Regex word(R"((?<![\w-])METHOD-ID(?![\w-]))", Regex::IGNORE_CASE);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    auto match = word.search(lines[index]);
    if (!match) continue;
    bool took_next_line = false;
    const std::string_view next_line = index + 1 < lines.size() ? std::string_view(lines[index + 1]) : "";
    return unit_name(match->suffix(), next_line, took_next_line).value_or("");
  }
  return {};
}

template <typename T>
void append(std::vector<T>& to, std::vector<T>& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// The paragraph that stands for the method: the statements before the method's
// first paragraph name, or, when there are none, a PERFORM of its first
// paragraph, so that the method runs what it holds.
Paragraph method_entry(CobolProgram& method, std::string name) {
  Paragraph entry{.name = std::move(name)};
  std::vector<Paragraph>& paragraphs = method.paragraphs;
  if (!paragraphs.empty() && paragraphs.front().name == "MAIN") {
    entry.statements = std::move(paragraphs.front().statements);
    paragraphs.erase(paragraphs.begin());
    return entry;
  }
  const Paragraph* first = !paragraphs.empty() ? &paragraphs.front()
                           : !method.sections.empty() && !method.sections.front().paragraphs.empty()
                               ? &method.sections.front().paragraphs.front()
                               : nullptr;
  if (first) {
    Statement& perform = entry.statements.emplace_back(StatementType::PERFORM, std::string());
    set_statement_text(perform, "PERFORM " + first->name);
    perform.source_line = first->source_line;
  }
  return entry;
}

// Moves a part of a class into the class: its storage becomes fields of the
// class; a method's procedure becomes one method named by the METHOD-ID, beside
// its paragraphs and sections under names of their own within the class.
void take_in(CobolProgram& cls, CobolProgram method, const std::optional<std::string>& name,
             ClassProcedureNames& names) {
  append(cls.working_storage, method.working_storage);
  append(cls.working_storage, method.local_storage);
  append(cls.linkage_section, method.linkage_section);
  append(cls.screen_section, method.screen_section);
  append(cls.files, method.files);
  append(cls.copy_members, method.copy_members);
  append(cls.called_programs, method.called_programs);
  append(cls.exec_data_blocks, method.exec_data_blocks);
  cls.has_exec_sql = cls.has_exec_sql || method.has_exec_sql;
  cls.has_exec_cics = cls.has_exec_cics || method.has_exec_cics;
  cls.has_exec_dli = cls.has_exec_dli || method.has_exec_dli;
  cls.has_procedure_text = cls.has_procedure_text || method.has_procedure_text;
  std::optional<Paragraph> entry;
  if (name) entry = method_entry(method, *name);
  names.claim(method, name.value_or(""), entry ? &*entry : nullptr);
  if (entry) cls.paragraphs.push_back(std::move(*entry));
  append(cls.paragraphs, method.paragraphs);
  append(cls.sections, method.sections);
}

// The names of the class that units[class_unit] opens keeps for its methods:
// those of the methods up to the first unit that names itself and is no method.
ClassProcedureNames method_names_of_class(const std::vector<UnitLines>& units,
                                          const std::vector<std::string>& method_names, std::size_t class_unit) {
  ClassProcedureNames names;
  for (std::size_t index = class_unit + 1; index < units.size() && (!units[index].named || units[index].is_method);
       ++index) {
    if (units[index].is_method) names.reserve(method_names[index]);
  }
  return names;
}

}  // namespace

std::vector<CobolProgram> _parse_programs(std::vector<std::string>& lines, const std::string& source_file,
                                          std::span<const std::uint32_t> origins) {
  std::vector<CobolProgram> programs;
  const std::vector<UnitLines> units = cut_units(lines);
  if (std::count_if(units.begin(), units.end(), [](const UnitLines& unit) { return unit.named; }) <= 1) {
    CobolProgram& program = programs.emplace_back();
    program.source_file = source_file;
    _parse_program(lines, program, origins);
    return programs;
  }
  // A class's methods are named before any of its parts is taken in, so that no
  // paragraph keeps the name of a method that comes later.
  std::vector<std::string> method_names(units.size());
  for (std::size_t index = 0; index < units.size(); ++index) {
    const UnitLines& unit = units[index];
    if (unit.is_method) method_names[index] = method_name(std::span(lines).subspan(unit.begin, unit.end - unit.begin));
  }
  ClassProcedureNames class_names;
  for (std::size_t index = 0; index < units.size(); ++index) {
    const UnitLines& unit = units[index];
    std::vector<std::string> unit_lines(std::make_move_iterator(lines.begin() + unit.begin),
                                        std::make_move_iterator(lines.begin() + unit.end));
    CobolProgram program;
    program.source_file = source_file;
    _parse_program(unit_lines, program,
                   origins.size() >= unit.end ? origins.subspan(unit.begin, unit.end - unit.begin) : origins.first(0));
    const bool in_class = !programs.empty() && programs.back().has_class_id;
    if (!unit.named) {
      // The rest of a class (its OBJECT or FACTORY storage) stays with it; the
      // rest of a parent after its nested programs holds nothing of its own.
      if (in_class) take_in(programs.back(), std::move(program), std::nullopt, class_names);
      continue;
    }
    if (!unit.is_method) {
      if (program.has_class_id) {
        class_names = method_names_of_class(units, method_names, index);
        class_names.claim(program, "", nullptr);
      }
      programs.push_back(std::move(program));
      continue;
    }
    std::string& name = method_names[index];
    if (in_class) {
      take_in(programs.back(), std::move(program), name, class_names);
      continue;
    }
    // A method outside a class is a unit of its own.
    program.program_id = std::move(name);
    programs.push_back(std::move(program));
  }
  return programs;
}

}  // namespace cobridge
