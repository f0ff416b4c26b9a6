/*
 * Finds the next complete COPY statement from a given position and returns its names, its
 * replacing pairs and the range it covers. The search loop looks for the word COPY and hands its
 * TextWordReader to a StatementReader, which consumes the rest through one word of look-ahead. Any
 * part that does not fit makes the read return nothing, and the search resumes at the word that
 * stopped it. Text-words are positions into the lines, so the lines must stay unchanged while
 * reading.
 */
#include "copy_statement.hpp"

#include <utility>

namespace cobridge {
namespace {

// Reads one statement after its COPY word, with one text-word of look-ahead.
// Each read either moves on or fails; on failure `failed_at` is where the search
// for the next COPY word resumes.
class StatementReader {
 public:
  // The reader is shared with the caller, and fetching the look-ahead already moves it past the
  // first word after COPY.
  StatementReader(TextWordReader& reader) : reader_(reader), lines_(reader.lines()) { peeked_ = reader_.next(); }

  std::optional<CopyStatement> read(TextPosition begin);
  TextPosition failed_at() const { return peeked_ ? TextPosition{peeked_->line, peeked_->begin} : reader_.position(); }

 private:
  const TextWord* peek() const { return peeked_ ? &*peeked_ : nullptr; }
  // Needs a word in peeked_; callers test with one of the peek functions first.
  TextWord take() {
    TextWord word = *peeked_;
    peeked_ = reader_.next();
    return word;
  }
  bool peek_is(std::string_view upper_name) const { return peek() && is_word(lines_, *peek(), upper_name); }
  bool peek_kind(TextWordKind kind) const { return peek() && peek()->kind == kind; }
  bool peek_period() const { return peek_kind(TextWordKind::SEPARATOR) && word_text(lines_, *peek()) == "."; }
  bool peek_text(std::string_view separator) const {
    return peek_kind(TextWordKind::SEPARATOR) && word_text(lines_, *peek()) == separator;
  }

  std::optional<std::string> name();
  std::optional<ReplacingOperand> operand();
  bool identifier(std::vector<TextWord>& words);
  ReplacingOperand make_operand(const std::vector<TextWord>& words) const;

  TextWordReader& reader_;
  const std::vector<std::string>& lines_;
  std::optional<TextWord> peeked_;
};

std::optional<std::string> StatementReader::name() {
  if (!peek_kind(TextWordKind::WORD) && !peek_kind(TextWordKind::LITERAL)) return std::nullopt;
  TextWord word = take();
  std::string value = literal_value(word_text(lines_, word));
  // An empty name fails the statement although its word is already taken, so the search resumes
  // after that word.
  if (value.empty()) return std::nullopt;
  return value;
}

// A word, its OF/IN qualifiers and any parenthesised subscripts or reference
// modifiers.
bool StatementReader::identifier(std::vector<TextWord>& words) {
  if (!peek_kind(TextWordKind::WORD)) return false;
  words.push_back(take());
  while (peek_is("OF") || peek_is("IN")) {
    words.push_back(take());
    if (!peek_kind(TextWordKind::WORD)) return false;
    words.push_back(take());
  }
  // Takes several groups in a row, such as a subscript followed by a reference modifier: TAB (I)
  // (2:3).
  while (peek_text("(")) {
    std::size_t depth = 0;
    do {
      // A period or a pseudo-text delimiter ends the attempt, so an unclosed parenthesis cannot
      // swallow the following source. The first word is known to be an opening parenthesis, so
      // depth is at least 1 whenever a closing one is counted: for (B(1)) it goes 1, 2, 1, 0.
      if (!peek() || peek_period() || peek_kind(TextWordKind::PSEUDO_TEXT_DELIMITER)) return false;
      if (peek_text("(")) ++depth;
      if (peek_text(")")) --depth;
      words.push_back(take());
    } while (depth > 0);
  }
  return true;
}

std::optional<ReplacingOperand> StatementReader::operand() {
  std::vector<TextWord> words;
  // Pseudo-text may be empty; the operand then has no keys and no pieces, which as the BY side
  // deletes the matched text.
  if (peek_kind(TextWordKind::PSEUDO_TEXT_DELIMITER)) {
    take();
    while (peek() && !peek_kind(TextWordKind::PSEUDO_TEXT_DELIMITER)) words.push_back(take());
    if (!peek()) return std::nullopt;  // pseudo-text that never closes
    take();
  } else if (peek_kind(TextWordKind::LITERAL)) {
    words.push_back(take());
  } else if (!identifier(words)) {
    return std::nullopt;
  }
  return make_operand(words);
}

// Builds keys for comparing, one per text-word, and pieces for inserting, one per source line.
// With A B on one line and C on the next, there are three keys but two pieces.
ReplacingOperand StatementReader::make_operand(const std::vector<TextWord>& words) const {
  ReplacingOperand operand;
  std::size_t line_start = 0;  // the operand's first text-word on the current line
  for (std::size_t i = 0; i < words.size(); ++i) {
    const TextWord& word = words[i];
    operand.keys.push_back(comparison_key(lines_, word));
    operand.kinds.push_back(word.kind);
    if (i == 0 || words[i - 1].line != word.line) line_start = i;
    if (i + 1 == words.size() || words[i + 1].line != word.line) {
      // The text between text-words of one line stays as written.
      const std::size_t begin = words[line_start].begin;
      operand.pieces.push_back(lines_[word.line].substr(begin, word.end - begin));
    }
  }
  return operand;
}

bool is_single_word(const ReplacingOperand& operand) {
  return operand.kinds.size() == 1 && operand.kinds.front() == TextWordKind::WORD;
}

bool well_formed(const ReplacingPair& pair) {
  // An empty operand has nothing to match, and apply_replacing relies on at least one key.
  if (pair.from.keys.empty()) return false;
  if (pair.mode == ReplacingMode::WHOLE) return true;
  // A partial word is replaced by a partial word or by nothing.
  return is_single_word(pair.from) && (pair.to.keys.empty() || is_single_word(pair.to));
}

std::optional<CopyStatement> StatementReader::read(TextPosition begin) {
  CopyStatement statement;
  statement.begin = begin;
  auto member = name();
  if (!member) return std::nullopt;
  statement.name = std::move(*member);
  if (peek_is("OF") || peek_is("IN")) {
    take();
    auto library = name();
    if (!library) return std::nullopt;
    statement.library = std::move(*library);
  }
  if (peek_is("SUPPRESS")) {
    take();
    if (peek_is("PRINTING")) take();
  }
  if (peek_is("REPLACING")) {
    take();
    do {
      ReplacingPair pair;
      if (peek_is("LEADING")) pair.mode = ReplacingMode::LEADING;
      if (peek_is("TRAILING")) pair.mode = ReplacingMode::TRAILING;
      if (pair.mode != ReplacingMode::WHOLE) take();
      auto from = operand();
      if (!from || !peek_is("BY")) return std::nullopt;
      take();
      auto to = operand();
      if (!to) return std::nullopt;
      pair.from = std::move(*from);
      pair.to = std::move(*to);
      if (!well_formed(pair)) return std::nullopt;
      // Pairs follow one another until the period. If the text ends first, the loop stops and the
      // period test below rejects the statement.
      statement.replacing.push_back(std::move(pair));
    } while (peek() && !peek_period());
  }
  if (!peek_period()) return std::nullopt;
  const TextWord period = take();
  // The end lies just past the period, so the range from begin to end includes it.
  statement.end = {period.line, period.end};
  return statement;
}

}  // namespace

std::optional<CopyStatement> find_copy_statement(const std::vector<std::string>& lines, TextPosition from) {
  TextWordReader reader(lines, from);
  while (auto word = reader.next()) {
    if (!is_word(lines, *word, "COPY")) continue;
    StatementReader statement_reader(reader);
    if (auto statement = statement_reader.read({word->line, word->begin})) return statement;
    // The look-ahead may already have consumed the next COPY. In COPY A COPY B. the first read
    // stops at the second COPY, and restarting there finds the statement for B.
    reader = TextWordReader(lines, statement_reader.failed_at());
  }
  return std::nullopt;
}

}  // namespace cobridge
