// The pages of the HTML report as text: the overview of a batch and the page of
// one source, COBOL beside the Java made from it.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "console_file.hpp"
#include "driver/program_facts.hpp"

namespace cobridge {

// One source as the overview lists it.
struct ProgramRow {
  std::string path;  // relative to the input folder, "/" between folders
  std::string page;  // the link to its page, relative to the overview
  std::string program_id;
  std::string dialect;  // display name; empty when the source was not parsed
  bool converted = false;
  std::string error;
  std::size_t cobol_lines = 0;
  std::size_t statements = 0;
  std::size_t classes = 0;
  std::size_t todo_lines = 0;
  std::size_t statements_as_comments = 0;
};

// What the overview says of the batch as a whole.
struct BatchSummary {
  std::string started_at;
  double duration_seconds = 0;
  int exit_status = 0;
  std::string error;  // why the batch as a whole failed, if it did
  ProgramCounts totals;
};

// The page of one source: its lines beside those of each class made from it,
// into `out` (emptied first; a batch reuses one buffer for all its pages).
void program_page_html(const ProgramRow& row, const ConsoleFile& converted, std::string& out);

std::string index_page_html(const std::vector<ProgramRow>& rows, const BatchSummary& summary);

// The number of lines of a source's text, as the parser numbers them.
std::size_t source_line_count(std::string_view text);

}  // namespace cobridge
