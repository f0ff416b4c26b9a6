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

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/pattern.hpp"

namespace cobridge {

// The trimmed captures of a match, in token order. Shapes capture few pieces, so
// they are held in place and a match costs no allocation.
class PatternMatch {
 public:
  static constexpr std::size_t kMaxPieces = 8;
  std::string_view operator[](std::size_t i) const { return pieces_[i]; }
  std::size_t size() const { return count_; }
  void push_back(std::string_view piece) { pieces_[count_++] = piece; }

 private:
  std::array<std::string_view, kMaxPieces> pieces_{};
  std::size_t count_ = 0;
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

  // The two ways match() takes. On ASCII text a shape anchored at the start is
  // matched by walking its steps, which gives what the regular expression gives
  // at a fraction of the cost; other texts and shapes go to the expression.
  bool _walks(std::string_view text) const;
  std::optional<PatternMatch> _match_by_steps(std::string_view text) const;  // when _walks(text)
  std::optional<PatternMatch> _match_by_regex(std::string_view text) const;

  // One step of a shape, in the order of the regular expression it compiles to.
  struct Step {
    enum class Kind {
      kBlank,           // one white-space character
      kBlanks,          // one or more, all that follow
      kOptionalBlanks,  // zero or more, all that follow
      kWord,            // one of `words`; captured when the token offered a choice
      kRun,             // captured non-white-space run; `possessive`: all of it
      kRest,            // captured, everything to the end
      kShort,           // captured shortest text, white space and one of `words`,
                        // and with `blank_after` one white-space character more
    };
    Kind kind = Kind::kWord;
    std::vector<std::string> words;
    bool choice = false;
    bool possessive = false;
    bool blank_after = false;
  };

 private:
  std::vector<Step> steps_;
  bool by_steps_ = false;  // anchored at the start and written in ASCII
  Regex regex_;
};

// A phrase of whole words separated by white space, any case, as a pattern: each
// word may be a set of alternatives ("SPACE|SPACES"). Word characters are letters,
// digits and the underscore of any script; a hyphen is not one.
std::string word_phrase_pattern(std::string_view phrase);

}  // namespace cobridge
