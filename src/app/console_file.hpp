// One file of the console batch. A worker converts it and gathers its console
// lines (and, for the assessment report, its facts); the batch prints the block
// later, on one thread in discovery order, so that the console reads as if the
// files had been converted one after the other.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "driver/file_conversion.hpp"
#include "driver/program_facts.hpp"

namespace cobridge {

enum class DialectSource { CHOSEN, DETECTED, DETECTION_FAILED };

// A class as the report lists it.
struct ClassFacts {
  ClassKind kind = ClassKind::MAIN;
  std::string name;
  std::size_t todo_lines = 0;
  std::size_t statements_as_comments = 0;  // statements the class holds only as comments
};

struct ConsoleFile {
  std::string notes;  // console lines between the file's header and its outcome
  FileResult result;

  // Facts for the assessment report, gathered only when asked for; `parsed` tells
  // whether the program got far enough to have them.
  bool parsed = false;
  std::string program_id;
  std::string dialect_code;
  DialectSource dialect_source = DialectSource::CHOSEN;
  ProgramCounts counts;
  CopybookReport copybooks;
  std::vector<ClassFacts> classes;  // every rendered class, in the order written
};

// Converts the file (see convert_file); no console output yet.
ConsoleFile convert_for_console(ConversionPipeline& pipeline, const SourceFile& file, bool gather_facts,
                                const ClassPlacement& placement);

// Prints the file's block on `out` (its diagnostic trace on `err` when it failed).
void print_file_block(const ConsoleFile& converted, const SourceFile& file, std::ostream& out, std::ostream& err);

}  // namespace cobridge
