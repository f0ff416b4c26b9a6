// Joins a program's lines into one upper-cased text for the dialect scan, in a
// single pass and without a per-byte slow path for the ASCII part of lines that
// also hold other characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// text::to_upper of the lines joined with "\n".
std::string joined_upper(const std::vector<std::string>& lines);

// joined_upper(split_source_lines_with_ends(text)) without the vector of lines:
// each line of the decoded source, its end (if any) written as "\n", joined with "\n".
std::string joined_upper_source(std::string_view text);

}  // namespace cobridge
