// PROCEDURE DIVISION: cuts the logical lines into statement segments, then walks
// them to build sections, paragraphs and classified statements. IF, EVALUATE and
// READ blocks end only at their explicit terminator; their parsers keep an
// explicit stack, since nesting depth follows the source and is unbounded.
#include <algorithm>
#include <array>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/naming.hpp"
#include "support/pattern.hpp"
#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr std::array<std::string_view, 3> PROCEDURE_STOP_PHRASES = {
    "IDENTIFICATION DIVISION", "ENVIRONMENT DIVISION", "DATA DIVISION"};

struct KeywordType {
  std::string_view word;
  StatementType type;
};

// First words that name their statement kind directly.
constexpr KeywordType KEYWORD_TYPES[] = {
    {"MOVE", StatementType::MOVE},         {"ADD", StatementType::ADD},
    {"SUBTRACT", StatementType::SUBTRACT}, {"MULTIPLY", StatementType::MULTIPLY},
    {"DIVIDE", StatementType::DIVIDE},     {"COMPUTE", StatementType::COMPUTE},
    {"IF", StatementType::IF},             {"EVALUATE", StatementType::EVALUATE},
    {"PERFORM", StatementType::PERFORM},   {"DISPLAY", StatementType::DISPLAY},
    {"ACCEPT", StatementType::ACCEPT},     {"READ", StatementType::READ},
    {"WRITE", StatementType::WRITE},       {"OPEN", StatementType::OPEN},
    {"CLOSE", StatementType::CLOSE},       {"CALL", StatementType::CALL},
    {"STRING", StatementType::STRING},     {"UNSTRING", StatementType::UNSTRING},
    {"INSPECT", StatementType::INSPECT},   {"INITIALIZE", StatementType::INITIALIZE},
    {"SET", StatementType::SET},           {"EXIT", StatementType::EXIT},
    {"CONTINUE", StatementType::CONTINUE}, {"GOBACK", StatementType::GOBACK},
};

struct SecondWordType {
  std::string_view first;
  std::string_view second;
  StatementType type;
};

// Kinds told by their first two words. EXEC with any other second word is
// EXEC OTHER; XML and JSON with any other second word fall through to UNKNOWN.
constexpr SecondWordType SECOND_WORD_TYPES[] = {
    {"EXEC", "SQL", StatementType::EXEC_SQL},          {"EXEC", "CICS", StatementType::EXEC_CICS},
    {"EXEC", "DLI", StatementType::EXEC_DLI},          {"XML", "GENERATE", StatementType::XML_GENERATE},
    {"XML", "PARSE", StatementType::XML_PARSE},        {"JSON", "GENERATE", StatementType::JSON_GENERATE},
    {"JSON", "PARSE", StatementType::JSON_PARSE},      {"STOP", "RUN", StatementType::STOP_RUN},
    {"GO", "TO", StatementType::GO_TO},
};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view no_trailing_periods(std::string_view s) { return text::strip_trailing(s, '.'); }

// First word, upper-cased, of the segment without its trailing periods.
std::string lead_word(std::string_view segment) { return _first_word(no_trailing_periods(text::trim(segment))); }

// ---- Header shapes -------------------------------------------------------
//
// Header names: an ASCII letter or digit, then ASCII letters, digits and hyphens,
// tested on upper-cased text, with white space and periods around them. Nearly
// every line is ASCII and fails at its second word, so the shapes are scanned by
// hand; where a non-ASCII character stands in a place of white space, the
// pattern decides, since only it knows which characters it takes for white space.

enum class Shape { kNo, kYes, kAskPattern };

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

using text::is_ascii_space;

// End of the header name that begins `upper`; 0 when none does.
std::size_t name_end(std::string_view upper) {
  if (upper.empty() || !is_name_start(upper[0])) return 0;
  std::size_t end = 1;
  while (end < upper.size() && (is_name_start(upper[end]) || upper[end] == '-')) ++end;
  return end;
}

// Skips ASCII white space; false when a non-ASCII character follows.
bool skip_ascii_space(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && is_ascii_space(s[pos])) ++pos;
  return pos == s.size() || static_cast<unsigned char>(s[pos]) < 0x80;
}

// NAME SECTION, with an optional period.
Shape section_header_shape(std::string_view upper) {
  constexpr std::string_view kSection = "SECTION";
  std::size_t pos = name_end(upper);
  if (pos == 0) return Shape::kNo;
  const std::size_t name = pos;
  if (!skip_ascii_space(upper, pos)) return Shape::kAskPattern;
  if (pos == name || !upper.substr(pos).starts_with(kSection)) return Shape::kNo;
  pos += kSection.size();
  if (!skip_ascii_space(upper, pos)) return Shape::kAskPattern;
  if (pos < upper.size() && upper[pos] == '.') ++pos;
  return pos == upper.size() ? Shape::kYes : Shape::kNo;
}

// NAME followed by a period.
Shape paragraph_line_shape(std::string_view upper) {
  std::size_t pos = name_end(upper);
  if (pos == 0) return Shape::kNo;
  if (!skip_ascii_space(upper, pos)) return Shape::kAskPattern;
  if (pos == upper.size() || upper[pos] != '.') return Shape::kNo;
  ++pos;
  if (!skip_ascii_space(upper, pos)) return Shape::kAskPattern;
  return pos == upper.size() ? Shape::kYes : Shape::kNo;
}

// NAME alone (the text has lost its trailing periods); the name goes to `name`.
Shape paragraph_name_shape(std::string_view upper, std::string_view& name) {
  std::size_t pos = name_end(upper);
  if (pos == 0) return Shape::kNo;
  name = upper.substr(0, pos);
  if (!skip_ascii_space(upper, pos)) return Shape::kAskPattern;
  return pos == upper.size() ? Shape::kYes : Shape::kNo;
}

bool decide(Shape shape, const Regex& pattern, std::string_view upper) {
  return shape == Shape::kAskPattern ? pattern.full_match(upper).has_value() : shape == Shape::kYes;
}

bool is_section_header(std::string_view upper) {
  static const Regex pattern(R"([A-Z0-9][A-Z0-9-]*\s+SECTION\s*\.?)");
  return decide(section_header_shape(upper), pattern, upper);
}

bool is_paragraph_line(std::string_view upper) {
  static const Regex pattern(R"([A-Z0-9][A-Z0-9-]*\s*\.\s*)");
  return decide(paragraph_line_shape(upper), pattern, upper);
}

// The paragraph name when the whole text is one.
std::optional<std::string_view> paragraph_header_name(std::string_view upper) {
  static const Regex pattern(R"(([A-Z0-9][A-Z0-9-]*)\s*)");
  std::string_view name;
  switch (paragraph_name_shape(upper, name)) {
    case Shape::kNo: return std::nullopt;
    case Shape::kYes: return name;
    case Shape::kAskPattern: break;
  }
  auto m = pattern.full_match(upper);
  if (!m) return std::nullopt;
  return m->group(1);
}

bool is_starting_word(std::string_view word) {
  return is_cobol_verb(word) || is_block_terminator(word) || word == "ELSE" || word == "WHEN" || word == "NOT";
}

bool is_starter(std::string_view trimmed) {
  if (is_starting_word(lead_word(trimmed))) return true;
  const std::string upper = text::to_upper(trimmed);
  return is_section_header(upper) || is_paragraph_line(upper);
}

// is_starter for an ASCII line, given trimmed and upper-cased: its words need
// no case mapping of their own, and white space is ASCII white space.
bool is_ascii_starter(std::string_view upper) {
  const std::string_view text = no_trailing_periods(upper);
  std::size_t end = 0;
  while (end < text.size() && !is_ascii_space(text[end])) ++end;
  if (is_starting_word(text.substr(0, end))) return true;
  return is_section_header(upper) || is_paragraph_line(upper);
}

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

// Appends the trimmed text as a segment unless it is blank, and clears it.
void emit(std::vector<std::string>& segments, std::string& pending) {
  const std::string_view trimmed = text::trim(pending);
  if (!trimmed.empty()) segments.emplace_back(trimmed);
  pending.clear();
}

// The literal target of a CALL statement, if any.
std::optional<std::string> call_target(std::string_view segment) {
  static const Regex pattern(R"(CALL\s+['"](\S+)['"])", Regex::IGNORE_CASE);
  auto m = pattern.search(segment);
  if (!m) return std::nullopt;
  return std::string(m->group(1));
}

// ---- Block parsing -------------------------------------------------------

enum class BlockKind { IF, EVALUATE, READ };

// One open block. The outermost block fills the caller's statement; inner ones
// own theirs until their terminator (or the end of the segments) closes them.
struct BlockFrame {
  BlockKind kind;
  Statement owned;
  bool else_on = false;          // IF: after ELSE
  bool at_end_on = false;        // READ: after AT END
  bool not_at_end_on = false;    // READ: after NOT AT END
  std::string when_text;         // EVALUATE: the pending WHEN text
  std::vector<Statement> when_statements;
};

BlockKind block_kind(StatementType type) {
  switch (type) {
    case StatementType::EVALUATE: return BlockKind::EVALUATE;
    case StatementType::READ: return BlockKind::READ;
    default: return BlockKind::IF;
  }
}

// A READ is a block only when it has an AT END phrase and no END-READ of its own.
bool is_read_block(const Statement& read) {
  const std::string upper = text::to_upper(read.raw_text);
  return !contains(upper, "END-READ") && contains(upper, "AT END");
}

// Which statements open a nested block inside a block of the given kind.
bool opens_block_inside(BlockKind outer, const Statement& stmt) {
  switch (outer) {
    case BlockKind::IF:
      return stmt.type == StatementType::IF || stmt.type == StatementType::EVALUATE ||
             (stmt.type == StatementType::READ && is_read_block(stmt));
    case BlockKind::EVALUATE:
      return stmt.type == StatementType::IF;
    case BlockKind::READ:
      return false;
  }
  return false;
}

void flush_when(BlockFrame& frame, Statement& stmt) {
  if (!frame.when_text.empty()) {
    stmt.when_blocks.push_back(WhenBlock{std::move(frame.when_text), std::move(frame.when_statements)});
  }
  frame.when_text.clear();
  frame.when_statements.clear();
}

void finish_frame(BlockFrame& frame, Statement& stmt) {
  if (frame.kind == BlockKind::EVALUATE) flush_when(frame, stmt);
}

// Where a finished statement goes inside the given block; null discards it. A
// READ keeps its NOT AT END statements as children and AT END ones as else_children.
std::vector<Statement>* destination(BlockFrame& frame, Statement& stmt) {
  switch (frame.kind) {
    case BlockKind::IF:
      return frame.else_on ? &stmt.else_children : &stmt.children;
    case BlockKind::EVALUATE:
      return &frame.when_statements;
    case BlockKind::READ:
      if (frame.not_at_end_on) return &stmt.children;
      if (frame.at_end_on) return &stmt.else_children;
      return nullptr;
  }
  return nullptr;
}

enum class Phrase { kNone, kTaken, kCloses };

// Handles a terminator, ELSE, WHEN or AT END phrase of the innermost block; any
// other segment is left to classification.
Phrase take_block_phrase(BlockFrame& frame, Statement& stmt, std::string_view segment) {
  const std::string word = lead_word(segment);
  switch (frame.kind) {
    case BlockKind::IF:
      if (word == "END-IF") return Phrase::kCloses;
      if (word != "ELSE") return Phrase::kNone;
      frame.else_on = true;
      return Phrase::kTaken;
    case BlockKind::EVALUATE: {
      if (word == "END-EVALUATE") return Phrase::kCloses;
      if (word != "WHEN") return Phrase::kNone;
      flush_when(frame, stmt);
      const std::string_view text = no_trailing_periods(text::trim(segment));
      frame.when_text = std::string(text::trim(text::char_slice(text, 5)));
      return Phrase::kTaken;
    }
    case BlockKind::READ: {
      if (word == "END-READ") return Phrase::kCloses;
      const std::string upper = text::to_upper(no_trailing_periods(segment));
      if (upper.starts_with("AT END")) {
        frame.at_end_on = true;
        frame.not_at_end_on = false;
        return Phrase::kTaken;
      }
      if (upper.starts_with("NOT AT END")) {
        frame.not_at_end_on = true;
        frame.at_end_on = false;
        return Phrase::kTaken;
      }
      return Phrase::kNone;
    }
  }
  return Phrase::kNone;
}

// Runs the block that begins at segments[index] into `root`, nested blocks
// included, and returns the index of the first segment after it. A block closes
// at its terminator or when the segments run out, which closes every open block.
std::size_t parse_block(const CobolParser& parser, const std::vector<std::string>& segments, std::size_t index,
                        Statement& root, BlockKind kind) {
  std::vector<BlockFrame> stack;
  stack.push_back(BlockFrame{.kind = kind});
  const auto stmt_of = [&](std::size_t depth) -> Statement& { return depth == 0 ? root : stack[depth].owned; };

  std::size_t i = index + 1;
  while (true) {
    BlockFrame& frame = stack.back();
    Statement& stmt = stmt_of(stack.size() - 1);
    if (i < segments.size()) {
      const std::string& segment = segments[i++];
      const Phrase phrase = take_block_phrase(frame, stmt, segment);
      if (phrase == Phrase::kTaken) continue;
      if (phrase == Phrase::kNone) {
        std::optional<Statement> inner = parser._classify_statement(segment);
        if (!inner) continue;
        if (opens_block_inside(frame.kind, *inner)) {
          const BlockKind inner_kind = block_kind(inner->type);
          stack.push_back(BlockFrame{.kind = inner_kind, .owned = std::move(*inner)});
        } else if (std::vector<Statement>* into = destination(frame, stmt)) {
          into->push_back(std::move(*inner));
        }
        continue;
      }
    }
    finish_frame(frame, stmt);
    if (stack.size() == 1) return i;
    Statement done = std::move(frame.owned);
    stack.pop_back();
    if (std::vector<Statement>* into = destination(stack.back(), stmt_of(stack.size() - 1))) {
      into->push_back(std::move(done));
    }
  }
}

}  // namespace

std::vector<std::string> CobolParser::_segment_procedure(const std::vector<std::string>& lines,
                                                         std::size_t start) const {
  std::vector<std::string> segments;
  std::string pending;
  std::string block;
  bool block_open = false;
  std::string upper;
  for (std::size_t i = start; i < lines.size(); ++i) {
    text::to_upper_into(lines[i], upper);
    // Every stop phrase names a division; most lines name none.
    if (contains(upper, "DIVISION") &&
        std::any_of(PROCEDURE_STOP_PHRASES.begin(), PROCEDURE_STOP_PHRASES.end(),
                    [&](std::string_view p) { return text::contains_phrase(upper, p); })) {
      break;
    }
    const std::string_view line = text::trim(lines[i]);
    const std::string_view upper_trimmed = text::trim(upper);
    if (upper_trimmed.starts_with("COPY ") || line.empty()) continue;
    if (block_open) {
      block.append(" ").append(line);
      if (contains(upper, "END-EXEC")) {
        emit(segments, block);
        block_open = false;
      }
      continue;
    }
    if (upper_trimmed.starts_with("EXEC ")) {
      emit(segments, pending);
      block.assign(line);
      if (contains(upper, "END-EXEC")) {
        emit(segments, block);
      } else {
        block_open = true;
      }
      continue;
    }
    if (text::is_ascii(line) ? is_ascii_starter(upper_trimmed) : is_starter(line)) {
      emit(segments, pending);
      pending.assign(line);
    } else {
      pending.append(" ").append(line);
    }
    if (line.ends_with('.')) emit(segments, pending);
  }
  emit(segments, pending);
  if (block_open) emit(segments, block);
  return segments;
}

std::optional<Statement> CobolParser::_classify_statement(std::string_view segment) const {
  const std::string_view text = no_trailing_periods(text::trim(segment));
  if (text.empty()) return std::nullopt;
  std::vector<std::string> tokens = statement_tokens(text);
  UpperWord first_word(tokens[0]);
  UpperWord second_word(tokens.size() > 1 ? std::string_view(tokens[1]) : std::string_view());
  const std::string_view first = first_word.view();
  const std::string_view second = second_word.view();

  StatementType type = StatementType::UNKNOWN;
  bool decided = false;
  if (first == "EXEC") {
    type = StatementType::EXEC_OTHER;
    decided = true;
  }
  for (const SecondWordType& rule : SECOND_WORD_TYPES) {
    if (first == rule.first && second == rule.second) {
      type = rule.type;
      decided = true;
      break;
    }
  }
  if (!decided) {
    if (first == "INVOKE") {
      type = StatementType::INVOKE;
    } else if (first == "ENTER") {
      type = StatementType::ENTER;
    } else if (is_block_terminator(first) || first == "ELSE" || first == "WHEN") {
      return std::nullopt;
    } else {
      for (const KeywordType& rule : KEYWORD_TYPES) {
        if (first == rule.word) {
          type = rule.type;
          break;
        }
      }
    }
  }
  Statement stmt(type, std::string(text));
  stmt.tokens = std::move(tokens);
  return stmt;
}

std::size_t CobolParser::_parse_if_block(const std::vector<std::string>& segments, std::size_t index,
                                         Statement& stmt) const {
  return parse_block(*this, segments, index, stmt, BlockKind::IF);
}

std::size_t CobolParser::_parse_evaluate_block(const std::vector<std::string>& segments, std::size_t index,
                                               Statement& stmt) const {
  return parse_block(*this, segments, index, stmt, BlockKind::EVALUATE);
}

std::size_t CobolParser::_parse_read_block(const std::vector<std::string>& segments, std::size_t index,
                                           Statement& stmt) const {
  if (!is_read_block(stmt)) return index + 1;
  return parse_block(*this, segments, index, stmt, BlockKind::READ);
}

void CobolParser::_parse_procedure_division(const std::vector<std::string>& lines, std::size_t start,
                                            CobolProgram& program) {
  const std::vector<std::string> segments = _segment_procedure(lines, start);
  std::vector<Paragraph>* paragraphs = &program.paragraphs;
  bool have_paragraph = false;

  std::size_t i = 0;
  std::string upper;
  while (i < segments.size()) {
    const std::string& segment = segments[i];
    text::to_upper_into(no_trailing_periods(segment), upper);
    if (is_section_header(upper)) {
      program.sections.push_back(Section{.name = std::string(text::split_ws(upper).front())});
      paragraphs = &program.sections.back().paragraphs;
      have_paragraph = false;
      ++i;
      continue;
    }
    if (auto name = paragraph_header_name(upper); name && !_is_verb_start(upper)) {
      paragraphs->push_back(Paragraph{.name = std::string(*name)});
      have_paragraph = true;
      ++i;
      continue;
    }
    if (!have_paragraph) {
      paragraphs->push_back(Paragraph{.name = "MAIN"});
      have_paragraph = true;
    }
    std::optional<Statement> stmt = _classify_statement(segment);
    if (!stmt) {
      ++i;
      continue;
    }
    switch (stmt->type) {
      case StatementType::EXEC_SQL: program.has_exec_sql = true; break;
      case StatementType::EXEC_CICS: program.has_exec_cics = true; break;
      case StatementType::EXEC_DLI: program.has_exec_dli = true; break;
      case StatementType::CALL:
        if (auto target = call_target(segment)) program.called_programs.push_back(std::move(*target));
        break;
      default: break;
    }
    switch (stmt->type) {
      case StatementType::IF: i = _parse_if_block(segments, i, *stmt); break;
      case StatementType::EVALUATE: i = _parse_evaluate_block(segments, i, *stmt); break;
      case StatementType::READ: i = _parse_read_block(segments, i, *stmt); break;
      default: ++i; break;
    }
    paragraphs->back().statements.push_back(std::move(*stmt));
  }
}

}  // namespace cobridge
