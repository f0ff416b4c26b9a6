#include "statement_patterns.hpp"

#include <stdexcept>
#include <vector>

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

PatternMatch pieces_of(const RegexMatch& m) {
  PatternMatch out;
  for (std::size_t g = 1; g < m.group_count(); ++g) out.push_back(text::trim(m.group(g)));
  return out;
}

}  // namespace

StatementPattern::StatementPattern(std::string_view shape, Scope scope)
    : regex_(regex_of(shape, scope),
             Regex::IGNORE_CASE | Regex::DOT_ALL | (scope == Scope::AT_START ? Regex::ANCHORED : Regex::NONE)) {}

std::optional<PatternMatch> StatementPattern::match(std::string_view text) const {
  auto m = regex_.search(text);
  if (!m) return std::nullopt;
  return pieces_of(*m);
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
