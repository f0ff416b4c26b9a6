// Private to the parser: what one parse carries from step to step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// A program's files by case-folded SELECT name (the first file of each name), so
// that an FD finds its file without scanning every file. Files are only ever
// appended during a parse, so the index catches up with them as it is used.
struct FileIndex {
  std::size_t indexed = 0;  // files [0, indexed) are in by_name
  std::unordered_map<std::string, std::size_t> by_name;
};

// Made at the start of each parse and dropped at its end, so that nothing of it
// outlives the program.
struct ParseContext {
  // The program being filled; the data sections raise its program-wide flags.
  // Null when a step runs on its own, outside a parse.
  CobolProgram* _current_program = nullptr;
  // The index of _current_program's files (or, outside a parse, of the files of
  // the one program the steps are given).
  FileIndex file_index;
  // The source line of each logical line (empty when unknown).
  std::span<const std::uint32_t> origins;
};

}  // namespace cobridge
