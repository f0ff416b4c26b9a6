// One file's trip through the per-file pipeline, cut where it first touches the
// output tree. `prepare_file` (parse, dialect, transform, output folder, render) has
// no effect outside the worker that runs it, so files can be prepared in parallel;
// `finish_file` prints the file's console block and writes its classes, and runs
// on one thread in discovery order. Together they behave exactly like converting the
// file in one go.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/conversion_pipeline.hpp"
#include "app/program_facts.hpp"

namespace cobridge {

enum class DialectSource { CHOSEN, DETECTED, DETECTION_FAILED };

struct PreparedFile {
  std::string notes;               // console lines between the file's header and its outcome
  std::exception_ptr failure;      // a failure before anything was written
  std::string_view failed_step;    // "parse", "transform" or "generate"
  std::filesystem::path folder;    // the program's output folder
  RenderedProject rendered;

  // Facts for the assessment report, gathered only when asked for; `parsed` tells
  // whether the program got far enough to have them.
  bool parsed = false;
  std::string program_id;
  std::string dialect_code;
  DialectSource dialect_source = DialectSource::CHOSEN;
  ProgramCounts counts;
  CopybookReport copybooks;
  std::vector<std::size_t> todo_lines;  // per rendered class
};

PreparedFile prepare_file(ConversionPipeline& pipeline, const SourceFile& file, const std::string& dialect,
                          bool gather_facts);

struct FileOutcome {
  bool converted = false;
  std::string error;                            // the failure's message when not converted
  std::vector<std::filesystem::path> written;  // real paths of the class files written, in order
};

// Prints the file's block on `out` (its diagnostic trace on `err` when it failed)
// and writes its classes.
FileOutcome finish_file(const PreparedFile& prepared, const SourceFile& file, std::ostream& out, std::ostream& err);

}  // namespace cobridge
