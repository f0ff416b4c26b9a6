// The HTML report's own style and scripts, written inline into every page so
// that the report opens from the file system with nothing fetched from outside.
#pragma once

#include <string_view>

namespace cobridge {

// The style of both kinds of page.
std::string_view report_style();
// The overview's script: the table of programs sorts by any column and filters.
std::string_view index_script();
// A program page's script: a click on a line of either side highlights the
// lines made from the same COBOL line on both, and buttons step through TODOs.
std::string_view program_page_script();

}  // namespace cobridge
