/*
 * Cuts COBOL text into typed words and moves a cursor over them. The scan runs once from left to
 * right: separators are dropped first, then quoted literals and operator characters are taken, and
 * what is left is gathered as a run of word characters and classed as a number or a name. A sign
 * is settled after its run is cut, by looking at the word pushed just before it, so words must be
 * pushed in source order. The cursor holds a reference to the vector, not a copy, so the words
 * must outlive it.
 */
#include "cobol_words.hpp"

#include <cctype>

namespace cobridge::runnable {
namespace {

// Bytes from 0x80 up count as word characters, so a multi-byte character in a name is not cut. The
// unsigned cast keeps isalnum defined for such bytes.
bool is_word_char(char c) {
  const auto b = static_cast<unsigned char>(c);
  return std::isalnum(b) || c == '-' || c == '_' || b >= 0x80;
}

std::string upper_of(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each pair of digits makes one byte: "4A" gives 4 * 16 + 10 = 74. Decoding ends at the first pair
// with a non-hex character, and a last digit without a partner is not used.
std::string decode_hex(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    const int hi = hex_digit(digits[i]);
    const int lo = hex_digit(digits[i + 1]);
    if (hi < 0 || lo < 0) break;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

// A quoted literal starting at `pos` (at the quote); returns the position after it.
std::size_t read_quoted(std::string_view text, std::size_t pos, std::string& value) {
  const char quote = text[pos++];
  while (pos < text.size()) {
    // Two quotes in a row stand for one, so 'it''s' yields it's. The other kind of quote is plain
    // content.
    if (text[pos] == quote) {
      if (pos + 1 < text.size() && text[pos + 1] == quote) {
        value.push_back(quote);
        pos += 2;
        continue;
      }
      return pos + 1;
    }
    value.push_back(text[pos++]);
  }
  // A literal with no closing quote runs to the end of the text, which also ends the caller's
  // scan.
  return pos;
}

// Takes one optional sign, at most one point or comma, and at least one digit: "+1,5" passes,
// "1.2.3" and "-" do not.
bool is_number_text(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      digits = true;
    } else if ((s[i] == '.' || s[i] == ',') && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

}  // namespace

std::vector<Word> split_words(std::string_view text) {
  std::vector<Word> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (std::isspace(static_cast<unsigned char>(c)) || c == ';') {
      ++pos;
      continue;
    }
    // A comma is a separator when a blank or the end follows; the comma in "1,5" falls through to
    // the number rule.
    if (c == ',' && (pos + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[pos + 1])))) {
      ++pos;
      continue;
    }
    // Literals: 'x', "x", X'hex', N'x', Z'x'.
    const bool prefixed = (c == 'X' || c == 'x' || c == 'N' || c == 'n' || c == 'Z' || c == 'z') &&
                          pos + 1 < text.size() && (text[pos + 1] == '\'' || text[pos + 1] == '"');
    if (c == '\'' || c == '"' || prefixed) {
      Word word;
      word.kind = WordKind::LITERAL;
      const std::size_t start = pos;
      std::string raw;
      pos = read_quoted(text, prefixed ? pos + 1 : pos, raw);
      // The hex form alone is decoded; the N and Z forms keep their characters as they are.
      word.value = (prefixed && (c == 'X' || c == 'x')) ? decode_hex(raw) : raw;
      word.text = std::string(text.substr(start, pos - start));
      if (!words.empty() && words.back().is("ALL")) word.all = true;
      words.push_back(std::move(word));
      continue;
    }
    if (c == '(' || c == ')' || c == ':' || c == '&' || c == '=' || c == '/' || c == '*' || c == '<' || c == '>') {
      std::string op(1, c);
      // The two-character operators are matched here, otherwise "<=" would come out as "<" and
      // "=".
      if ((c == '*' && pos + 1 < text.size() && text[pos + 1] == '*') ||
          ((c == '<' || c == '>') && pos + 1 < text.size() && text[pos + 1] == '=') ||
          (c == '<' && pos + 1 < text.size() && text[pos + 1] == '>')) {
        op.push_back(text[pos + 1]);
      }
      pos += op.size();
      words.push_back(Word{WordKind::OPERATOR, op, op, {}});
      continue;
    }
    // A word, a number, or a sign standing alone.
    std::size_t end = pos;
    // '+' is not a word character, so the run would be empty without stepping over it first.
    if (c == '+' || c == '-') ++end;
    while (end < text.size() && (is_word_char(text[end]) || text[end] == '.' || text[end] == ',')) {
      // A period or comma belongs to a number only between digits.
      if (text[end] == '.' || text[end] == ',') {
        if (end + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[end + 1]))) break;
      }
      ++end;
    }
    if (end == pos) {
      // A character no rule takes (a stray period): kept as an operator of its own.
      words.push_back(Word{WordKind::OPERATOR, std::string(1, c), std::string(1, c), {}});
      // Nothing was consumed, so without this step the loop would stay on the same character for
      // good.
      ++pos;
      continue;
    }
    std::string piece(text.substr(pos, end - pos));
    pos = end;
    if (piece == "+" || piece == "-") {
      words.push_back(Word{WordKind::OPERATOR, piece, piece, {}});
      continue;
    }
    // No COBOL word starts with a sign: a sign glued to a name is a unary operator.
    if ((piece[0] == '+' || piece[0] == '-') && !is_number_text(piece)) {
      words.push_back(Word{WordKind::OPERATOR, piece.substr(0, 1), piece.substr(0, 1), {}});
      piece.erase(0, 1);
    }
    // A sign glued to a number right after an operand is the operator.
    if ((piece[0] == '+' || piece[0] == '-') && !words.empty() &&
        (words.back().kind != WordKind::OPERATOR || words.back().upper == ")")) {
      // A plain word does not count as an operand, since it may be a verb: "MOVE -1" keeps the
      // number -1, while "5 -1" becomes 5, - and 1.
      const bool after_operand =
          words.back().kind == WordKind::NUMBER || words.back().kind == WordKind::LITERAL || words.back().upper == ")";
      if (after_operand) {
        words.push_back(Word{WordKind::OPERATOR, piece.substr(0, 1), piece.substr(0, 1), {}});
        piece.erase(0, 1);
      }
    }
    Word word;
    word.kind = is_number_text(piece) ? WordKind::NUMBER : WordKind::WORD;
    // The kind and the upper-cased form are taken before the piece is moved away.
    word.upper = upper_of(piece);
    word.text = std::move(piece);
    words.push_back(std::move(word));
  }
  return words;
}

// Past the end this returns one shared empty word, so look-ahead needs no bounds check and the
// reference stays valid.
const Word& WordCursor::peek(std::size_t ahead) const {
  static const Word none{WordKind::OPERATOR, "", "", {}};
  return pos_ + ahead < words_.size() ? words_[pos_ + ahead] : none;
}

const Word& WordCursor::next() {
  const Word& word = peek();
  if (pos_ < words_.size()) ++pos_;
  return word;
}

bool WordCursor::accept(std::string_view upper_word) {
  if (!peek_is(upper_word)) return false;
  ++pos_;
  return true;
}

}  // namespace cobridge::runnable
