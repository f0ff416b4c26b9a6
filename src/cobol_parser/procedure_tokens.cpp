#include "procedure_tokens.hpp"

#include <algorithm>
#include <array>

#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

struct KeywordEntry {
  std::string_view text;
  Keyword keyword;
};

constexpr KeywordEntry KEYWORDS[] = {
    {"ACCEPT", Keyword::ACCEPT},
    {"ADD", Keyword::ADD},
    {"ALTER", Keyword::ALTER},
    {"AT", Keyword::AT},
    {"CALL", Keyword::CALL},
    {"CANCEL", Keyword::CANCEL},
    {"CLOSE", Keyword::CLOSE},
    {"COMMIT", Keyword::COMMIT},
    {"COMPUTE", Keyword::COMPUTE},
    {"CONTINUE", Keyword::CONTINUE},
    {"COPY", Keyword::COPY},
    {"DECLARATIVES", Keyword::DECLARATIVES},
    {"DELETE", Keyword::DELETE},
    {"DISPLAY", Keyword::DISPLAY},
    {"DIVIDE", Keyword::DIVIDE},
    {"ELSE", Keyword::ELSE},
    {"END", Keyword::END},
    {"END-ACCEPT", Keyword::END_ACCEPT},
    {"END-ADD", Keyword::END_ADD},
    {"END-CALL", Keyword::END_CALL},
    {"END-COMPUTE", Keyword::END_COMPUTE},
    {"END-DELETE", Keyword::END_DELETE},
    {"END-DISPLAY", Keyword::END_DISPLAY},
    {"END-DIVIDE", Keyword::END_DIVIDE},
    {"END-EVALUATE", Keyword::END_EVALUATE},
    {"END-IF", Keyword::END_IF},
    {"END-INVOKE", Keyword::END_INVOKE},
    {"END-JSON", Keyword::END_JSON},
    {"END-MULTIPLY", Keyword::END_MULTIPLY},
    {"END-OF-PAGE", Keyword::END_OF_PAGE},
    {"END-PERFORM", Keyword::END_PERFORM},
    {"END-READ", Keyword::END_READ},
    {"END-RETURN", Keyword::END_RETURN},
    {"END-REWRITE", Keyword::END_REWRITE},
    {"END-SEARCH", Keyword::END_SEARCH},
    {"END-START", Keyword::END_START},
    {"END-STRING", Keyword::END_STRING},
    {"END-SUBTRACT", Keyword::END_SUBTRACT},
    {"END-UNSTRING", Keyword::END_UNSTRING},
    {"END-WRITE", Keyword::END_WRITE},
    {"END-XML", Keyword::END_XML},
    {"ENTER", Keyword::ENTER},
    {"EOP", Keyword::EOP},
    {"ERROR", Keyword::ERROR},
    {"EVALUATE", Keyword::EVALUATE},
    {"EXCEPTION", Keyword::EXCEPTION},
    {"EXEC", Keyword::EXEC},
    {"EXIT", Keyword::EXIT},
    {"FOREVER", Keyword::FOREVER},
    {"FROM", Keyword::FROM},
    {"FUNCTION", Keyword::FUNCTION},
    {"GENERATE", Keyword::GENERATE},
    {"GO", Keyword::GO},
    {"GOBACK", Keyword::GOBACK},
    {"HIGH-VALUE", Keyword::HIGH_VALUE},
    {"HIGH-VALUES", Keyword::HIGH_VALUES},
    {"IF", Keyword::IF},
    {"INITIALIZE", Keyword::INITIALIZE},
    {"INITIATE", Keyword::INITIATE},
    {"INSPECT", Keyword::INSPECT},
    {"INVALID", Keyword::INVALID},
    {"INVOKE", Keyword::INVOKE},
    {"JSON", Keyword::JSON},
    {"KEY", Keyword::KEY},
    {"LOW-VALUE", Keyword::LOW_VALUE},
    {"LOW-VALUES", Keyword::LOW_VALUES},
    {"MERGE", Keyword::MERGE},
    {"MOVE", Keyword::MOVE},
    {"MULTIPLY", Keyword::MULTIPLY},
    {"NEXT", Keyword::NEXT},
    {"NOT", Keyword::NOT},
    {"ON", Keyword::ON},
    {"OPEN", Keyword::OPEN},
    {"OVERFLOW", Keyword::OVERFLOW},
    {"PERFORM", Keyword::PERFORM},
    {"READ", Keyword::READ},
    {"RELEASE", Keyword::RELEASE},
    {"RETURN", Keyword::RETURN},
    {"REWRITE", Keyword::REWRITE},
    {"ROLLBACK", Keyword::ROLLBACK},
    {"SEARCH", Keyword::SEARCH},
    {"SECTION", Keyword::SECTION},
    {"SENTENCE", Keyword::SENTENCE},
    {"SET", Keyword::SET},
    {"SIZE", Keyword::SIZE},
    {"SORT", Keyword::SORT},
    {"SPACE", Keyword::SPACE},
    {"SPACES", Keyword::SPACES},
    {"START", Keyword::START},
    {"STOP", Keyword::STOP},
    {"STRING", Keyword::STRING},
    {"SUBTRACT", Keyword::SUBTRACT},
    {"SUPPRESS", Keyword::SUPPRESS},
    {"TERMINATE", Keyword::TERMINATE},
    {"TEST", Keyword::TEST},
    {"THEN", Keyword::THEN},
    {"TIMES", Keyword::TIMES},
    {"UNSTRING", Keyword::UNSTRING},
    {"UNTIL", Keyword::UNTIL},
    {"USE", Keyword::USE},
    {"VARYING", Keyword::VARYING},
    {"WHEN", Keyword::WHEN},
    {"WITH", Keyword::WITH},
    {"WRITE", Keyword::WRITE},
    {"XML", Keyword::XML},
    {"ZERO", Keyword::ZERO},
    {"ZEROES", Keyword::ZEROES},
    {"ZEROS", Keyword::ZEROS},
};

constexpr std::size_t longest_keyword() {
  std::size_t longest = 0;
  for (const KeywordEntry& entry : KEYWORDS) longest = std::max(longest, entry.text.size());
  return longest;
}
constexpr std::size_t LONGEST_KEYWORD = longest_keyword();

// A word of up to 16 bytes packed into two integers, so that looking a word up
// costs a few integer comparisons.
struct PackedWord {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  constexpr auto operator<=>(const PackedWord&) const = default;
};
static_assert(LONGEST_KEYWORD <= 2 * sizeof(std::uint64_t));

constexpr void pack_byte(PackedWord& packed, std::size_t index, char c) {
  std::uint64_t& half = index < 8 ? packed.high : packed.low;
  half |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * (7 - index % 8));
}

struct PackedKeyword {
  PackedWord word;
  Keyword keyword;
};

constexpr std::array<PackedKeyword, std::size(KEYWORDS)> packed_keywords() {
  std::array<PackedKeyword, std::size(KEYWORDS)> packed{};
  for (std::size_t k = 0; k < packed.size(); ++k) {
    for (std::size_t i = 0; i < KEYWORDS[k].text.size(); ++i) pack_byte(packed[k].word, i, KEYWORDS[k].text[i]);
    packed[k].keyword = KEYWORDS[k].keyword;
  }
  std::sort(packed.begin(), packed.end(),
            [](const PackedKeyword& a, const PackedKeyword& b) { return a.word < b.word; });
  return packed;
}
constexpr std::array<PackedKeyword, std::size(KEYWORDS)> PACKED_KEYWORDS = packed_keywords();

Keyword look_up(const PackedWord& word) {
  const auto* found = std::lower_bound(PACKED_KEYWORDS.begin(), PACKED_KEYWORDS.end(), word,
                                       [](const PackedKeyword& k, const PackedWord& w) { return k.word < w; });
  return found != PACKED_KEYWORDS.end() && found->word == word ? found->keyword : Keyword::NONE;
}

// keyword_of for a word known to be ASCII.
Keyword keyword_of_ascii(std::string_view word) {
  if (word.empty() || word.size() > LONGEST_KEYWORD || !text::is_ascii_letter(word[0])) return Keyword::NONE;
  PackedWord packed;
  for (std::size_t i = 0; i < word.size(); ++i) pack_byte(packed, i, text::ascii_upper(word[i]));
  return look_up(packed);
}

// Words that may end the procedure division at the start of a line.
constexpr std::string_view DIVISION_OPENERS[] = {"IDENTIFICATION", "ID", "ENVIRONMENT", "DATA"};
constexpr std::string_view ENDED_UNITS[] = {"PROGRAM", "METHOD", "CLASS", "FACTORY", "OBJECT", "FUNCTION", "INTERFACE"};
constexpr std::string_view UNIT_HEADERS[] = {"PROGRAM-ID", "CLASS-ID", "METHOD-ID", "FUNCTION-ID"};

// Prefixes that a literal may carry: hexadecimal, national, null-terminated,
// DBCS, boolean and UTF-8 literals.
constexpr std::string_view LITERAL_PREFIXES[] = {"X", "N", "NX", "Z", "G", "B", "BX", "U"};

template <typename Range>
bool listed(const Range& words, std::string_view word) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

constexpr bool is_quote(char c) { return c == '\'' || c == '"'; }

// Length of the white-space character at `pos`, 0 when there is none.
std::size_t space_length(std::string_view s, std::size_t pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  if (b < 0x80) return text::is_ascii_space(static_cast<char>(b)) ? 1 : 0;
  std::size_t next = pos;
  return text::is_space(text::next_code_point(s, next)) ? next - pos : 0;
}

bool space_or_end(std::string_view s, std::size_t pos) { return pos >= s.size() || space_length(s, pos) != 0; }

// A period at `pos` separates when it and any periods right after it are
// followed by white space or the end of the line; 1.5 and A.B keep theirs.
std::size_t separator_period_end(std::string_view s, std::size_t pos) {
  std::size_t end = pos;
  while (end < s.size() && s[end] == '.') ++end;
  return space_or_end(s, end) ? end : std::string_view::npos;
}

constexpr bool is_operator_char(char c) {
  switch (c) {
    case '(':
    case ')':
    case '=':
    case '<':
    case '>':
    case '+':
    case '*':
    case '/':
    case ':':
    case '&': return true;
    default: return false;
  }
}

// What a byte does to the word it stands in: most bytes continue it.
enum class ByteClass : std::uint8_t { WORD, SPACE, ENDS_WORD, PERIOD, COMMA, NON_ASCII };

constexpr std::array<ByteClass, 256> byte_classes() {
  std::array<ByteClass, 256> classes{};
  for (unsigned b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (b >= 0x80) {
      classes[b] = ByteClass::NON_ASCII;
    } else if (text::is_ascii_space(c)) {
      classes[b] = ByteClass::SPACE;
    } else if (is_quote(c) || c == ';' || is_operator_char(c)) {
      classes[b] = ByteClass::ENDS_WORD;
    } else if (c == '.') {
      classes[b] = ByteClass::PERIOD;
    } else if (c == ',') {
      classes[b] = ByteClass::COMMA;
    } else {
      classes[b] = ByteClass::WORD;
    }
  }
  return classes;
}
constexpr std::array<ByteClass, 256> BYTE_CLASSES = byte_classes();

ByteClass class_of(char c) { return BYTE_CLASSES[static_cast<unsigned char>(c)]; }

bool is_digit_at(std::string_view s, std::size_t pos) { return pos < s.size() && text::is_ascii_digit(s[pos]); }

// A sign that begins a numeric literal: +1, -1.5, +.5.
bool is_signed_number(std::string_view s, std::size_t pos) {
  return is_digit_at(s, pos + 1) || (pos + 2 < s.size() && s[pos + 1] == '.' && is_digit_at(s, pos + 2));
}

struct WordEnd {
  std::size_t end;
  bool ascii;
};

// The end of the word that starts at `pos`, and whether it is all ASCII. A
// leading + belongs to a signed number.
WordEnd word_end(std::string_view s, std::size_t pos) {
  std::size_t end = s[pos] == '+' ? pos + 1 : pos;
  bool ascii = true;
  while (end < s.size()) {
    switch (class_of(s[end])) {
      case ByteClass::WORD: ++end; continue;
      case ByteClass::NON_ASCII:
        if (space_length(s, end) != 0) return {end, ascii};
        ascii = false;
        text::next_code_point(s, end);
        continue;
      case ByteClass::PERIOD: {
        // A run of periods is taken whole, so that a long run costs one look.
        std::size_t run = end;
        while (run < s.size() && s[run] == '.') ++run;
        if (space_or_end(s, run)) return {end, ascii};
        end = run;
        continue;
      }
      case ByteClass::COMMA:
        // A comma inside a number is a decimal comma; anywhere else it separates.
        if (end > pos && text::is_ascii_digit(s[end - 1]) && is_digit_at(s, end + 1)) {
          ++end;
          continue;
        }
        return {end, ascii};
      case ByteClass::SPACE:
      case ByteClass::ENDS_WORD: return {end, ascii};
    }
  }
  return {end, ascii};
}

// The end of the literal whose opening quote is at `pos`: after the matching
// quote (doubled quotes stand for one). A quote with a word character right
// after it opens the rest of a literal continued from the line before (the
// joined line reads 'ABC 'DEF'), so the literal goes on. An unclosed literal
// runs to the end of the line, less the periods that end the line: those
// still end the sentence.
std::size_t literal_end(std::string_view s, std::size_t pos) {
  const char quote = s[pos];
  std::size_t end = pos + 1;
  while (true) {
    end = s.find(quote, end);
    if (end == std::string_view::npos) {
      const std::string_view line = text::trim_right(s);
      const std::size_t kept = text::strip_trailing(line, '.').size();
      return kept < line.size() ? kept : s.size();
    }
    const char next = end + 1 < s.size() ? s[end + 1] : ' ';
    if (next == quote || text::is_ascii_word_char(next)) {
      end += 2;
      continue;
    }
    return end + 1;
  }
}

// The end of END-EXEC standing as a word in s[from..), or npos. Literals are
// not looked at: an apostrophe in embedded text must not hide the block's end.
std::size_t end_exec_end(std::string_view s, std::size_t from) {
  constexpr std::string_view kEndExec = "END-EXEC";
  const auto joins_word = [&s](std::size_t pos) {
    const char c = s[pos];
    return text::is_ascii_word_char(c) || c == '-' || static_cast<unsigned char>(c) >= 0x80;
  };
  for (std::size_t pos = from; pos + kEndExec.size() <= s.size(); ++pos) {
    if (!text::has_ascii_word_at(s, pos, kEndExec)) continue;
    const std::size_t end = pos + kEndExec.size();
    if ((pos == 0 || !joins_word(pos - 1)) && (end == s.size() || !joins_word(end))) return end;
  }
  return std::string_view::npos;
}

// The word that starts at or after `pos`, its trailing periods removed; `pos`
// moves past it.
std::string_view next_word(std::string_view s, std::size_t& pos) {
  pos = text::skip_space(s, pos);
  const std::size_t start = pos;
  while (pos < s.size()) {
    const ByteClass c = class_of(s[pos]);
    if (c == ByteClass::SPACE || (c == ByteClass::NON_ASCII && space_length(s, pos) != 0)) break;
    text::next_code_point(s, pos);
  }
  return text::strip_trailing(s.substr(start, pos - start), '.');
}

// True when `word` upper-cased is one of `upper_words`.
template <typename Range>
bool spells_one_of(std::string_view word, const Range& upper_words) {
  if (!text::is_ascii(word)) return listed(upper_words, std::string_view(text::to_upper(word)));
  return std::any_of(std::begin(upper_words), std::end(upper_words), [word](std::string_view upper) {
    return upper.size() == word.size() && text::has_ascii_word_at(word, 0, upper);
  });
}

// A header that begins another program, method or division, or a marker that
// ends this one, at `start`, the first character of the line that is not white space.
bool ends_procedure(std::string_view line, std::size_t start) {
  static constexpr std::string_view DIVISION[] = {"DIVISION"};
  static constexpr std::string_view END[] = {"END"};
  // Every such line begins with one of these letters; most lines stop here.
  switch (text::ascii_upper(line[start])) {
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'I':
    case 'M':
    case 'P': break;
    default:
      if (static_cast<unsigned char>(line[start]) < 0x80) return false;
  }
  std::size_t pos = start;
  const std::string_view first = next_word(line, pos);
  if (spells_one_of(first, UNIT_HEADERS)) return true;
  const bool opens_division = spells_one_of(first, DIVISION_OPENERS);
  const bool ends_unit = !opens_division && spells_one_of(first, END);
  if (!opens_division && !ends_unit) return false;
  const std::string_view second = next_word(line, pos);
  return opens_division ? spells_one_of(second, DIVISION) : spells_one_of(second, ENDED_UNITS);
}

class LineTokenizer {
 public:
  LineTokenizer(std::vector<Token>& tokens, bool& in_exec) : tokens_(tokens), in_exec_(in_exec) {}

  void tokenize(std::string_view line, std::uint32_t index) {
    line_ = line;
    index_ = index;
    std::size_t pos = 0;
    if (in_exec_) {
      pos = text::skip_space(line, 0);
      if (pos == line.size()) return;
      pos = exec_piece(pos, pos);
      if (in_exec_) return;
    }
    while (pos < line.size()) {
      if (class_of(line[pos]) == ByteClass::SPACE) {
        ++pos;
      } else if (const std::size_t blank = space_length(line, pos)) {
        pos += blank;
      } else {
        pos = token_at(pos);
      }
    }
  }

 private:
  void push(std::size_t from, std::size_t to, TokenKind kind, Keyword keyword = Keyword::NONE) {
    tokens_.push_back(Token{line_.substr(from, to - from), index_, kind, keyword});
  }

  // Cuts the token at `pos` (not white space) and returns the position after it.
  std::size_t token_at(std::size_t pos) {
    const char c = line_[pos];
    if (is_quote(c)) return literal_at(pos, pos);
    if (c == '.') {
      const std::size_t end = separator_period_end(line_, pos);
      if (end != std::string_view::npos) {
        push(pos, end, TokenKind::PERIOD);
        return end;
      }
    }
    if (c == ',' || c == ';') {
      push(pos, pos + 1, TokenKind::SEPARATOR);
      return pos + 1;
    }
    if (c == '*' && pos + 1 < line_.size() && line_[pos + 1] == '>') return line_.size();  // a comment
    if (c == '=' && pos + 1 < line_.size() && line_[pos + 1] == '=') return pseudo_text_at(pos);
    if (is_operator_char(c) && !(c == '+' && is_signed_number(line_, pos))) return operator_at(pos);
    return word_at(pos);
  }

  std::size_t word_at(std::size_t pos) {
    auto [end, ascii] = word_end(line_, pos);
    if (end == pos) text::next_code_point(line_, end);  // a lone character that fits nowhere else
    const std::string_view word = line_.substr(pos, end - pos);
    if (end < line_.size() && is_quote(line_[end]) && word.size() <= 2 &&
        listed(LITERAL_PREFIXES, std::string_view(text::to_upper(word)))) {
      return literal_at(pos, end);
    }
    const Keyword keyword = ascii ? keyword_of_ascii(word) : keyword_of(word);
    if (keyword == Keyword::EXEC) return exec_piece(pos, end);
    push(pos, end, TokenKind::WORD, keyword);
    return end;
  }

  std::size_t literal_at(std::size_t start, std::size_t quote) {
    const std::size_t end = literal_end(line_, quote);
    push(start, end, TokenKind::LITERAL);
    return end;
  }

  std::size_t pseudo_text_at(std::size_t pos) {
    const std::size_t close = line_.find("==", pos + 2);
    const std::size_t end = close == std::string_view::npos ? line_.size() : close + 2;
    push(pos, end, TokenKind::LITERAL);
    return end;
  }

  std::size_t operator_at(std::size_t pos) {
    static constexpr std::string_view PAIRS[] = {"**", ">=", "<=", "<>"};
    const std::string_view two = line_.substr(pos, 2);
    const std::size_t length = two.size() == 2 && listed(PAIRS, two) ? 2 : 1;
    push(pos, pos + length, TokenKind::OPERATOR);
    return pos + length;
  }

  // One line's piece of an EXEC block from `start`; END-EXEC is searched from
  // `from`. The block stays open when this line does not close it.
  std::size_t exec_piece(std::size_t start, std::size_t from) {
    const bool first = !in_exec_;
    const std::size_t end = end_exec_end(line_, from);
    in_exec_ = end == std::string_view::npos;
    const std::size_t piece_end = in_exec_ ? text::trim_right(line_).size() : end;
    push(start, piece_end, TokenKind::EXEC, first ? Keyword::EXEC : Keyword::NONE);
    return in_exec_ ? line_.size() : end;
  }

  std::vector<Token>& tokens_;
  bool& in_exec_;
  std::string_view line_;
  std::uint32_t index_ = 0;
};

}  // namespace

Keyword keyword_of_upper(std::string_view upper_word) {
  if (upper_word.empty() || upper_word.size() > LONGEST_KEYWORD) return Keyword::NONE;
  PackedWord packed;
  for (std::size_t i = 0; i < upper_word.size(); ++i) pack_byte(packed, i, upper_word[i]);
  return look_up(packed);
}

Keyword keyword_of(std::string_view word) {
  if (text::is_ascii(word)) return keyword_of_ascii(word);
  // Upper-casing can shorten a word (the long s takes two bytes, its S one),
  // never by more than half.
  if (word.size() > 2 * LONGEST_KEYWORD) return Keyword::NONE;
  return keyword_of_upper(text::to_upper(word));
}

std::string_view keyword_text(Keyword keyword) {
  for (const KeywordEntry& entry : KEYWORDS) {
    if (entry.keyword == keyword) return entry.text;
  }
  return {};
}

std::vector<Token> tokenize_procedure(const std::vector<std::string>& lines, std::size_t start) {
  std::vector<Token> tokens;
  if (start < lines.size()) tokens.reserve((lines.size() - start) * 6);
  bool in_exec = false;
  LineTokenizer tokenizer(tokens, in_exec);
  for (std::size_t i = start; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t start = text::skip_space(line, 0);
    if (start == line.size()) continue;
    if (ends_procedure(line, start)) break;
    tokenizer.tokenize(line, static_cast<std::uint32_t>(i));
  }
  return tokens;
}

}  // namespace cobridge
