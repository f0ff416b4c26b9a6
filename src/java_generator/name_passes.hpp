// The subscript shape of an operand, found by a linear scan. Written by hand
// rather than as a regular expression because a search that may start inside a
// long word would rescan that word from every position. Internal to the Java
// generator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cobridge {

// "NAME(INDEX)": a run of non-blank characters, optional white space, an opening
// parenthesis, optional white space, a run, optional white space and a closing
// parenthesis, at the start of the text. Both runs are as long as the shape
// allows (the name's run first). The text need not end after the parenthesis.
struct Subscript {
  std::string_view name;
  std::string_view index;
};
std::optional<Subscript> match_subscript(std::string_view text);

}  // namespace cobridge
