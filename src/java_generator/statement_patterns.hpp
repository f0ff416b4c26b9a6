// The pattern vocabulary of the statement translators, compiled to regular
// expressions once per pattern.
//
// A statement shape is written as blank-separated tokens, so that each translator
// reads like the shape it recognises:
//
//   _        white space (one or more white-space characters)
//   ~        optional white space
//   {run}    one or more characters other than white space, as many as fit
//   {short}  the shortest text that lets the rest match; it must be followed by
//            "_ KEYWORD", and it ends at the first KEYWORD that stands between
//            white space
//   {rest}   everything up to the end of the text
//   A|B      one of the words A or B, captured
//   WORD     the word itself
//
// Words match without regard to case. Captured pieces come back trimmed, in the
// order of the tokens that captured them.
//
// Every compiled pattern matches in time linear in the text: a shortest text and
// its keyword form one atomic step (the first keyword occurrence is the only one
// that can lead to a match, so no later one is ever retried), and white space next
// to a shortest text or the rest is matched one character at a time, so that no
// two unbounded repeats can trade characters.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/pattern.hpp"

namespace cobridge {

struct PatternMatch {
  std::vector<std::string_view> pieces;  // trimmed captures, in token order
  std::string_view operator[](std::size_t i) const { return pieces[i]; }
};

class StatementPattern {
 public:
  enum class Scope { kAtStart, kAnywhere };

  explicit StatementPattern(std::string_view shape, Scope scope = Scope::kAtStart);

  std::optional<PatternMatch> match(std::string_view text) const;
  // Replaces every non-overlapping occurrence (meant for kAnywhere patterns).
  std::string replace_all(std::string_view text,
                          const std::function<std::string(const PatternMatch&)>& replacement) const;

  // The regular expression the shape compiles to (for tests and diagnostics).
  static std::string compile(std::string_view shape, Scope scope);

 private:
  Regex regex_;
};

// A phrase of whole words separated by white space, any case, as a pattern: each
// word may be a set of alternatives ("SPACE|SPACES"). Word characters are letters,
// digits and the underscore of any script; a hyphen is not one.
std::string word_phrase_pattern(std::string_view phrase);

}  // namespace cobridge
