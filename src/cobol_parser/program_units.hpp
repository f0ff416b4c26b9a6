// Private to the parser: a source may hold several units: programs one after
// the other, programs nested in another (written before their parent's END
// PROGRAM), and the methods of a class. Each unit is cut out and read on its
// own by the division scanner; a class takes its methods in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// The programs of the logical lines, in source order; the lines are consumed.
// A source with one unit (or none that names itself) gives one program read
// from all its lines, as the division scanner reads it. `origins` holds the
// source line of each logical line (or nothing, when they are not known).
std::vector<CobolProgram> _parse_programs(std::vector<std::string>& lines, const std::string& source_file,
                                          std::span<const std::uint32_t> origins = {});

}  // namespace cobridge
