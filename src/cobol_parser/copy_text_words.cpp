/*
 * Cuts source lines into text-words one at a time and gives callers the text, comparison key or
 * value of each. The reader stores only a pointer to the lines and a position, so the lines must
 * outlive it and stay unchanged between calls. next() passes over separators and comments, picks
 * the kind from the first characters, then saves the word's end as the start of the following
 * call. A word holds offsets rather than text, so a helper that takes one must be given the lines
 * it was read from.
 */
#include "copy_text_words.hpp"

#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// These end a word wherever they stand, with no space needed: A(1:2) gives the six text-words A,
// (, 1, :, 2 and ).
bool is_single_separator(char c) { return c == '(' || c == ')' || c == ':'; }

// True when a space character starts at `pos`; `after` receives the end of the
// character there.
bool space_at(std::string_view line, std::size_t pos, std::size_t& after) {
  // Moved past a character that is no space too: next() relies on this to step over whole
  // characters, which may take several bytes.
  after = pos;
  return text::is_space(text::next_code_point(line, after));
}

// A space or the end of the line follows `pos`.
bool space_or_end_after(std::string_view line, std::size_t pos) {
  std::size_t after = 0;
  return pos >= line.size() || space_at(line, pos, after);
}

// A comma, semicolon or period that ends a text-word rather than belonging to it:
// a space, the end of the line or a closing pseudo-text delimiter follows.
bool punctuation_separator_at(std::string_view line, std::size_t pos) {
  char c = line[pos];
  // In 9.99. only the last period separates, since a digit follows the first.
  return (c == ',' || c == ';' || c == '.') &&
         (space_or_end_after(line, pos + 1) || line.substr(pos + 1).starts_with("=="));
}

// The end of a literal whose opening quote is at `quote`: after its closing quote
// (a doubled quote stays inside), or the end of the line.
std::size_t literal_end(std::string_view line, std::size_t quote) {
  const char delimiter = line[quote];
  std::size_t pos = quote + 1;
  // For 'A''B' the quotes at offsets 2 and 3 are skipped as a pair, so the one at 5 closes the
  // literal and 6 is returned.
  while (pos < line.size()) {
    if (line[pos] != delimiter) {
      ++pos;
    } else if (pos + 1 < line.size() && line[pos + 1] == delimiter) {
      pos += 2;
    } else {
      return pos + 1;
    }
  }
  return line.size();
}

bool is_literal_prefix(std::string_view prefix) {
  static constexpr std::string_view PREFIXES[] = {"X", "N", "G", "Z", "B", "NX", "BX", "U"};
  for (std::string_view p : PREFIXES) {
    if (text::iequals(prefix, p)) return true;
  }
  return false;
}

}  // namespace

TextWordReader::TextWordReader(const std::vector<std::string>& lines, TextPosition from)
    : lines_(&lines), line_(from.line), offset_(from.offset) {}

std::optional<TextWord> TextWordReader::next() {
  while (line_ < lines_->size()) {
    std::string_view line = (*lines_)[line_];
    std::size_t pos = offset_;
    std::size_t after = 0;
    while (pos < line.size()) {
      if (space_at(line, pos, after)) {
        pos = after;
      } else if ((line[pos] == ',' || line[pos] == ';') && punctuation_separator_at(line, pos)) {
        ++pos;
      } else {
        break;
      }
    }
    // Tested after the skipping, so a comment is recognised behind leading spaces or commas, while
    // *> inside a word stays part of it.
    if (pos >= line.size() || line.substr(pos).starts_with("*>")) {
      ++line_;
      offset_ = 0;
      continue;
    }
    TextWord word;
    word.line = line_;
    word.begin = pos;
    if (line.substr(pos).starts_with("==")) {
      word.kind = TextWordKind::PSEUDO_TEXT_DELIMITER;
      word.end = pos + 2;
    } else if (is_single_separator(line[pos]) || punctuation_separator_at(line, pos)) {
      word.kind = TextWordKind::SEPARATOR;
      word.end = pos + 1;
    } else if (text::is_ascii_quote(line[pos])) {
      word.kind = TextWordKind::LITERAL;
      word.end = literal_end(line, pos);
    } else {
      // The branches above have ruled out every stop at `pos`, so at least one character is taken
      // and the reader always advances.
      std::size_t end = pos;
      while (end < line.size() && !space_at(line, end, after) && !is_single_separator(line[end]) &&
             !text::is_ascii_quote(line[end]) && !punctuation_separator_at(line, end) &&
             !line.substr(end).starts_with("==")) {
        end = after;
      }
      // X"1F" stops at the quote with X before it and becomes one literal. In ABC"1F" the word
      // ends at the quote, and the next call reads the literal by itself.
      if (end < line.size() && text::is_ascii_quote(line[end]) && is_literal_prefix(line.substr(pos, end - pos))) {
        word.kind = TextWordKind::LITERAL;
        end = literal_end(line, end);
      }
      word.end = end;
    }
    offset_ = word.end;
    return word;
  }
  return std::nullopt;
}

std::string_view word_text(const std::vector<std::string>& lines, const TextWord& word) {
  return std::string_view(lines[word.line]).substr(word.begin, word.end - word.begin);
}

// A literal's prefix keeps its case as well, so x"1F" and X"1F" have different keys.
std::string comparison_key(const std::vector<std::string>& lines, const TextWord& word) {
  std::string_view written = word_text(lines, word);
  if (word.kind == TextWordKind::LITERAL) return std::string(written);
  return text::to_upper(written);
}

bool is_word(const std::vector<std::string>& lines, const TextWord& word, std::string_view upper_name) {
  return word.kind == TextWordKind::WORD && text::iequals(word_text(lines, word), upper_name);
}

// 'IT''S' gives IT'S; a literal left open gives everything after its opening quote.
std::string literal_value(std::string_view literal) {
  std::size_t quote = 0;
  while (quote < literal.size() && !text::is_ascii_quote(literal[quote])) ++quote;
  if (quote == literal.size()) return std::string(literal);
  const char delimiter = literal[quote];
  std::string value;
  for (std::size_t pos = quote + 1; pos < literal.size(); ++pos) {
    if (literal[pos] != delimiter) {
      value.push_back(literal[pos]);
    } else if (pos + 1 < literal.size() && literal[pos + 1] == delimiter) {
      value.push_back(delimiter);
      ++pos;
    } else {
      break;
    }
  }
  return value;
}

}  // namespace cobridge
