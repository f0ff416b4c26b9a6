// Private to the parser: reading one data description entry on its own.
#pragma once

#include <optional>
#include <string_view>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// The entry read into an item; nullopt when it does not begin with a level
// number. Level-88 entries carry only their condition values.
std::optional<DataItem> _read_data_entry(std::string_view entry);

}  // namespace cobridge
