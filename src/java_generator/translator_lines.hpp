// Line shapes shared by the statement translators.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// The indent followed by the parts, in order.
std::string java_line(std::string_view indent, std::initializer_list<std::string_view> parts);

// "{indent}// TODO: {text}": how a shape that no pattern fits reaches the Java.
std::string todo_line(std::string_view indent, std::string_view text);

// One line per white-space separated word of `receivers`, in order, each made by
// `make`; every word counts, COBOL phrase words included. When there is no word
// at all (the text ended right after its keyword), the statement's TODO line
// instead, so that it is never dropped without a trace.
std::vector<std::string> line_per_receiver(std::string_view receivers, std::string_view indent,
                                           std::string_view raw_text,
                                           const std::function<std::string(std::string_view word)>& make);

}  // namespace cobridge
