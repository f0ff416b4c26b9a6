// Private to the parser: source normalisation, which turns raw source lines into
// logical lines (fixed or free format, see SourceFormat).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/source_format.hpp"
#include "cobol_parser/source_reader.hpp"

namespace cobridge {

// Logical lines: each non-empty and trimmed, comment, debugging, directive and
// listing-control (EJECT, SKIP1) lines gone, continuation lines merged, sequence
// and identification areas cut off.
std::vector<std::string> _preprocess(const std::vector<std::string>& raw_lines,
                                     SourceFormat format = SourceFormat::AUTO);
// The same logical lines straight from the text, split at `breaks` as
// split_lines does, without a copy of each raw line. `origins`, when given,
// receives for each logical line the raw line (from 1) it begins on.
std::vector<std::string> _preprocess_text(std::string_view text, LineBreaks breaks,
                                          SourceFormat format = SourceFormat::AUTO,
                                          std::vector<std::uint32_t>* origins = nullptr);

}  // namespace cobridge
