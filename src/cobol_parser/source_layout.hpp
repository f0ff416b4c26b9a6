// Private to the parser: what a raw source line says about the layout of the
// source, for the normalisation. Compiler directives switch between fixed and
// free format; without them, the way the lines are written tells the format.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "cobol_parser/source_format.hpp"

namespace cobridge {

// Fixed reference format: columns 1-6 sequence area, 7 indicator, 8-72 code.
inline constexpr std::size_t INDICATOR_COLUMN = 7;
inline constexpr std::size_t LAST_CODE_COLUMN = 72;

// A compiler-directive line: ">>..." or "$..." as the line's first text (in
// fixed format also after a sequence number). `format` is FIXED or FREE when it
// is a >>SOURCE [FORMAT] [IS] FREE|FIXED or a $SET SOURCEFORMAT"FREE" directive.
struct DirectiveLine {
  std::optional<SourceFormat> format;
};
std::optional<DirectiveLine> directive_line(std::string_view line);

// Weighs the lines of a source written without directives: each line either fits
// fixed format and shows it (a sequence number, an indicator), shows free format
// (code before column 8, a "*>" comment there, code running on past column 72),
// or fits both and tells nothing.
class LayoutEvidence {
 public:
  // `line` without its line end.
  void add(std::string_view line);
  // Enough is known that more lines will not change the outcome.
  bool settled() const;
  // FREE when more lines show free format than fixed format, else FIXED.
  SourceFormat format() const;

 private:
  std::size_t fixed_ = 0;
  std::size_t free_ = 0;
};

// A line that only shapes the compiler's listing: EJECT, SKIP1, SKIP2, SKIP3
// or TITLE with a literal, alone on its line (a period may follow). It is no
// statement: read as code, it would join the statement before it.
bool is_listing_control(std::string_view code);

// The text before a "*>" comment that stands outside literals.
std::string_view without_floating_comment(std::string_view code);

}  // namespace cobridge
