// COPY expansion: each well-formed COPY statement of a program's logical lines is
// replaced by the member's logical lines, after the member's own COPY statements
// have been expanded and then the statement's REPLACING applied. Nesting has no
// depth limit (an explicit stack, not recursion); a COPY that would copy a member
// into itself is left as written and reported, as is one whose member cannot be
// found, so that the usual handling of COPY statements applies to it. Everything
// a member brings in is charged to an ExpansionBudget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cobol_parser/copybook_budget.hpp"
#include "cobol_parser/copybook_library.hpp"
#include "cobol_parser/source_format.hpp"

namespace cobridge {

// More pairs than this in one REPLACING fail the program: the pass over a member
// costs its size times the number of pairs.
inline constexpr std::size_t MAX_REPLACING_PAIRS = 128;

// Each list names members as written in their COPY statements, each name once,
// in the order first met.
struct CopybookReport {
  std::vector<std::string> expanded;
  std::vector<std::string> missing;
  // "A -> B -> A": the chain of members that led back to one being copied.
  std::vector<std::string> cycles;
};

struct CopybookExpansion {
  std::vector<std::string> lines;
  CopybookReport report;
  // For each line, the source line it came from (see `origins` below); empty
  // when no origins were given.
  std::vector<std::uint32_t> origins;
};

// Lines outside COPY statements come back unchanged, except that text sharing a
// line with an expanded statement is trimmed and becomes a line of its own.
// Throws std::runtime_error past `max_bytes` of copybook text, for a REPLACING
// of more than MAX_REPLACING_PAIRS pairs, and when a member cannot be read.
// `program_file` is the program's file (empty: it has none), beside which its
// COPY statements look first. `origins`, when given, holds for each line the
// source line it came from; the expansion's lines then carry theirs, a member's
// lines the origin of the COPY statement that brought it in.
CopybookExpansion expand_copybooks(std::vector<std::string> lines, CopybookLibrary& library,
                                   std::size_t max_bytes = MAX_COPYBOOK_EXPANSION_BYTES,
                                   const std::filesystem::path& program_file = {},
                                   std::vector<std::uint32_t> origins = {});

// The same from a library of `folders` whose members are read with `encoding`
// and normalised like a program in `format`; with no folders the lines stay as
// written (the program's folder is searched only when there are folders).
CopybookExpansion expand_copybooks(std::vector<std::string> lines, const std::vector<std::filesystem::path>& folders,
                                   const std::string& encoding, SourceFormat format = SourceFormat::AUTO,
                                   const std::filesystem::path& program_file = {},
                                   std::vector<std::uint32_t> origins = {});

// The console lines for the report's warnings, each ending with a line feed.
std::string copybook_warning_lines(const CopybookReport& report);

}  // namespace cobridge
