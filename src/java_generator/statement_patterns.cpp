#include "statement_patterns.hpp"

#include <stdexcept>
#include <vector>

#include "cobol_literals.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

bool is_capture(std::string_view token) { return token == "{run}" || token == "{short}" || token == "{rest}"; }
bool takes_any_text(std::string_view token) { return token == "{short}" || token == "{rest}"; }
bool is_choice(std::string_view token) { return token.find('|') != std::string_view::npos; }

// The words of a token ("BY|INTO" holds BY and INTO) as alternatives, with every
// character that is not a letter or digit escaped.
void append_words(std::string& out, std::string_view token) {
  for (char c : token) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       (static_cast<unsigned char>(c) >= 0x80) || c == '|';
    if (!plain) out += '\\';
    out += c;
  }
}

// A keyword token; captured when it offers a choice.
void append_keyword(std::string& out, std::string_view token) {
  if (!is_choice(token)) return append_words(out, token);
  out += '(';
  append_words(out, token);
  out += ')';
}

// The expression a shape compiles to, token by token.
std::string regex_of(std::string_view shape, StatementPattern::Scope scope) {
  const std::vector<std::string_view> tokens = text::split_ws(shape);
  auto at = [&](std::size_t i) -> std::string_view { return i < tokens.size() ? tokens[i] : std::string_view{}; };
  std::string out;
  std::size_t captures = 0;
  // In a search anywhere, a leading run starts where white space (or the text)
  // ends, or where the previous replacement ended: the leftmost match is the
  // same, and no run is rescanned from its middle.
  if (scope == StatementPattern::Scope::ANYWHERE && at(0) == "{run}") out += "(?:(?<!\\S)|\\G)";
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view t = tokens[i];
    if (t == "_") {
      // Before a shortest text or the rest one blank is enough: the piece is
      // trimmed, and its own leading white space absorbs the others.
      out += takes_any_text(at(i + 1)) ? "\\s" : "\\s++";
    } else if (t == "~") {
      out += "\\s*+";
    } else if (t == "{run}") {
      // Possessive when white space must follow; otherwise the run gives back
      // characters so that a following sign can touch it (X=A+B).
      out += at(i + 1) == "_" || at(i + 1).empty() ? "(\\S++)" : "(\\S+)";
      ++captures;
    } else if (t == "{rest}") {
      out += "(.*)";
      ++captures;
    } else if (t == "{short}") {
      const std::string_view keyword = at(i + 2);
      if (at(i + 1) != "_" || keyword.empty() || keyword == "_" || keyword == "~" || is_capture(keyword)) {
        throw std::logic_error("a shortest text must be followed by white space and a keyword: " + std::string(shape));
      }
      // The shortest text, the white space and its keyword, and the white space
      // after the keyword, taken as one atomic step at the first occurrence.
      out += "(?>(.*?)\\s";
      append_keyword(out, keyword);
      captures += is_choice(keyword) ? 2 : 1;
      i += 2;
      if (at(i + 1) == "_") {
        out += "\\s)";
        ++i;
        if (!at(i + 1).empty() && !takes_any_text(at(i + 1))) out += "\\s*+";
      } else {
        out += ')';
      }
    } else {
      append_keyword(out, t);
      if (is_choice(t)) ++captures;
    }
  }
  if (captures > PatternMatch::MAX_PIECES) {
    throw std::logic_error("a shape captures too many pieces: " + std::string(shape));
  }
  return out;
}

// The captures of a match found in `searched`, taken from `text` at the same
// offsets (the two differ only inside literals, which no capture ends in).
PatternMatch pieces_of(const RegexMatch& m, std::string_view text) {
  PatternMatch out;
  for (std::size_t g = 1; g < m.group_count(); ++g) {
    out.push_back(m.matched(g) ? text::trim(text.substr(m.start(g), m.end(g) - m.start(g))) : std::string_view{});
  }
  return out;
}

bool has_quote(std::string_view text) { return text.find_first_of("'\"") != std::string_view::npos; }

}  // namespace

StatementPattern::StatementPattern(std::string_view shape, Scope scope)
    : regex_(regex_of(shape, scope),
             Regex::IGNORE_CASE | Regex::DOT_ALL | (scope == Scope::AT_START ? Regex::ANCHORED : Regex::NONE)) {}

// Patterns search a copy of the text whose literals are masked, so that a
// keyword or white space inside a literal never ends a piece: in MOVE 'A TO B'
// TO C the source is the whole literal.
std::optional<PatternMatch> StatementPattern::match(std::string_view text) const {
  if (!has_quote(text)) {
    auto m = regex_.search(text);
    if (!m) return std::nullopt;
    return pieces_of(*m, text);
  }
  const std::string masked = mask_literals(text);
  auto m = regex_.search(masked);
  if (!m) return std::nullopt;
  return pieces_of(*m, text);
}

std::string StatementPattern::replace_all(std::string_view text,
                                          const std::function<std::string(const PatternMatch&)>& replacement) const {
  const std::string masked = has_quote(text) ? mask_literals(text) : std::string();
  const std::string_view searched = masked.empty() ? text : std::string_view(masked);
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (const RegexMatch& m : regex_.find_all(searched)) {
    out.append(text.substr(copied, m.start() - copied));
    out.append(replacement(pieces_of(m, text)));
    copied = m.end();
  }
  out.append(text.substr(copied));
  return out;
}

std::string word_phrase_pattern(std::string_view phrase) {
  std::string out = "\\b";
  bool first = true;
  for (std::string_view word : text::split_ws(phrase)) {
    if (!first) out += "\\s++";
    first = false;
    if (!is_choice(word)) {
      append_words(out, word);
      continue;
    }
    out += "(?:";
    append_words(out, word);
    out += ')';
  }
  return out + "\\b";
}

}  // namespace cobridge
