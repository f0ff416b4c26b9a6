// Finding and reading COPY statements in normalised source lines:
//   COPY name [OF|IN library] [SUPPRESS [PRINTING]]
//        [REPLACING {[LEADING|TRAILING] operand BY operand}...] .
// where an operand is ==pseudo-text==, a literal, or an identifier (a word with
// OF/IN qualifiers and parenthesised subscripts). A statement may run over any
// number of lines and ends at its separator period.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "copy_text_words.hpp"

namespace cobridge {

struct ReplacingOperand {
  std::vector<std::string> keys;  // comparison keys of its text-words
  std::vector<TextWordKind> kinds;
  // The operand's text as written, one piece per source line it covers; empty
  // for empty pseudo-text.
  std::vector<std::string> pieces;
};

enum class ReplacingMode { WHOLE, LEADING, TRAILING };

struct ReplacingPair {
  ReplacingMode mode = ReplacingMode::WHOLE;
  ReplacingOperand from;
  ReplacingOperand to;
};

struct CopyStatement {
  TextPosition begin;  // the COPY word
  TextPosition end;    // just after the closing period
  std::string name;    // as written; a literal's value without its quotes
  std::string library;
  std::vector<ReplacingPair> replacing;
};

// The first well-formed COPY statement at or after `from`. A COPY word that does
// not begin one is passed over, and the search resumes at the text-word where the
// statement went wrong, so every text-word is read at most twice.
std::optional<CopyStatement> find_copy_statement(const std::vector<std::string>& lines, TextPosition from);

}  // namespace cobridge
