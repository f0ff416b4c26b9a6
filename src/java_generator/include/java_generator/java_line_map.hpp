// Which COBOL line each generated Java line was made from, recorded while the
// lines are rendered.
#pragma once

#include <cstdint>
#include <vector>

namespace cobridge {

// Java lines `first` to `last` of a class's text (from 1) were made from line
// `cobol_line` of the program's source file (from 1). Lines made from no
// statement (imports, fields, accessors) are in no run.
struct JavaLineRun {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::uint32_t cobol_line = 0;

  bool operator==(const JavaLineRun&) const = default;
};

// A class's runs, in the order of its lines; no two overlap.
using JavaLineMap = std::vector<JavaLineRun>;

// Where a class's lines came from: the runs, and the COBOL lines of the
// statements that the class holds only as comments (in the order rendered).
struct ClassLineOrigins {
  JavaLineMap line_map;
  std::vector<std::uint32_t> comment_statement_lines;
};

}  // namespace cobridge
