// One file's trip through the per-file pipeline, in three calls. `prepare_file`
// (parse, dialect, transform, output folder, render) has no effect outside the
// worker that runs it, and `place_file` writes the class files through an
// OrderedCommits, so both can run on worker threads; `finish_file`
// prints the file's console block, on one thread in discovery order. Together they
// behave exactly like converting the files one after the other.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "driver/conversion_pipeline.hpp"
#include "driver/ordered_commits.hpp"
#include "driver/program_facts.hpp"
#include "java_generator/class_file_writing.hpp"

namespace cobridge {

enum class DialectSource { CHOSEN, DETECTED, DETECTION_FAILED };

struct PreparedFile {
  std::string notes;               // console lines between the file's header and its outcome
  std::exception_ptr failure;      // a failure before anything was written
  std::string_view failed_step;    // "parse", "transform" or "generate"
  std::filesystem::path folder;    // the program's output folder
  RenderedProject rendered;        // the classes; their texts are dropped once written
  std::exception_ptr write_failure;              // why placing the classes stopped short
  std::vector<std::filesystem::path> written;  // real paths of the class files placed, in order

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

// Writes the classes of prepared file number `index` (in discovery order);
// `entries` is shared by the run's writes.
void place_file(PreparedFile& prepared, FolderEntries& entries, OrderedCommits& commits, std::size_t index);

struct FileOutcome {
  bool converted = false;
  std::string error;                            // the failure's message when not converted
  std::vector<std::filesystem::path> written;  // real paths of the class files written, in order
};

// Prints the file's block on `out` (its diagnostic trace on `err` when it failed).
FileOutcome finish_file(PreparedFile& prepared, const SourceFile& file, std::ostream& out, std::ostream& err);

}  // namespace cobridge
