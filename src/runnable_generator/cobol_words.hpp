// The words of one statement or data entry as the runnable back-end reads them:
// COBOL words, numeric and alphanumeric literals, parentheses and operators.
// The shared model keeps a statement as text split at blanks, which cuts a
// literal with blanks in two and leaves "A(1)" whole; translators need the
// COBOL cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge::runnable {

enum class WordKind {
  WORD,      // a COBOL word (upper-cased in `upper`)
  NUMBER,    // a numeric literal, with its sign and decimal point
  LITERAL,   // an alphanumeric literal: `value` holds its bytes
  OPERATOR,  // ( ) : + - * / ** = < > <= >= <> &
};

struct Word {
  WordKind kind = WordKind::WORD;
  std::string text;   // as written
  std::string upper;  // WORD and NUMBER: upper-cased; OPERATOR: the operator
  std::string value;  // LITERAL: the characters between the quotes, quotes undoubled, hex decoded
  bool all = false;   // LITERAL preceded by ALL (kept as a separate word too)

  bool is(std::string_view upper_word) const { return kind != WordKind::LITERAL && upper == upper_word; }
};

std::vector<Word> split_words(std::string_view text);

// A cursor over words with the look-ups every translator needs.
class WordCursor {
 public:
  explicit WordCursor(const std::vector<Word>& words, std::size_t pos = 0) : words_(words), pos_(pos) {}

  bool at_end() const { return pos_ >= words_.size(); }
  const Word& peek(std::size_t ahead = 0) const;
  bool peek_is(std::string_view upper_word, std::size_t ahead = 0) const { return peek(ahead).is(upper_word); }
  // The word at the cursor, then moves past it; past the end, an empty operator word.
  const Word& next();
  // Skips the word when it is `upper_word`; true when it did.
  bool accept(std::string_view upper_word);
  std::size_t pos() const { return pos_; }
  void seek(std::size_t pos) { pos_ = pos; }
  std::size_t size() const { return words_.size(); }

 private:
  const std::vector<Word>& words_;
  std::size_t pos_ = 0;
};

}  // namespace cobridge::runnable
