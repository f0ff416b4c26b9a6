// Linear scans over condition and expression text that turn COBOL names into
// Java names, and the subscript shape of an operand. Written by hand rather than
// as regular expressions because a search that may start inside a long word
// would rescan that word from every position. Internal to the Java generator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cobridge {

// Replaces every hyphenated name (an ASCII letter, letters and digits, then one
// or more groups of a hyphen and letters or digits), longest at each place, left
// to right, anywhere in the text (inside literals and longer words too), by its
// camelCase form.
std::string replace_cobol_id(std::string_view text);

// Replaces every run of an ASCII capital followed by two or more capitals or
// digits by its lower-case form, outside quoted literals. A literal runs from a
// quotation mark or apostrophe to the next same character, or to the end.
std::string replace_remaining(std::string_view text);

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
