// The pattern vocabulary of the statement translators, compiled to regular
// expressions once per pattern. Internal to the Java generator.
//
// A statement shape is written as blank-separated tokens, so that each translator
// reads like the shape it recognises:
//
//   _        white space (one or more white-space characters)
//   ~        optional white space
//   {run}    one or more characters other than white space, as many as fit
//   {short}  the shortest text that lets the rest match; it must be followed by
//            "_ KEYWORD", and it ends at the first KEYWORD that stands between
//            white space outside literals (MOVE 'A TO B' TO C moves the literal)
//   {rest}   everything up to the end of the text
//   A|B      one of the words A or B, captured
//   WORD     the word itself
//
// Words match without regard to case, and never inside a literal: the text is
// matched with the characters of its literals masked. Captured pieces come back
// trimmed, as written, in the order of the tokens that captured them.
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

#include "support/pattern.hpp"

namespace cobridge {

// The trimmed captures of a match, in token order. Shapes capture few pieces, so
// they are held in place and a match costs no allocation.
class PatternMatch {
 public:
  static constexpr std::size_t MAX_PIECES = 8;
  std::string_view operator[](std::size_t i) const { return pieces_[i]; }
  std::size_t size() const { return count_; }
  void push_back(std::string_view piece) { pieces_[count_++] = piece; }

 private:
  std::array<std::string_view, MAX_PIECES> pieces_{};
  std::size_t count_ = 0;
};

class StatementPattern {
 public:
  enum class Scope { AT_START, ANYWHERE };

  // Throws std::logic_error for a shape the vocabulary does not allow.
  explicit StatementPattern(std::string_view shape, Scope scope = Scope::AT_START);

  std::optional<PatternMatch> match(std::string_view text) const;
  // Replaces every non-overlapping occurrence (meant for ANYWHERE patterns).
  std::string replace_all(std::string_view text,
                          const std::function<std::string(const PatternMatch&)>& replacement) const;

 private:
  Regex regex_;
};

// A phrase of whole words separated by white space, any case, as a pattern: each
// word may be a set of alternatives ("SPACE|SPACES"). Word characters are letters,
// digits and the underscore of any script; a hyphen is not one.
std::string word_phrase_pattern(std::string_view phrase);

}  // namespace cobridge
