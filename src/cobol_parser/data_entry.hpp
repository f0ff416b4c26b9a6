// Reading one data description entry on its own, outside a parse.
#pragma once

#include <optional>
#include <string_view>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// The entry read into an item; nullopt when it does not begin with a level
// number. Level-88 entries carry only their condition values. ASCII entries are
// read by hand scans; `by_patterns` reads every entry with the clause patterns
// instead, which the scans must agree with.
std::optional<DataItem> _read_data_entry(std::string_view entry, bool by_patterns = false);

}  // namespace cobridge
