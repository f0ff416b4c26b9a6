#include "statement_classifier.hpp"

#include <array>
#include <string>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

struct KeywordType {
  std::string_view word;
  StatementType type;
};

// First words that name their statement kind directly.
constexpr KeywordType KEYWORD_TYPES[] = {
    {"MOVE", StatementType::MOVE},
    {"ADD", StatementType::ADD},
    {"SUBTRACT", StatementType::SUBTRACT},
    {"MULTIPLY", StatementType::MULTIPLY},
    {"DIVIDE", StatementType::DIVIDE},
    {"COMPUTE", StatementType::COMPUTE},
    {"IF", StatementType::IF},
    {"EVALUATE", StatementType::EVALUATE},
    {"PERFORM", StatementType::PERFORM},
    {"DISPLAY", StatementType::DISPLAY},
    {"ACCEPT", StatementType::ACCEPT},
    {"READ", StatementType::READ},
    {"WRITE", StatementType::WRITE},
    {"OPEN", StatementType::OPEN},
    {"CLOSE", StatementType::CLOSE},
    {"CALL", StatementType::CALL},
    {"STRING", StatementType::STRING},
    {"UNSTRING", StatementType::UNSTRING},
    {"INSPECT", StatementType::INSPECT},
    {"INITIALIZE", StatementType::INITIALIZE},
    {"SET", StatementType::SET},
    {"EXIT", StatementType::EXIT},
    {"CONTINUE", StatementType::CONTINUE},
    {"GOBACK", StatementType::GOBACK},
};

struct SecondWordType {
  std::string_view first;
  std::string_view second;
  StatementType type;
};

// Kinds told by their first two words. EXEC with any other second word is
// EXEC OTHER; XML and JSON with any other second word fall through to UNKNOWN.
constexpr SecondWordType SECOND_WORD_TYPES[] = {
    {"EXEC", "SQL", StatementType::EXEC_SQL},     {"EXEC", "CICS", StatementType::EXEC_CICS},
    {"EXEC", "DLI", StatementType::EXEC_DLI},     {"XML", "GENERATE", StatementType::XML_GENERATE},
    {"XML", "PARSE", StatementType::XML_PARSE},   {"JSON", "GENERATE", StatementType::JSON_GENERATE},
    {"JSON", "PARSE", StatementType::JSON_PARSE}, {"STOP", "RUN", StatementType::STOP_RUN},
    {"GO", "TO", StatementType::GO_TO},
};

std::string_view no_trailing_periods(std::string_view s) { return text::strip_trailing(s, '.'); }

using text::is_ascii_space;

// text::for_each_word with ASCII bytes told apart inline; other characters are
// decoded and tested as there.
template <typename OnWord>
void for_each_statement_word(std::string_view s, OnWord&& on_word) {
  // Length of the white-space character at `pos`, 0 when there is none.
  const auto space_length = [&s](std::size_t pos) -> std::size_t {
    const auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) return is_ascii_space(static_cast<char>(b)) ? 1 : 0;
    std::size_t next = pos;
    return text::is_space(text::next_code_point(s, next)) ? next - pos : 0;
  };
  const std::size_t size = s.size();
  std::size_t pos = 0;
  while (pos < size) {
    if (const std::size_t blank = space_length(pos)) {
      pos += blank;
      continue;
    }
    const std::size_t start = pos;
    while (pos < size) {
      const auto b = static_cast<unsigned char>(s[pos]);
      if (b < 0x80) {
        if (is_ascii_space(static_cast<char>(b))) break;
        ++pos;
        continue;
      }
      if (space_length(pos) != 0) break;
      text::next_code_point(s, pos);
    }
    on_word(s.substr(start, pos - start));
  }
}

// The words of a statement, in a list built at its final size: the words are
// found first, most statements having few enough to be noted on the stack.
std::vector<std::string> statement_tokens(std::string_view text) {
  constexpr std::size_t kNoted = 32;
  std::array<std::string_view, kNoted> noted;
  std::vector<std::string_view> more;
  std::size_t count = 0;
  for_each_statement_word(text, [&](std::string_view word) {
    if (count < kNoted) {
      noted[count] = word;
    } else {
      more.push_back(word);
    }
    ++count;
  });
  std::vector<std::string> tokens;
  tokens.reserve(count);
  for (std::size_t i = 0; i < count && i < kNoted; ++i) tokens.emplace_back(noted[i]);
  for (std::string_view word : more) tokens.emplace_back(word);
  return tokens;
}

// A word upper-cased for comparison with the keyword tables. Short ASCII words
// are mapped on the stack; an ASCII word longer than any keyword stays as it is,
// since it equals none either way; other words take the full case mapping, which
// can turn a character into ASCII letters (the long s into S).
class UpperWord {
 public:
  explicit UpperWord(std::string_view word) {
    if (!text::is_ascii(word)) {
      mapped_ = text::to_upper(word);
      view_ = mapped_;
    } else if (word.size() > kShort) {
      view_ = word;
    } else {
      for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        short_[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      }
      view_ = std::string_view(short_.data(), word.size());
    }
  }
  UpperWord(const UpperWord&) = delete;
  UpperWord& operator=(const UpperWord&) = delete;

  std::string_view view() const { return view_; }

 private:
  static constexpr std::size_t kShort = 16;  // the longest keyword has 12 characters
  std::array<char, kShort> short_{};
  std::string mapped_;
  std::string_view view_;
};

}  // namespace

void set_statement_text(Statement& stmt, std::string text) {
  // Text cut from tokens has nothing to trim; a byte that is ASCII and not
  // white space at either end shows that at once.
  const auto plain_end = [](char c) { return static_cast<unsigned char>(c) < 0x80 && !is_ascii_space(c); };
  const bool trimmed = !text.empty() && plain_end(text.front()) && plain_end(text.back());
  const std::string_view kept = no_trailing_periods(trimmed ? std::string_view(text) : text::trim(text));
  if (kept.size() != text.size()) {
    const std::size_t start = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(start + kept.size());
    text.erase(0, start);
  }
  stmt.tokens = statement_tokens(text);
  stmt.raw_text = std::move(text);
}

std::optional<StatementType> statement_kind(const std::vector<std::string>& tokens) {
  if (tokens.empty()) return std::nullopt;
  UpperWord first_word(tokens[0]);
  UpperWord second_word(tokens.size() > 1 ? std::string_view(tokens[1]) : std::string_view());
  const std::string_view first = first_word.view();
  const std::string_view second = second_word.view();

  for (const SecondWordType& rule : SECOND_WORD_TYPES) {
    if (first == rule.first && second == rule.second) return rule.type;
  }
  if (first == "EXEC") return StatementType::EXEC_OTHER;
  if (first == "INVOKE") return StatementType::INVOKE;
  if (first == "ENTER") return StatementType::ENTER;
  if (is_block_terminator(first) || first == "ELSE" || first == "WHEN") return std::nullopt;
  for (const KeywordType& rule : KEYWORD_TYPES) {
    if (first == rule.word) return rule.type;
  }
  return StatementType::UNKNOWN;
}

std::optional<Statement> classify_statement(std::string_view segment) {
  Statement stmt;
  set_statement_text(stmt, std::string(segment));
  const std::optional<StatementType> kind = statement_kind(stmt.tokens);
  if (!kind) return std::nullopt;
  stmt.type = *kind;
  return stmt;
}

}  // namespace cobridge
