// Host variables of embedded SQL: a colon outside SQL literals, directly followed
// by the longest run of ASCII letters, digits, hyphens and underscores. The same
// rule collects them from a block and turns them into "?" markers, so the n-th
// marker is the n-th collected variable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// The names (without colon) in order of occurrence, repeats included.
std::vector<std::string_view> find_host_variables(std::string_view sql);
// `sql` with every host variable, colon and name together, replaced by "?".
std::string replace_host_variables(std::string_view sql);

}  // namespace cobridge
