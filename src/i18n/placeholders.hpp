// Filling named placeholders such as {count} in a catalogue text.
#pragma once

#include <string>
#include <string_view>

#include "i18n/i18n.hpp"

namespace cobridge {

// Replaces every {name} by the text of the argument of that name (the last one
// when a name is given twice). All or nothing: when the text names a placeholder
// that has no argument, or holds a positional one ({} or {0}), the text comes
// back unchanged. Arguments the text does not name are ignored. Argument texts
// are inserted as they are and never searched for placeholders themselves.
std::string fill_placeholders(std::string_view text, const NamedArgs& args);

}  // namespace cobridge
