#include "java_generator/statement_patterns.hpp"

#include <stdexcept>

#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using Step = StatementPattern::Step;
using Kind = Step::Kind;

bool is_capture(std::string_view token) { return token == "{run}" || token == "{short}" || token == "{rest}"; }
bool takes_any_text(std::string_view token) { return token == "{short}" || token == "{rest}"; }

// A literal word, with every character that is not a letter or digit escaped.
void append_escaped(std::string& out, std::string_view word) {
  for (char c : word) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       (static_cast<unsigned char>(c) >= 0x80);
    if (!plain) out += '\\';
    out += c;
  }
}

// "BY|INTO" as the words BY and INTO; a token without a bar is one word.
Step word_step(Kind kind, std::string_view token) {
  Step step;
  step.kind = kind;
  step.choice = token.find('|') != std::string_view::npos;
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = token.find('|', from);
    step.words.emplace_back(token.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
    if (bar == std::string_view::npos) return step;
    from = bar + 1;
  }
}

// The words of a step, escaped; captured when the token offered a choice.
void append_keyword(std::string& out, const Step& step) {
  if (step.choice) out += '(';
  for (std::size_t i = 0; i < step.words.size(); ++i) {
    if (i > 0) out += '|';
    append_escaped(out, step.words[i]);
  }
  if (step.choice) out += ')';
}

std::vector<Step> steps_of(std::string_view shape) {
  const std::vector<std::string_view> tokens = text::split_ws(shape);
  auto at = [&](std::size_t i) -> std::string_view { return i < tokens.size() ? tokens[i] : std::string_view{}; };
  std::vector<Step> steps;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view t = tokens[i];
    Step step;
    if (t == "_") {
      // Before a shortest text or the rest one blank is enough: the piece is
      // trimmed, and its own leading white space absorbs the others.
      step.kind = takes_any_text(at(i + 1)) ? Kind::kBlank : Kind::kBlanks;
    } else if (t == "~") {
      step.kind = Kind::kOptionalBlanks;
    } else if (t == "{run}") {
      // Possessive when white space must follow; otherwise the run gives back
      // characters so that a following sign can touch it (X=A+B).
      step.kind = Kind::kRun;
      step.possessive = at(i + 1) == "_" || at(i + 1).empty();
    } else if (t == "{rest}") {
      step.kind = Kind::kRest;
    } else if (t == "{short}") {
      if (at(i + 1) != "_" || at(i + 2).empty() || at(i + 2) == "_" || at(i + 2) == "~" || is_capture(at(i + 2))) {
        throw std::logic_error("a shortest text must be followed by white space and a keyword: " + std::string(shape));
      }
      // The shortest text, the white space and its keyword, and the white space
      // after the keyword, taken as one atomic step at the first occurrence.
      step = word_step(Kind::kShort, at(i + 2));
      i += 2;
      if (at(i + 1) == "_") {
        step.blank_after = true;
        ++i;
        if (!at(i + 1).empty() && !takes_any_text(at(i + 1))) {
          steps.push_back(std::move(step));
          step = Step{};
          step.kind = Kind::kOptionalBlanks;
        }
      }
    } else {
      step = word_step(Kind::kWord, t);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::size_t capture_count(const std::vector<Step>& steps) {
  std::size_t count = 0;
  for (const Step& s : steps) {
    if (s.kind == Kind::kRun || s.kind == Kind::kRest || s.kind == Kind::kShort) ++count;
    if ((s.kind == Kind::kWord || s.kind == Kind::kShort) && s.choice) ++count;
  }
  return count;
}

std::string regex_of(const std::vector<Step>& steps, StatementPattern::Scope scope) {
  std::string out;
  // In a search anywhere, a leading run starts where white space (or the text)
  // ends, or where the previous replacement ended: the leftmost match is the
  // same, and no run is rescanned from its middle.
  if (scope == StatementPattern::Scope::kAnywhere && !steps.empty() && steps.front().kind == Kind::kRun) {
    out += "(?:(?<!\\S)|\\G)";
  }
  for (const Step& step : steps) {
    switch (step.kind) {
      case Kind::kBlank:
        out += "\\s";
        break;
      case Kind::kBlanks:
        out += "\\s++";
        break;
      case Kind::kOptionalBlanks:
        out += "\\s*+";
        break;
      case Kind::kWord:
        append_keyword(out, step);
        break;
      case Kind::kRun:
        out += step.possessive ? "(\\S++)" : "(\\S+)";
        break;
      case Kind::kRest:
        out += "(.*)";
        break;
      case Kind::kShort:
        out += "(?>(.*?)\\s";
        append_keyword(out, step);
        out += step.blank_after ? "\\s)" : ")";
        break;
    }
  }
  return out;
}

// White space as the expression's \s sees it in ASCII text.
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` (ASCII) at `pos` in ASCII text, in any case.
bool word_at(std::string_view text, std::size_t pos, std::string_view word) {
  if (text.size() - pos < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (lower(text[pos + i]) != lower(word[i])) return false;
  }
  return true;
}

// ASCII text without the white space at either end, as text::trim gives it.
std::string_view trim_ascii(std::string_view s) {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && is_blank(s[begin])) ++begin;
  while (end > begin && is_blank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// The steps walked over ASCII text in the order the expression tries them:
// possessive pieces and the atomic shortest text never give back, a plain run
// and the rest give back one character at a time, and a choice of words tries
// them in order. Only those three recurse; the other steps advance in a loop.
// Each step records its captures before the later ones run, so the captures of
// the path that succeeds are the ones left.
class StepWalk {
 public:
  StepWalk(const std::vector<Step>& steps, std::string_view text) : steps_(steps), text_(text) {}

  std::optional<PatternMatch> run() {
    if (!from(0, 0, 0)) return std::nullopt;
    PatternMatch m;
    for (std::size_t i = 0; i < count_; ++i) m.push_back(trim_ascii(captures_[i]));
    return m;
  }

 private:
  std::size_t blanks_from(std::size_t pos) const {
    while (pos < text_.size() && is_blank(text_[pos])) ++pos;
    return pos;
  }

  void capture(std::size_t slot, std::size_t begin, std::size_t end) {
    captures_[slot] = text_.substr(begin, end - begin);
    if (slot + 1 > count_) count_ = slot + 1;
  }

  // Matches steps [index, end) at `pos`; `slot` is the next capture's number.
  bool from(std::size_t index, std::size_t pos, std::size_t slot) {
    const std::size_t size = text_.size();
    for (; index < steps_.size(); ++index) {
      const Step& step = steps_[index];
      switch (step.kind) {
        case Kind::kBlank:
          if (pos >= size || !is_blank(text_[pos])) return false;
          ++pos;
          break;
        case Kind::kBlanks: {
          const std::size_t end = blanks_from(pos);
          if (end == pos) return false;
          pos = end;
          break;
        }
        case Kind::kOptionalBlanks:
          pos = blanks_from(pos);
          break;
        case Kind::kWord:
          if (!step.choice) {
            if (!word_at(text_, pos, step.words.front())) return false;
            pos += step.words.front().size();
            break;
          }
          for (const std::string& word : step.words) {
            if (!word_at(text_, pos, word)) continue;
            capture(slot, pos, pos + word.size());
            if (from(index + 1, pos + word.size(), slot + 1)) return true;
          }
          return false;
        case Kind::kRun: {
          std::size_t end = pos;
          while (end < size && !is_blank(text_[end])) ++end;
          if (end == pos) return false;
          if (step.possessive) {
            capture(slot++, pos, end);
            pos = end;
            break;
          }
          for (; end > pos; --end) {
            capture(slot, pos, end);
            if (from(index + 1, end, slot + 1)) return true;
          }
          return false;
        }
        case Kind::kRest:
          for (std::size_t end = size + 1; end-- > pos;) {
            capture(slot, pos, end);
            if (index + 1 == steps_.size() || from(index + 1, end, slot + 1)) return true;
          }
          return false;
        case Kind::kShort:
          if (!shortest(step, pos, slot)) return false;
          break;
      }
    }
    return true;
  }

  // The first white-space character that a listed word and, when asked for, one
  // more white-space character follow; never a later one. Advances `pos` past
  // them and `slot` past the captures.
  bool shortest(const Step& step, std::size_t& pos, std::size_t& slot) {
    const std::size_t size = text_.size();
    for (std::size_t at = pos; at < size; ++at) {
      if (!is_blank(text_[at])) continue;
      for (const std::string& word : step.words) {
        std::size_t end = at + 1;
        if (!word_at(text_, end, word)) continue;
        end += word.size();
        if (step.blank_after) {
          if (end >= size || !is_blank(text_[end])) continue;
          ++end;
        }
        capture(slot++, pos, at);
        if (step.choice) capture(slot++, at + 1, at + 1 + word.size());
        pos = end;
        return true;
      }
    }
    return false;
  }

  const std::vector<Step>& steps_;
  std::string_view text_;
  std::array<std::string_view, PatternMatch::kMaxPieces> captures_{};
  std::size_t count_ = 0;
};

}  // namespace

std::string StatementPattern::compile(std::string_view shape, Scope scope) { return regex_of(steps_of(shape), scope); }

StatementPattern::StatementPattern(std::string_view shape, Scope scope)
    : steps_(steps_of(shape)),
      by_steps_(scope == Scope::kAtStart && text::is_ascii(shape)),
      regex_(regex_of(steps_, scope),
             Regex::IGNORE_CASE | Regex::DOT_ALL | (scope == Scope::kAtStart ? Regex::ANCHORED : Regex::NONE)) {
  if (capture_count(steps_) > PatternMatch::kMaxPieces) {
    throw std::logic_error("a shape captures too many pieces: " + std::string(shape));
  }
}

namespace {
PatternMatch pieces_of(const RegexMatch& m) {
  PatternMatch out;
  for (std::size_t g = 1; g < m.group_count(); ++g) out.push_back(text::trim(m.group(g)));
  return out;
}
}  // namespace

bool StatementPattern::_walks(std::string_view text) const { return by_steps_ && text::is_ascii(text); }

std::optional<PatternMatch> StatementPattern::_match_by_steps(std::string_view text) const {
  return StepWalk(steps_, text).run();
}

std::optional<PatternMatch> StatementPattern::_match_by_regex(std::string_view text) const {
  auto m = regex_.search(text);
  if (!m) return std::nullopt;
  return pieces_of(*m);
}

std::optional<PatternMatch> StatementPattern::match(std::string_view text) const {
  return _walks(text) ? _match_by_steps(text) : _match_by_regex(text);
}

std::string StatementPattern::replace_all(std::string_view text,
                                          const std::function<std::string(const PatternMatch&)>& replacement) const {
  return regex_.replace_all(text, [&](const RegexMatch& m) { return replacement(pieces_of(m)); });
}

std::string word_phrase_pattern(std::string_view phrase) {
  std::string out = "\\b";
  bool first = true;
  for (std::string_view word : text::split_ws(phrase)) {
    if (!first) out += "\\s++";
    first = false;
    if (word.find('|') != std::string_view::npos) {
      out += "(?:";
      const Step step = word_step(Kind::kWord, word);
      for (std::size_t i = 0; i < step.words.size(); ++i) {
        if (i > 0) out += '|';
        append_escaped(out, step.words[i]);
      }
      out += ')';
    } else {
      append_escaped(out, word);
    }
  }
  return out + "\\b";
}

}  // namespace cobridge
