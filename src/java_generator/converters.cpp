// Operand, condition and expression conversion: pure text rewrites from COBOL
// pieces to Java expressions, shared by every statement translator.
#include <array>
#include <memory>
#include <optional>

#include "cobol_parser/naming.hpp"
#include "cobol_parser/unicode_text.hpp"
#include "java_generator/exponentiation.hpp"
#include "java_generator/java_code_generator.hpp"
#include "java_generator/name_passes.hpp"
#include "java_generator/statement_patterns.hpp"

namespace cobridge {
namespace {

// ASCII letters compared without regard to case; other bytes exactly.
bool starts_with_word_ci(std::string_view s, std::string_view word) {
  if (s.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char a = s[i];
    char b = word[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// Trimmed, then without any trailing period.
std::string_view cleaned(std::string_view s) { return text::strip_trailing(text::trim(s), '.'); }

struct Figurative {
  std::array<std::string_view, 3> words;
  std::string_view java;
};

constexpr std::array<Figurative, 6> FIGURATIVE_OPERANDS = {{
    {{"SPACE", "SPACES"}, "\"\""},
    {{"ZERO", "ZEROS", "ZEROES"}, "0"},
    {{"HIGH-VALUE", "HIGH-VALUES"}, "0xFF"},
    {{"LOW-VALUE", "LOW-VALUES"}, "0x00"},
    {{"TRUE"}, "true"},
    {{"FALSE"}, "false"},
}};

std::optional<std::string_view> figurative(std::string_view operand) {
  if (operand.size() > 16) return std::nullopt;  // longer than any of the words
  const std::string upper = text::to_upper(operand);
  for (const Figurative& f : FIGURATIVE_OPERANDS) {
    for (std::string_view w : f.words) {
      if (!w.empty() && upper == w) return f.java;
    }
  }
  return std::nullopt;
}

bool is_quoted(std::string_view s) {
  if (s.empty()) return false;
  const char q = s.front();
  return (q == '"' || q == '\'') && s.back() == q;
}

bool is_number(std::string_view s) {
  static const Regex number(R"([+-]?[0-9]+(?:\.[0-9]*)?)");
  return number.full_match(s).has_value();
}

bool is_simple_name(std::string_view s) {
  static const Regex name(R"([A-Za-z0-9-]+)");
  return name.full_match(s).has_value();
}

struct PhraseRule {
  std::string_view phrase;
  std::string_view java;
};

// Relational phrases and connectives, applied one after the other in this order.
constexpr std::array<PhraseRule, 17> RELATION_RULES = {{
    {"IS NOT EQUAL TO", "!="},
    {"IS GREATER THAN OR EQUAL TO", ">="},
    {"IS LESS THAN OR EQUAL TO", "<="},
    {"GREATER THAN OR EQUAL", ">="},
    {"LESS THAN OR EQUAL", "<="},
    {"IS GREATER THAN", ">"},
    {"IS LESS THAN", "<"},
    {"GREATER THAN", ">"},
    {"LESS THAN", "<"},
    {"NOT EQUAL TO", "!="},
    {"NOT EQUAL", "!="},
    {"IS EQUAL TO", "=="},
    {"EQUAL TO", "=="},
    {"EQUAL", "=="},
    {"IS NOT", "!="},
    {"AND", "&&"},
    {"OR", "||"},
}};

struct CompiledRule {
  Regex pattern;
  std::string_view java;
};

const std::vector<std::unique_ptr<CompiledRule>>& relation_rules() {
  static const auto rules = [] {
    std::vector<std::unique_ptr<CompiledRule>> out;
    for (const PhraseRule& r : RELATION_RULES) {
      // Regex cannot move, so each rule is built in place.
      out.emplace_back(new CompiledRule{Regex(word_phrase_pattern(r.phrase), Regex::kIgnoreCase), r.java});
    }
    return out;
  }();
  return rules;
}

// NOT and white space open a negation unless the words after it begin a
// relation (EQUAL...), AT END or ON: a plain test of their first letters.
std::optional<std::string_view> negated_rest(std::string_view s) {
  if (!starts_with_word_ci(s, "NOT")) return std::nullopt;
  const std::string_view after_not = s.substr(3);
  const std::string_view rest = text::trim_left(after_not);
  if (rest.size() == after_not.size()) return std::nullopt;
  if (starts_with_word_ci(rest, "EQUAL") || starts_with_word_ci(rest, "ON")) return std::nullopt;
  // AT, white space, END. Tested by hand: this runs once per NOT, and a pattern
  // engine may look ahead through the whole rest for a character it requires.
  if (starts_with_word_ci(rest, "AT")) {
    const std::string_view after_at = rest.substr(2);
    const std::string_view end = text::trim_left(after_at);
    if (end.size() < after_at.size() && starts_with_word_ci(end, "END")) return std::nullopt;
  }
  return rest;
}

std::string class_tests(std::string_view s) {
  static const StatementPattern numeric("{run} _ IS _ NUMERIC", StatementPattern::Scope::kAnywhere);
  static const StatementPattern alphabetic("{run} _ IS _ ALPHABETIC", StatementPattern::Scope::kAnywhere);
  auto not_null = [](const PatternMatch& m) { return std::string(m[0]) + " != null"; };
  return alphabetic.replace_all(numeric.replace_all(s, not_null), not_null);
}

std::string figurative_words(std::string_view s) {
  static const Regex words(word_phrase_pattern("SPACE|SPACES|ZERO|ZEROS|ZEROES"), Regex::kIgnoreCase);
  return words.replace_all(
      s, [](const RegexMatch& m) { return std::string(text::to_upper(m.group()).front() == 'S' ? "\"\"" : "0"); });
}

}  // namespace

std::string JavaCodeGenerator::_convert_operand(std::string_view cobol_operand) const {
  const std::string_view operand = cleaned(cobol_operand);
  if (auto java = figurative(operand)) return std::string(*java);
  if (is_quoted(operand)) {
    if (operand.size() == 1) return "\"\"";
    return "\"" + std::string(operand.substr(1, operand.size() - 2)) + "\"";
  }
  if (is_number(operand)) return std::string(operand);
  if (is_simple_name(operand)) return to_camel_case(operand);
  static const StatementPattern qualified("{run} _ OF _ {run}");
  if (auto m = qualified.match(operand)) return to_camel_case(m->pieces[1]) + "." + to_camel_case(m->pieces[0]);
  if (auto sub = match_subscript(operand)) {
    return to_camel_case(sub->name) + ".get(" + _convert_operand(sub->index) + " - 1)";
  }
  return to_camel_case(operand);
}

std::string JavaCodeGenerator::_convert_condition(std::string_view cobol_condition) const {
  const std::string named = replace_cobol_id(cleaned(cobol_condition));
  // Each leading NOT wraps the conversion of everything after it. Counted rather
  // than recursed, so a long run of NOTs cannot exhaust the stack (nor be copied
  // once per NOT).
  std::string_view body = named;
  std::size_t negations = 0;
  while (auto rest = negated_rest(body)) {
    // The rest is converted as a condition of its own: trimmed and without
    // trailing periods again ("NOT EOF ." leaves "EOF " behind the NOT).
    body = cleaned(*rest);
    ++negations;
  }
  std::string current(body);
  for (const auto& rule : relation_rules()) {
    current = rule->pattern.replace_all(current, [&](const RegexMatch&) { return std::string(rule->java); });
  }
  current = replace_remaining(figurative_words(class_tests(current)));
  if (negations == 0) return current;
  std::string out;
  out.reserve(current.size() + 3 * negations);
  for (std::size_t i = 0; i < negations; ++i) out += "!(";
  out += current;
  out.append(negations, ')');
  return out;
}

std::string JavaCodeGenerator::_convert_expression(std::string_view cobol_expr) const {
  return rewrite_exponentiation(replace_cobol_id(cleaned(cobol_expr)));
}

std::vector<std::string> JavaCodeGenerator::_split_display_args(std::string_view s) const {
  std::vector<std::string> pieces;
  std::string piece;
  char quote = 0;
  auto emit_if_not_blank = [&] {
    if (!text::is_blank(piece)) pieces.emplace_back(text::trim(piece));
    piece.clear();
  };
  // Quotes and the blank are single bytes in UTF-8, so a byte walk never splits
  // a character.
  for (char c : s) {
    if (quote != 0) {
      piece += c;
      if (c == quote) {
        pieces.emplace_back(text::trim(piece));
        piece.clear();
        quote = 0;
      }
    } else if (c == '"' || c == '\'') {
      quote = c;
      piece += c;
    } else if (c == ' ') {
      emit_if_not_blank();
    } else {
      piece += c;
    }
  }
  emit_if_not_blank();
  return pieces;
}

std::string JavaCodeGenerator::_extract_after(std::string_view s, std::string_view keyword) const {
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::string_view here = s.substr(pos);
    std::size_t after = keyword.size();
    if (starts_with_word_ci(here, keyword) && after < here.size() &&
        text::is_space(text::next_code_point(here, after))) {
      return std::string(text::trim(here.substr(keyword.size())));
    }
    text::next_code_point(s, pos);
  }
  return {};
}

}  // namespace cobridge
