// The numbers of the procedure's paragraphs, in the order control falls through
// them: paragraphs before the first section, then each section as an entry of
// its own followed by its paragraphs. PERFORM, GO TO and the paragraph switch
// all use these numbers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge::runnable {

struct ProcedureEntry {
  std::string name;     // upper-cased COBOL name; the section's name for a section entry
  std::string section;  // upper-cased name of the section it is in; empty outside sections
  bool is_section = false;
  bool declarative = false;              // in DECLARATIVES: never entered by falling through
  const Paragraph* paragraph = nullptr;  // null for a section entry
  std::string method;                    // Java method name
  std::string constant;                  // Java constant name
  int section_end = 0;                   // the last entry of its section (itself outside sections)
};

struct ProcedureRange {
  int first = 0;
  int last = 0;
};

struct ProcedureMap {
  std::vector<ProcedureEntry> entries;
  int first_executable = 0;  // the first entry after DECLARATIVES

  // A paragraph or section by name ("PARA", "PARA OF SECT"): the range PERFORM runs.
  std::optional<ProcedureRange> range(const std::string& name, const std::string& qualifier = "") const;
  // The entry GO TO jumps to.
  std::optional<int> entry(const std::string& name, const std::string& qualifier = "") const;
};

ProcedureMap map_procedures(const CobolProgram& program, std::vector<std::string>& used_names);

}  // namespace cobridge::runnable
