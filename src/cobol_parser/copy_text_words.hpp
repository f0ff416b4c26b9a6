// Text-words of normalised source lines, the units in which COPY statements are
// read and REPLACING compares library text.
//
// Spaces, and commas or semicolons followed by a space, the end of a line or
// "==", separate text-words and are not text-words themselves, so any run of
// them counts as one space. A period followed likewise, and
// every parenthesis and colon, are text-words of their own. A literal (with an
// optional X, N, G, Z or B prefix) is one text-word up to its closing quote or the
// end of its line. "==" delimits pseudo-text. "*>" at the start of a text-word
// comments out the rest of its line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

enum class TextWordKind { WORD, LITERAL, SEPARATOR, PSEUDO_TEXT_DELIMITER };

// A place in a list of lines: the line's index and a byte offset in it.
struct TextPosition {
  std::size_t line = 0;
  std::size_t offset = 0;
};

struct TextWord {
  TextWordKind kind = TextWordKind::WORD;
  std::size_t line = 0;
  std::size_t begin = 0;  // byte offsets in the line
  std::size_t end = 0;
};

// Reads text-words left to right from a position, across line ends. Only one
// pass over the text: each call resumes where the last one ended.
class TextWordReader {
 public:
  TextWordReader(const std::vector<std::string>& lines, TextPosition from = {});

  std::optional<TextWord> next();
  // Where the next text-word search begins.
  TextPosition position() const { return {line_, offset_}; }
  const std::vector<std::string>& lines() const { return *lines_; }

 private:
  const std::vector<std::string>* lines_;
  std::size_t line_;
  std::size_t offset_;
};

std::string_view word_text(const std::vector<std::string>& lines, const TextWord& word);

// The key REPLACING compares text-words by: COBOL words (and separators) upper-
// cased, since their letter case does not matter, literals exactly as written.
std::string comparison_key(const std::vector<std::string>& lines, const TextWord& word);

bool is_word(const std::vector<std::string>& lines, const TextWord& word, std::string_view upper_name);

// The value of a literal text-word: its prefix and quotes removed and doubled
// quotes undone. A word is returned as written.
std::string literal_value(std::string_view literal);

}  // namespace cobridge
