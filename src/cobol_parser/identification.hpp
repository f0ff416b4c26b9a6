// Private to the parser: the IDENTIFICATION DIVISION's paragraphs, and the name
// of the unit a PROGRAM-ID, CLASS-ID, FUNCTION-ID or METHOD-ID paragraph opens.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// Reads the identification paragraph on lines[index]. Returns the index of the
// next line to examine: past the following line when that line held the name.
std::size_t _parse_identification(const std::vector<std::string>& lines, std::size_t index, CobolProgram& program);

// Whether the line holds "-ID" in any case, as every unit paragraph's word does
// (PROGRAM-ID, CLASS-ID, FUNCTION-ID): most lines do not.
bool mentions_unit_paragraph(std::string_view line);

// The name of the first unit that the lines name (its PROGRAM-ID, CLASS-ID or
// FUNCTION-ID paragraph read as the division scanner reads it), or "".
std::string first_unit_name(const std::vector<std::string>& lines);

// True when the line begins with a paragraph that opens a unit (PROGRAM-ID,
// CLASS-ID or FUNCTION-ID), which may stand without a division header before it.
bool opens_unit(std::string_view upper_line);
// True when the upper-cased line begins with the paragraph word `word`
// ("METHOD-ID" and the like), followed by its period, white space or nothing.
bool begins_with_paragraph(std::string_view upper_line, std::string_view word);

// The name written after a unit paragraph's word ("PROGRAM-ID" and the like), as
// COBOL allows it: with or without the period after the word, the name as a word
// or a literal (its quotes removed), and any phrase after it (IS INITIAL PROGRAM,
// AS "external", INHERITS ...) left out. `after_word` is the text after the
// word; `next_line` the following line, which holds the name when nothing
// follows the word on its own line. `took_next_line` tells which one it was.
std::optional<std::string> unit_name(std::string_view after_word, std::string_view next_line, bool& took_next_line);

}  // namespace cobridge
