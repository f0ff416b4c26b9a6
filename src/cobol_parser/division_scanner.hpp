// Private to the parser: the division scanner, which routes the logical lines
// of a program by division, and the ENVIRONMENT parser (the IDENTIFICATION
// paragraphs are read by identification.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// Fills `program` from its logical lines; only the first program of the lines is
// read. `origins`, when not empty, holds the source line of each logical line.
void _parse_program(const std::vector<std::string>& lines, CobolProgram& program,
                    std::span<const std::uint32_t> origins = {});
// True when the upper-cased line begins with the words of `phrase`, apart by any
// run of white space, each followed by white space, a period or the line's end.
bool begins_with_phrase(std::string_view upper_line, std::string_view phrase);
// Reads SELECT entries and COPY members from `start` on; returns the index of the
// first line it did not consume (a DATA or PROCEDURE DIVISION header, or the end).
std::size_t _parse_environment(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program);

}  // namespace cobridge
