// Private to the parser: the division scanner, which routes the logical lines
// of a program by division, and the IDENTIFICATION and ENVIRONMENT parsers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// Fills `program` from its logical lines; only the first program of a source is read.
void _parse_program(const std::vector<std::string>& lines, CobolProgram& program);
// Reads the PROGRAM-ID, CLASS-ID, AUTHOR or DATE-WRITTEN paragraph on one line.
void _parse_identification(std::string_view line, CobolProgram& program);
// Reads SELECT entries and COPY members from `start` on; returns the index of the
// first line it did not consume (a DATA or PROCEDURE DIVISION header, or the end).
std::size_t _parse_environment(const std::vector<std::string>& lines, std::size_t start, CobolProgram& program);

}  // namespace cobridge
