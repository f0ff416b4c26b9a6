// Joins a source's lines into one upper-cased text for the dialect scan, in a
// single pass and without a per-byte slow path for the ASCII part of lines that
// also hold other characters.
#pragma once

#include <string>
#include <string_view>

namespace cobridge {

// The lines of a decoded source, split as split_source_lines_with_ends splits
// them, each upper-cased with its end (if any) written as "\n", joined with "\n".
std::string joined_upper_source(std::string_view text);

}  // namespace cobridge
