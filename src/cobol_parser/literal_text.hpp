// Private to the parser: the code of a line apart from the text of its literals.
#pragma once

#include <string>

namespace cobridge {

// Replaces the text of every literal of `line` (between its quotes, which stay)
// by '#', so that tests for words and phrases on the line see only its code: a
// VALUE holding "ENVIRONMENT DIVISION" is no division header. An unclosed
// literal runs to the end of the line. Lengths and positions do not change.
void blank_literal_text(std::string& line);

}  // namespace cobridge
