/*
 * Numbers the paragraphs and sections of a COBOL program and answers name lookups against those
 * numbers. map_procedures fills the entries once, unsectioned paragraphs first, giving each a Java
 * constant and method name; entry and range then search that list. Entries keep pointers into the
 * program, so the program must outlive the map and its paragraph lists must not be reallocated.
 */
#include "procedure_map.hpp"

#include <algorithm>
#include <cctype>

#include "data_layout.hpp"

namespace cobridge::runnable {
namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Turns 100-MAIN into P_100_MAIN. Different names can give the same result, such as A-B and A_B,
// so the caller has to make it unique.
std::string constant_name(const std::string& cobol_name) {
  std::string out;
  for (char c : cobol_name) out.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0]))) out = "P_" + out;
  return out;
}

// Paragraphs without statements are skipped; the first one that has any decides.
bool starts_with_use(const Section& section) {
  for (const Paragraph& p : section.paragraphs) {
    if (p.statements.empty()) continue;
    const Statement& s = p.statements.front();
    return !s.tokens.empty() && upper(s.tokens.front()) == "USE";
  }
  return false;
}

}  // namespace

ProcedureMap map_procedures(const CobolProgram& program, std::vector<std::string>& used_names) {
  ProcedureMap map;
  std::vector<std::string> constants;
  auto add = [&](ProcedureEntry entry) {
    std::string base = constant_name(entry.is_section ? entry.name + "-SECTION" : entry.name);
    std::string name = base;
    // A second INIT becomes INIT_2, a third INIT_3. Constants are unique within this map only,
    // while method names go through the caller's used_names.
    for (int n = 2; std::find(constants.begin(), constants.end(), name) != constants.end(); ++n) {
      name = base + "_" + std::to_string(n);
    }
    constants.push_back(name);
    entry.constant = name;
    entry.method = unique_java_name(entry.is_section ? entry.name + "-SECTION" : entry.name, used_names);
    map.entries.push_back(std::move(entry));
  };
  bool in_declaratives = false;
  for (const Paragraph& p : program.paragraphs) {
    if (upper(p.name) == "DECLARATIVES" && p.statements.empty()) {
      in_declaratives = true;
      continue;
    }
    add(ProcedureEntry{.name = upper(p.name), .paragraph = &p});
  }
  for (const Section& section : program.sections) {
    const bool declarative = in_declaratives && starts_with_use(section);
    // The first section that does not open with USE ends the declaratives for good, so a later USE
    // section counts as ordinary.
    if (!declarative) in_declaratives = false;
    const int start = static_cast<int>(map.entries.size());
    add(ProcedureEntry{
        .name = upper(section.name), .section = upper(section.name), .is_section = true, .declarative = declarative});
    for (const Paragraph& p : section.paragraphs) {
      add(ProcedureEntry{
          .name = upper(p.name), .section = upper(section.name), .declarative = declarative, .paragraph = &p});
    }
    const int end = static_cast<int>(map.entries.size()) - 1;
    // A section at 3 with two paragraphs gives entries 3, 4 and 5 a section_end of 5.
    for (int i = start; i <= end; ++i) map.entries[static_cast<std::size_t>(i)].section_end = end;
  }
  for (std::size_t i = 0; i < map.entries.size(); ++i) {
    if (map.entries[i].section.empty()) map.entries[i].section_end = static_cast<int>(i);
  }
  // Equals the number of entries when every one is declarative.
  map.first_executable = 0;
  while (map.first_executable < static_cast<int>(map.entries.size()) &&
         map.entries[static_cast<std::size_t>(map.first_executable)].declarative) {
    ++map.first_executable;
  }
  return map;
}

// Names are compared exactly, so both arguments must already be upper-cased. Among paragraphs of
// the same name the first in order is returned, with no sign that there were more.
std::optional<int> ProcedureMap::entry(const std::string& name, const std::string& qualifier) const {
  std::optional<int> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ProcedureEntry& e = entries[i];
    if (e.name != name) continue;
    if (!qualifier.empty() && e.section != qualifier) continue;
    // A paragraph wins over a section of the same name only when qualified.
    if (!found || (!e.is_section && entries[static_cast<std::size_t>(*found)].is_section)) found = static_cast<int>(i);
  }
  return found;
}

std::optional<ProcedureRange> ProcedureMap::range(const std::string& name, const std::string& qualifier) const {
  const std::optional<int> at = entry(name, qualifier);
  if (!at) return std::nullopt;
  const ProcedureEntry& e = entries[static_cast<std::size_t>(*at)];
  // With a section at 3 ending at 5, its name gives 3 to 5, and its first paragraph gives 4 to 4.
  return ProcedureRange{*at, e.is_section ? e.section_end : *at};
}

}  // namespace cobridge::runnable
