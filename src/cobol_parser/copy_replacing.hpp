// COPY ... REPLACING applied to a member's (expanded) lines.
//
// Comparison runs on text-words: starting at the leftmost text-word not yet
// handled, the pairs are tried in the order written; the first whose operand
// matches here is replaced and comparison resumes after the matched text-words,
// otherwise the text-word is kept and comparison moves on by one. Runs of
// spaces, commas and semicolons count as one space, and the matched text may run
// over several lines. LEADING and TRAILING match the start or end of one word.
// Comments ("*>") take no part. Replacement text is not compared again.
//
// Lines without a replacement come back unchanged; a line with one is trimmed,
// and dropped when nothing is left of it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/copybook_budget.hpp"
#include "copy_statement.hpp"

namespace cobridge {

// Time is linear in the size of the lines times the number of pairs; every byte
// read or made is charged to `budget` in the name of `member`.
std::vector<std::string> apply_replacing(const std::vector<std::string>& lines, std::span<const ReplacingPair> pairs,
                                         ExpansionBudget& budget, std::string_view member);

}  // namespace cobridge
