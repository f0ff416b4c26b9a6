// The Java lines of one translation, each led by the caller's indent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

struct IndentedLines {
  std::string_view indent;
  std::vector<std::string> lines;

  void line(std::string_view text) { lines.push_back(std::string(indent).append(text)); }
  // A line one level (four blanks) deeper.
  void inner(std::string_view text) { lines.push_back(std::string(indent).append("    ").append(text)); }
};

}  // namespace cobridge
