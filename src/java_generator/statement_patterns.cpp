#include "java_generator/statement_patterns.hpp"

#include <stdexcept>

#include "cobol_parser/unicode_text.hpp"

namespace cobridge {
namespace {

bool is_capture(std::string_view token) { return token == "{run}" || token == "{short}" || token == "{rest}"; }
bool takes_any_text(std::string_view token) { return token == "{short}" || token == "{rest}"; }

// A literal word, with every character that is not a letter or digit escaped.
std::string escape_word(std::string_view word) {
  std::string out;
  for (char c : word) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       (static_cast<unsigned char>(c) >= 0x80);
    if (!plain) out += '\\';
    out += c;
  }
  return out;
}

// "BY|INTO" gives "BY|INTO" escaped word by word.
std::string alternatives(std::string_view token) {
  std::string out;
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = token.find('|', from);
    out += escape_word(token.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
    if (bar == std::string_view::npos) return out;
    out += '|';
    from = bar + 1;
  }
}

std::string keyword(std::string_view token) {
  if (token.find('|') != std::string_view::npos) return "(" + alternatives(token) + ")";
  return escape_word(token);
}

std::vector<std::string_view> tokens_of(std::string_view shape) {
  std::vector<std::string_view> tokens;
  for (std::string_view t : text::split_ws(shape)) tokens.push_back(t);
  return tokens;
}

}  // namespace

std::string StatementPattern::compile(std::string_view shape, Scope scope) {
  const std::vector<std::string_view> tokens = tokens_of(shape);
  auto at = [&](std::size_t i) -> std::string_view { return i < tokens.size() ? tokens[i] : std::string_view{}; };
  std::string out;
  // In a search anywhere, a leading run starts where white space (or the text)
  // ends, or where the previous replacement ended: the leftmost match is the
  // same, and no run is rescanned from its middle.
  if (scope == Scope::kAnywhere && at(0) == "{run}") out += "(?:(?<!\\S)|\\G)";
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
      out += (at(i + 1) == "_" || at(i + 1).empty()) ? "(\\S++)" : "(\\S+)";
    } else if (t == "{rest}") {
      out += "(.*)";
    } else if (t == "{short}") {
      if (at(i + 1) != "_" || at(i + 2).empty() || at(i + 2) == "_" || at(i + 2) == "~" || is_capture(at(i + 2))) {
        throw std::logic_error("a shortest text must be followed by white space and a keyword: " + std::string(shape));
      }
      // The shortest text, the white space and its keyword, and the white space
      // after the keyword, taken as one atomic step at the first occurrence.
      out += "(?>(.*?)\\s" + keyword(at(i + 2));
      i += 2;
      if (at(i + 1) == "_") {
        out += "\\s)";
        ++i;
        if (!at(i + 1).empty() && !takes_any_text(at(i + 1))) out += "\\s*+";
      } else {
        out += ")";
      }
    } else {
      out += keyword(t);
    }
  }
  return out;
}

StatementPattern::StatementPattern(std::string_view shape, Scope scope)
    : regex_(compile(shape, scope),
             Regex::kIgnoreCase | Regex::kDotAll | (scope == Scope::kAtStart ? Regex::kAnchored : Regex::kNone)) {}

namespace {
PatternMatch pieces_of(const RegexMatch& m) {
  PatternMatch out;
  out.pieces.reserve(m.group_count() - 1);
  for (std::size_t g = 1; g < m.group_count(); ++g) out.pieces.push_back(text::trim(m.group(g)));
  return out;
}
}  // namespace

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
    out += word.find('|') != std::string_view::npos ? "(?:" + alternatives(word) + ")" : escape_word(word);
  }
  return out + "\\b";
}

}  // namespace cobridge
