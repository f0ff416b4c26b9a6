#include "statement_scopes.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "statement_classifier.hpp"
#include "support/ascii.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using PhraseSet = std::uint16_t;

constexpr PhraseSet phrase_bit(PhraseKind kind) { return static_cast<PhraseSet>(1u << static_cast<unsigned>(kind)); }

// A phrase and its NOT form, which follows it in PhraseKind.
constexpr PhraseSet with_negation(PhraseKind kind) {
  return phrase_bit(kind) | phrase_bit(static_cast<PhraseKind>(static_cast<unsigned>(kind) + 1));
}

constexpr PhraseSet AT_END_PAIR = with_negation(PhraseKind::AT_END);
constexpr PhraseSet INVALID_KEY_PAIR = with_negation(PhraseKind::INVALID_KEY);
constexpr PhraseSet SIZE_ERROR_PAIR = with_negation(PhraseKind::ON_SIZE_ERROR);
constexpr PhraseSet OVERFLOW_PAIR = with_negation(PhraseKind::ON_OVERFLOW);
constexpr PhraseSet EXCEPTION_PAIR = with_negation(PhraseKind::ON_EXCEPTION);
constexpr PhraseSet END_OF_PAGE_PAIR = with_negation(PhraseKind::AT_END_OF_PAGE);

// The statements that an END-verb terminator may close, and the conditional
// phrases each may carry. PERFORM is closed by END-PERFORM only in its in-line form.
struct VerbRule {
  Keyword verb;
  Keyword terminator;
  PhraseSet phrases;
};

constexpr VerbRule VERB_RULES[] = {
    {Keyword::ACCEPT, Keyword::END_ACCEPT, EXCEPTION_PAIR},
    {Keyword::ADD, Keyword::END_ADD, SIZE_ERROR_PAIR},
    {Keyword::CALL, Keyword::END_CALL, OVERFLOW_PAIR | EXCEPTION_PAIR},
    {Keyword::COMPUTE, Keyword::END_COMPUTE, SIZE_ERROR_PAIR},
    {Keyword::DELETE, Keyword::END_DELETE, INVALID_KEY_PAIR},
    {Keyword::DISPLAY, Keyword::END_DISPLAY, EXCEPTION_PAIR},
    {Keyword::DIVIDE, Keyword::END_DIVIDE, SIZE_ERROR_PAIR},
    {Keyword::EVALUATE, Keyword::END_EVALUATE, 0},
    {Keyword::IF, Keyword::END_IF, 0},
    {Keyword::INVOKE, Keyword::END_INVOKE, EXCEPTION_PAIR},
    {Keyword::JSON, Keyword::END_JSON, EXCEPTION_PAIR},
    {Keyword::MULTIPLY, Keyword::END_MULTIPLY, SIZE_ERROR_PAIR},
    {Keyword::PERFORM, Keyword::END_PERFORM, 0},
    {Keyword::READ, Keyword::END_READ, AT_END_PAIR | INVALID_KEY_PAIR},
    {Keyword::RETURN, Keyword::END_RETURN, AT_END_PAIR},
    {Keyword::REWRITE, Keyword::END_REWRITE, INVALID_KEY_PAIR},
    {Keyword::SEARCH, Keyword::END_SEARCH, phrase_bit(PhraseKind::AT_END)},
    {Keyword::START, Keyword::END_START, INVALID_KEY_PAIR},
    {Keyword::STRING, Keyword::END_STRING, OVERFLOW_PAIR},
    {Keyword::SUBTRACT, Keyword::END_SUBTRACT, SIZE_ERROR_PAIR},
    {Keyword::UNSTRING, Keyword::END_UNSTRING, OVERFLOW_PAIR},
    {Keyword::WRITE, Keyword::END_WRITE, INVALID_KEY_PAIR | END_OF_PAGE_PAIR},
    {Keyword::XML, Keyword::END_XML, EXCEPTION_PAIR},
};

const VerbRule* rule_of(Keyword verb) {
  for (const VerbRule& rule : VERB_RULES) {
    if (rule.verb == verb) return &rule;
  }
  return nullptr;
}

// Words right after PERFORM that make it in-line.
bool opens_inline_perform(Keyword k) {
  return k == Keyword::UNTIL || k == Keyword::VARYING || k == Keyword::WITH || k == Keyword::TEST ||
         k == Keyword::FOREVER || k == Keyword::END_PERFORM;
}

// The source text of a run of tokens: tokens of one line keep the spacing
// between them, tokens of different lines are joined with one blank.
class SourceText {
 public:
  static constexpr std::size_t kUsualLength = 80;

  void add(const Token& token) {
    const char* end = token.text.data() + token.text.size();
    if (end_ != nullptr && line_ == token.line) {
      text_.append(end_, end);
    } else {
      // Most statements fit their first line: one allocation holds them.
      if (text_.empty()) text_.reserve(kUsualLength);
      if (!text_.empty()) text_.push_back(' ');
      text_.append(token.text);
    }
    end_ = end;
    line_ = token.line;
  }
  std::string take() {
    end_ = nullptr;
    return std::move(text_);
  }

 private:
  std::string text_;
  const char* end_ = nullptr;
  std::uint32_t line_ = 0;
};

enum class Scope : std::uint8_t { PLAIN, IF, EVALUATE, SEARCH, LOOP };

// Where an open statement is: reading its own words, or inside one of its branches.
enum class Part : std::uint8_t { HEAD, BODY, ELSE, WHEN_VALUE, WHEN_BODY, PHRASE };

constexpr std::size_t TERMINATOR_COUNT =
    static_cast<std::size_t>(Keyword::END_XML) - static_cast<std::size_t>(Keyword::END_ACCEPT) + 1;

// One open statement. The statement already stands in its place in the tree:
// the list that holds it takes no other statement while it is open, so the
// pointer stays valid. Its own words are read while it is the innermost one,
// so the builder keeps them (and a WHEN's words) outside the frames.
struct Frame {
  Statement* stmt = nullptr;
  Keyword verb = Keyword::NONE;
  Keyword terminator = Keyword::NONE;
  Scope scope = Scope::PLAIN;
  Part part = Part::HEAD;
  PhraseKind phrase = PhraseKind::AT_END;
  PhraseSet open_phrases = 0;  // the phrases the statement may still take
  bool stray = false;          // an ELSE or WHEN that nothing open takes
  bool suppresses = false;     // XML or JSON GENERATE with a SUPPRESS phrase
  bool in_phrase = false;      // stands directly in a conditional phrase of the statement around it
};

// The open statements by what they may still take, each list innermost last,
// so that the statement that takes a terminator, ELSE, WHEN or phrase is
// found without a search of the open statements, however deep they nest.
// Frames enter and leave the lists in stack order.
class Takers {
 public:
  static std::size_t terminator(Keyword end) {
    return static_cast<std::size_t>(end) - static_cast<std::size_t>(Keyword::END_ACCEPT);
  }
  static constexpr std::size_t ELSE = TERMINATOR_COUNT;
  static constexpr std::size_t WHEN = TERMINATOR_COUNT + 1;
  static std::size_t phrase(unsigned kind) { return TERMINATOR_COUNT + 2 + kind; }
  // Statements that do not stand directly in another statement's phrase.
  static std::size_t phrase_outside_phrases(unsigned kind) { return phrase(kind) + PHRASE_KIND_COUNT; }

  std::optional<std::size_t> innermost(std::size_t list) const {
    if (lists_[list].empty()) return std::nullopt;
    return lists_[list].back();
  }
  void enter(std::size_t list, std::size_t frame) { lists_[list].push_back(static_cast<std::uint32_t>(frame)); }
  // `frame` is last on the list if it is on it at all.
  void leave(std::size_t list, std::size_t frame) {
    if (!lists_[list].empty() && lists_[list].back() == frame) lists_[list].pop_back();
  }

 private:
  std::array<std::vector<std::uint32_t>, TERMINATOR_COUNT + 2 + 2 * PHRASE_KIND_COUNT> lists_;
};

struct PhraseMatch {
  PhraseKind kind;
  std::size_t length;
};

// The literal target of a CALL statement, if any.
std::optional<std::string> call_target(std::string_view text) {
  static const Regex pattern(R"(CALL\s+['"](\S+)['"])", Regex::IGNORE_CASE);
  auto m = pattern.search(text);
  if (!m) return std::nullopt;
  return std::string(m->group(1));
}

// A procedure name upper-cased: an ASCII letter or digit, then ASCII letters,
// digits and hyphens.
std::optional<std::string> procedure_name(const Token& token) {
  if (token.kind != TokenKind::WORD || is_statement_verb(token.keyword) || is_scope_terminator(token.keyword) ||
      token.keyword == Keyword::ELSE || token.keyword == Keyword::WHEN) {
    return std::nullopt;
  }
  std::string name = text::to_upper(token.text);
  if (name.empty() || name[0] == '-') return std::nullopt;
  for (char c : name) {
    if (!(text::is_ascii_digit(c) || (c >= 'A' && c <= 'Z') || c == '-')) return std::nullopt;
  }
  return name;
}

bool is_number(const Token& token) {
  return token.kind == TokenKind::WORD && !token.text.empty() &&
         std::all_of(token.text.begin(), token.text.end(), text::is_ascii_digit);
}

class ProcedureBuilder {
 public:
  ProcedureBuilder(std::span<const Token> tokens, CobolProgram& program, std::span<const std::uint32_t> origins)
      : tokens_(tokens), program_(program), origins_(origins), paragraphs_(&program.paragraphs) {}

  void run() {
    while (pos_ < tokens_.size()) {
      if (take_header()) continue;
      const Token& token = tokens_[pos_];
      if (token.kind == TokenKind::PERIOD) {
        close_all();
        mark_sentence_end();
        sentence_start_ = true;
        ++pos_;
        continue;
      }
      if (token.kind == TokenKind::SEPARATOR) {
        ++pos_;
        continue;
      }
      sentence_start_ = false;
      if (stack_.empty()) ensure_paragraph();
      if (starts_statement(pos_)) {
        start_statement();
      } else if (is_scope_terminator(token.keyword)) {
        take_terminator();
      } else if (token.keyword == Keyword::ELSE) {
        take_else();
      } else if (!take_branch_word() && !take_phrase()) {
        take_ordinary();
      }
    }
    close_all();
  }

 private:
  Keyword keyword_at(std::size_t i) const { return i < tokens_.size() ? tokens_[i].keyword : Keyword::NONE; }
  // The source line of the token in hand (0 when unknown).
  std::uint32_t source_line() const {
    if (pos_ >= tokens_.size()) return 0;
    const std::uint32_t line = tokens_[pos_].line;
    return line < origins_.size() ? origins_[line] : 0;
  }
  bool starts_line(std::size_t i) const { return i == 0 || tokens_[i - 1].line != tokens_[i].line; }
  // True when the header that ends before token i ends its line.
  bool ends_line(std::size_t i) const { return i == tokens_.size() || tokens_[i].line != tokens_[i - 1].line; }

  // A verb starts a statement unless it belongs to the phrase before it:
  // FUNCTION names, PERFORM UNTIL EXIT, and the second word of a statement
  // that began with EXIT, XML or JSON (EXIT PERFORM, XML GENERATE).
  bool starts_statement(std::size_t i) const {
    const Token& token = tokens_[i];
    if (token.kind == TokenKind::EXEC) return token.keyword == Keyword::EXEC;
    if (token.kind != TokenKind::WORD) return false;
    if (token.keyword == Keyword::NEXT) return keyword_at(i + 1) == Keyword::SENTENCE;
    if (!is_statement_verb(token.keyword)) return false;
    if (i == 0 || tokens_[i - 1].kind != TokenKind::WORD) return true;
    switch (tokens_[i - 1].keyword) {
      case Keyword::FUNCTION:
      case Keyword::UNTIL: return false;
      case Keyword::EXIT:
      case Keyword::XML:
      case Keyword::JSON: return last_start_ != i - 1;
      default: return true;
    }
  }

  // ---- Headers -----------------------------------------------------------

  // Sections and END DECLARATIVES are told at the start of a sentence or of a
  // line; paragraphs only at the start of a sentence, since a name and a period
  // on a line of their own also end many a statement spread over lines.
  bool take_header() {
    const bool at_sentence = sentence_start_ && stack_.empty();
    if (!at_sentence && !starts_line(pos_)) return false;
    const Token& token = tokens_[pos_];
    if (token.kind != TokenKind::WORD) return false;
    if (token.keyword == Keyword::END && keyword_at(pos_ + 1) == Keyword::DECLARATIVES) {
      close_all();
      have_paragraph_ = false;
      program_.declarative_sections = program_.sections.size();
      // Statements written before the next section header belong to no
      // declarative section.
      paragraphs_ = &program_.paragraphs;
      const bool period = pos_ + 2 < tokens_.size() && tokens_[pos_ + 2].kind == TokenKind::PERIOD;
      return header_taken(period ? 3 : 2);
    }
    // DECLARATIVES opens the declarative sections: a header, not a paragraph.
    if (token.keyword == Keyword::DECLARATIVES && at_sentence && pos_ + 1 < tokens_.size() &&
        tokens_[pos_ + 1].kind == TokenKind::PERIOD) {
      return header_taken(2);
    }
    std::size_t length = section_header_length();
    const bool section = length != 0;
    if (!section) {
      if (!at_sentence) return false;
      length = paragraph_header_length();
      if (length == 0) return false;
    }
    std::optional<std::string> name = procedure_name(token);
    if (!name) return false;
    if (section) {
      close_all();
      program_.sections.push_back(Section{.name = std::move(*name), .source_line = source_line()});
      paragraphs_ = &program_.sections.back().paragraphs;
      have_paragraph_ = false;
    } else {
      paragraphs_->push_back(Paragraph{.name = std::move(*name), .source_line = source_line()});
      have_paragraph_ = true;
    }
    return header_taken(length);
  }

  bool header_taken(std::size_t length) {
    pos_ += length;
    sentence_start_ = true;
    return true;
  }

  // NAME SECTION [segment-number], then a period or the end of the line.
  std::size_t section_header_length() const {
    std::size_t i = pos_ + 1;
    if (keyword_at(i) != Keyword::SECTION) return 0;
    ++i;
    if (i < tokens_.size() && tokens_[i].line == tokens_[pos_].line && is_number(tokens_[i])) ++i;
    if (i < tokens_.size() && tokens_[i].kind == TokenKind::PERIOD) return i + 1 - pos_;
    return ends_line(i) ? i - pos_ : 0;
  }

  // NAME and a period; or NAME alone on its line before a statement or the end.
  std::size_t paragraph_header_length() const {
    const std::size_t next = pos_ + 1;
    if (next < tokens_.size() && tokens_[next].kind == TokenKind::PERIOD) return 2;
    return next == tokens_.size() || (ends_line(next) && starts_statement(next)) ? 1 : 0;
  }

  // NEXT SENTENCE goes on after the statement that a period ends.
  void mark_sentence_end() {
    if (paragraphs_->empty() || paragraphs_->back().statements.empty()) return;
    paragraphs_->back().statements.back().ends_sentence = true;
  }

  // Statements before the first paragraph: of a section, they are the section's
  // own (PERFORM names it), else the program's MAIN.
  void ensure_paragraph() {
    if (have_paragraph_) return;
    const bool in_section = !program_.sections.empty() && paragraphs_ == &program_.sections.back().paragraphs;
    paragraphs_->push_back(
        Paragraph{.name = in_section ? program_.sections.back().name : "MAIN", .source_line = source_line()});
    have_paragraph_ = true;
  }

  // ---- Statements --------------------------------------------------------

  void start_statement() {
    settle();
    const Token& token = tokens_[pos_];
    last_start_ = pos_;
    Frame& frame = push_frame();
    frame.verb = token.keyword;
    if (const VerbRule* rule = rule_of(token.keyword)) {
      frame.terminator = rule->terminator;
      frame.open_phrases = rule->phrases;
    }
    switch (token.keyword) {
      case Keyword::IF: frame.scope = Scope::IF; break;
      case Keyword::EVALUATE: frame.scope = Scope::EVALUATE; break;
      case Keyword::SEARCH: frame.scope = Scope::SEARCH; break;
      case Keyword::PERFORM:
        if (is_inline_perform()) {
          frame.scope = Scope::LOOP;
        } else {
          frame.terminator = Keyword::NONE;
        }
        break;
      default: break;
    }
    enter_takers();
    head_.add(token);
    ++pos_;
    if (token.keyword == Keyword::NEXT) head_.add(tokens_[pos_++]);  // SENTENCE
    while (token.kind == TokenKind::EXEC && pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::EXEC &&
           tokens_[pos_].keyword != Keyword::EXEC) {
      head_.add(tokens_[pos_++]);
    }
  }

  // PERFORM with no procedure name after it.
  bool is_inline_perform() const {
    const std::size_t next = pos_ + 1;
    if (next >= tokens_.size() || tokens_[next].kind == TokenKind::PERIOD) return false;
    if (tokens_[next].kind == TokenKind::WORD && opens_inline_perform(tokens_[next].keyword)) return true;
    return starts_statement(next) || keyword_at(next + 1) == Keyword::TIMES;
  }

  // Makes the innermost open statement ready to take a nested statement:
  // statements still reading their own words end there, IF, EVALUATE and
  // in-line PERFORM open their first branch, a WHEN its statements.
  void settle() {
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.part == Part::WHEN_VALUE) {
        move_to(top, Part::WHEN_BODY);
        return;
      }
      if (top.part != Part::HEAD) return;
      if (top.scope == Scope::IF || top.scope == Scope::EVALUATE || top.scope == Scope::LOOP) {
        move_to(top, Part::BODY);
        return;
      }
      finish_top();
    }
  }

  void take_terminator() {
    const Keyword terminator = tokens_[pos_++].keyword;
    if (const auto owner = takers_.innermost(Takers::terminator(terminator))) {
      finish_above(*owner);
      finish_top();
    }
  }

  // An ELSE belongs to the innermost IF that has not had one yet.
  void take_else() {
    const auto owner = takers_.innermost(Takers::ELSE);
    if (!owner) {
      start_stray();
      return;
    }
    finish_above(*owner);
    takers_.leave(Takers::ELSE, *owner);
    move_to(stack_.back(), Part::ELSE);
    ++pos_;
  }

  // WHEN, and THEN after an IF condition. False when the word is an ordinary
  // one here (WHEN inside the SUPPRESS phrase of XML and JSON GENERATE).
  bool take_branch_word() {
    const Keyword word = tokens_[pos_].keyword;
    if (word == Keyword::THEN) {
      if (stack_.empty() || stack_.back().scope != Scope::IF || stack_.back().part != Part::HEAD) return false;
      move_to(stack_.back(), Part::BODY);
      ++pos_;
      return true;
    }
    if (word != Keyword::WHEN) return false;
    if (!stack_.empty() && stack_.back().suppresses && stack_.back().part == Part::HEAD &&
        is_figurative_constant(keyword_at(pos_ + 1))) {
      return false;
    }
    const auto owner = takers_.innermost(Takers::WHEN);
    if (!owner) {
      start_stray();
      return true;
    }
    finish_above(*owner);
    Frame& frame = stack_.back();
    move_to(frame, Part::WHEN_VALUE);
    frame.stmt->when_blocks.emplace_back();
    ++pos_;
    return true;
  }

  // [NOT] [AT|ON] and the phrase's own words, at pos_.
  std::optional<PhraseMatch> match_phrase() const {
    std::size_t i = pos_;
    const bool negated = keyword_at(i) == Keyword::NOT;
    if (negated) ++i;
    const Keyword lead = keyword_at(i);
    const bool at = lead == Keyword::AT;
    const bool on = lead == Keyword::ON;
    if (at || on) ++i;
    PhraseKind kind;
    switch (keyword_at(i)) {
      case Keyword::END:
        if (on) return std::nullopt;
        kind = PhraseKind::AT_END;
        break;
      case Keyword::END_OF_PAGE:
      case Keyword::EOP:
        if (on) return std::nullopt;
        kind = PhraseKind::AT_END_OF_PAGE;
        break;
      case Keyword::INVALID:
        if (at || on) return std::nullopt;
        kind = PhraseKind::INVALID_KEY;
        if (keyword_at(i + 1) == Keyword::KEY) ++i;
        break;
      case Keyword::SIZE:
        if (at || keyword_at(i + 1) != Keyword::ERROR) return std::nullopt;
        kind = PhraseKind::ON_SIZE_ERROR;
        ++i;
        break;
      case Keyword::OVERFLOW:
        if (at) return std::nullopt;
        kind = PhraseKind::ON_OVERFLOW;
        break;
      case Keyword::EXCEPTION:
        if (at) return std::nullopt;
        kind = PhraseKind::ON_EXCEPTION;
        break;
      default: return std::nullopt;
    }
    // FROM EXCEPTION STATUS and the like name a source, not a phrase.
    if (!negated && !at && !on && pos_ > 0 && tokens_[pos_ - 1].keyword == Keyword::FROM) return std::nullopt;
    if (negated) kind = static_cast<PhraseKind>(static_cast<unsigned>(kind) + 1);
    return PhraseMatch{kind, i + 1 - pos_};
  }

  // A conditional phrase ends what was open inside the statement that takes
  // it: the innermost that may, except that one standing directly in another's
  // phrase yields to an outer one, since COBOL allows only imperative
  // statements there (CALL ... ON EXCEPTION DISPLAY ... NOT ON EXCEPTION is
  // CALL's NOT ON EXCEPTION).
  bool take_phrase() {
    const std::optional<PhraseMatch> match = match_phrase();
    if (!match) return false;
    const auto kind = static_cast<unsigned>(match->kind);
    std::optional<std::size_t> owner = takers_.innermost(Takers::phrase_outside_phrases(kind));
    if (!owner) owner = takers_.innermost(Takers::phrase(kind));
    if (!owner) {
      for (std::size_t n = 0; n < match->length; ++n) take_ordinary();
      return true;
    }
    finish_above(*owner);
    Frame& frame = stack_.back();
    move_to(frame, Part::PHRASE);
    leave_phrase_takers(frame, *owner, phrase_bit(match->kind));
    frame.open_phrases &= static_cast<PhraseSet>(~phrase_bit(match->kind));
    frame.phrase = match->kind;
    SourceText words;
    for (std::size_t n = 0; n < match->length; ++n) words.add(tokens_[pos_++]);
    if (!holds_in_branches(frame)) {
      frame.stmt->phrases.push_back(ConditionalPhrase{.kind = match->kind, .words = words.take()});
    }
    return true;
  }

  // READ keeps AT END statements in else_children and NOT AT END ones in children.
  static bool holds_in_branches(const Frame& frame) {
    return frame.verb == Keyword::READ &&
           (frame.phrase == PhraseKind::AT_END || frame.phrase == PhraseKind::NOT_AT_END);
  }

  // A word, literal or operator that is no verb, terminator or branch word:
  // the next word of the statement being read, or the start of a statement of
  // unknown kind where a statement was expected.
  void take_ordinary() {
    const Token& token = tokens_[pos_++];
    if (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.part == Part::HEAD) {
        head_.add(token);
        if (token.keyword == Keyword::SUPPRESS && (top.verb == Keyword::XML || top.verb == Keyword::JSON)) {
          top.suppresses = true;
        }
        return;
      }
      if (top.part == Part::WHEN_VALUE) {
        when_value_.add(token);
        return;
      }
    }
    push_frame();
    head_.add(token);
  }

  // An ELSE or WHEN that nothing open takes: kept as a statement of unknown
  // kind with the words that follow it.
  void start_stray() {
    settle();
    push_frame().stray = true;
    head_.add(tokens_[pos_++]);
  }

  // A new statement at the end of the innermost open branch, or of the paragraph.
  Frame& push_frame() {
    const bool in_phrase = !stack_.empty() && stack_.back().part == Part::PHRASE;
    std::vector<Statement>& list = stack_.empty() ? paragraphs_->back().statements : destination(stack_.back());
    Statement& stmt = list.emplace_back();
    stmt.source_line = source_line();
    return stack_.emplace_back(Frame{.stmt = &stmt, .in_phrase = in_phrase});
  }

  // Lists the innermost statement with what it may take.
  void enter_takers() {
    const std::size_t index = stack_.size() - 1;
    const Frame& frame = stack_.back();
    if (frame.terminator != Keyword::NONE) takers_.enter(Takers::terminator(frame.terminator), index);
    if (frame.scope == Scope::IF) takers_.enter(Takers::ELSE, index);
    if (frame.scope == Scope::EVALUATE || frame.scope == Scope::SEARCH) takers_.enter(Takers::WHEN, index);
    for (unsigned kind = 0; kind < PHRASE_KIND_COUNT; ++kind) {
      if (!(frame.open_phrases & phrase_bit(static_cast<PhraseKind>(kind)))) continue;
      takers_.enter(Takers::phrase(kind), index);
      if (!frame.in_phrase) takers_.enter(Takers::phrase_outside_phrases(kind), index);
    }
  }

  void leave_phrase_takers(const Frame& frame, std::size_t index, PhraseSet phrases) {
    for (unsigned kind = 0; kind < PHRASE_KIND_COUNT; ++kind) {
      if (!(frame.open_phrases & phrases & phrase_bit(static_cast<PhraseKind>(kind)))) continue;
      takers_.leave(Takers::phrase(kind), index);
      takers_.leave(Takers::phrase_outside_phrases(kind), index);
    }
  }

  // Takes the innermost statement off every list it is on.
  void leave_takers() {
    const std::size_t index = stack_.size() - 1;
    const Frame& frame = stack_.back();
    if (frame.terminator != Keyword::NONE) takers_.leave(Takers::terminator(frame.terminator), index);
    takers_.leave(Takers::ELSE, index);
    takers_.leave(Takers::WHEN, index);
    leave_phrase_takers(frame, index, frame.open_phrases);
  }

  // Moves the innermost statement to another part of itself. Its own words,
  // or a WHEN's, are complete once it leaves them.
  void move_to(Frame& frame, Part next) {
    if (frame.part == Part::HEAD) end_head(frame);
    if (frame.part == Part::WHEN_VALUE) {
      frame.stmt->when_blocks.back().condition = std::string(text::trim(when_value_.take()));
    }
    frame.part = next;
  }

  // Gives the statement its text, words and kind. What has no kind of its own
  // (a stray ELSE or WHEN) is kept as UNKNOWN.
  void end_head(Frame& frame) {
    Statement& stmt = *frame.stmt;
    set_statement_text(stmt, head_.take());
    const std::optional<StatementType> kind = frame.stray ? std::nullopt : statement_kind(stmt.tokens);
    stmt.type = kind.value_or(StatementType::UNKNOWN);
  }

  // ---- Closing -----------------------------------------------------------

  void finish_above(std::size_t index) {
    while (stack_.size() > index + 1) finish_top();
  }

  void close_all() {
    while (!stack_.empty()) finish_top();
  }

  void finish_top() {
    Frame& frame = stack_.back();
    move_to(frame, Part::BODY);
    frame.stmt->is_inline = frame.scope == Scope::LOOP;
    if (stack_.size() == 1) note_paragraph_statement(*frame.stmt);
    leave_takers();
    stack_.pop_back();
  }

  static std::vector<Statement>& destination(Frame& frame) {
    switch (frame.part) {
      case Part::ELSE: return frame.stmt->else_children;
      case Part::WHEN_BODY: return frame.stmt->when_blocks.back().statements;
      case Part::PHRASE:
        if (holds_in_branches(frame)) {
          return frame.phrase == PhraseKind::AT_END ? frame.stmt->else_children : frame.stmt->children;
        }
        return frame.stmt->phrases.back().statements;
      case Part::HEAD:
      case Part::BODY:
      case Part::WHEN_VALUE: break;
    }
    return frame.stmt->children;
  }

  // Flags and CALL targets count only statements that stand directly in a paragraph.
  void note_paragraph_statement(const Statement& stmt) {
    switch (stmt.type) {
      case StatementType::EXEC_SQL: program_.has_exec_sql = true; break;
      case StatementType::EXEC_CICS: program_.has_exec_cics = true; break;
      case StatementType::EXEC_DLI: program_.has_exec_dli = true; break;
      case StatementType::CALL:
        if (auto target = call_target(stmt.raw_text)) program_.called_programs.push_back(std::move(*target));
        break;
      default: break;
    }
  }

  std::span<const Token> tokens_;
  CobolProgram& program_;
  std::span<const std::uint32_t> origins_;
  std::vector<Paragraph>* paragraphs_;
  std::vector<Frame> stack_;
  Takers takers_;
  SourceText head_;        // the words of the innermost statement while it reads them
  SourceText when_value_;  // the words of the WHEN being read
  std::size_t pos_ = 0;
  std::size_t last_start_ = std::string_view::npos;  // the token that began the latest statement
  bool have_paragraph_ = false;
  bool sentence_start_ = true;
};

}  // namespace

void build_procedure(std::span<const Token> tokens, CobolProgram& program, std::span<const std::uint32_t> origins) {
  ProcedureBuilder(tokens, program, origins).run();
}

}  // namespace cobridge
