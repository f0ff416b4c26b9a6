// Name conversion shared by the EXEC block translators.
#pragma once

#include <string>
#include <string_view>

namespace cobridge {

// Lower-cases `name`, reads underscores as hyphens and joins the hyphen-separated
// pieces camelCase: the first piece as it is, each further piece with its first
// character upper-cased. Empty pieces vanish (A--B gives ab). Nothing else is
// removed, so blanks and quote characters survive.
std::string _camel(std::string_view name);

}  // namespace cobridge
