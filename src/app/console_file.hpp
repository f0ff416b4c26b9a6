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
#include "driver/staged_classes.hpp"
#include "runnable_support.hpp"

namespace cobridge {

enum class DialectSource { CHOSEN, DETECTED, DETECTION_FAILED };

// A class as the report lists it.
struct ClassFacts {
  ClassKind kind = ClassKind::MAIN;
  std::string name;
  std::size_t todo_lines = 0;
  std::size_t statements_as_comments = 0;  // statements the class holds only as comments
  ClassLineOrigins origins;                // the COBOL lines its lines came from
  std::size_t runnable_unsupported = 0;    // runnable form: statements that fail loudly when reached
  std::string package_name;
  std::string program_id;  // runnable form: the PROGRAM-ID a CALL names
};

struct ConsoleFile {
  // Runnable form: the programs the file's classes hold, for the CALL registry.
  std::vector<RunnableProgram> runnable_programs;
  std::string notes;  // console lines between the file's header and its outcome
  FileResult result;
  // The class files, staged for the batch to put in place when the file's turn
  // comes (empty when they were written at once), and the names given ahead of it
  // with the files found taken then.
  StagedClasses staged;
  std::vector<NamingDecision> naming_decisions;
  std::vector<TakenFile> taken_files;

  // Facts for the assessment report, gathered only when asked for; `parsed` tells
  // whether the program got far enough to have them.
  bool parsed = false;
  std::string program_id;
  std::string dialect_code;
  DialectSource dialect_source = DialectSource::CHOSEN;
  ProgramCounts counts;
  CopybookReport copybooks;
  std::vector<ClassFacts> classes;  // every rendered class, in the order written
  bool procedure_not_converted = false;
  std::vector<ClassRename> renames;

  // For the HTML report, kept only when asked for: the source as read, and the
  // text of each of `classes`.
  std::string source_text;
  std::vector<std::string> class_texts;
};

// What a conversion keeps beside its console lines: nothing, the report's
// facts, or the facts with the texts behind them.
enum class Gather { NOTHING, FACTS, FACTS_AND_TEXTS };

// When a file is converted: ahead of its turn, its classes named against what the
// registry holds so far and staged, to be put in place once the files before it
// are settled; or in its turn, named, written and noted in the registry.
enum class Turn { AHEAD, NOW };

// Converts the file, the `index`-th of the batch (see convert_file); no console
// output yet. Ahead of its turn, what it will likely write is published in the
// registry for the files after it, until its turn withdraws it.
ConsoleFile convert_for_console(ConversionPipeline& pipeline, const SourceFile& file, std::size_t index, Gather gather,
                                OutputFolders* folders, ClassRegistry& registry, Turn turn);

// Prints the file's block on `out` (its diagnostic trace on `err` when it failed).
void print_file_block(const ConsoleFile& converted, const SourceFile& file, std::ostream& out, std::ostream& err);

}  // namespace cobridge
