// Text from sources, paths and messages as HTML: every character that could
// open markup or end an attribute is a character reference, and bytes that are
// not UTF-8 become U+FFFD, so no source can change the page it is shown on.
#pragma once

#include <string>
#include <string_view>

namespace cobridge {

// Appends `text` escaped for element content and quoted attribute values.
// Control characters other than the tab show as their Unicode pictures.
void append_html(std::string& out, std::string_view text);
std::string html_escaped(std::string_view text);

}  // namespace cobridge
