// Operand, condition and expression conversion: pure text rewrites from COBOL
// pieces to Java expressions, shared by every statement translator.
#include "converters.hpp"

#include <array>
#include <memory>
#include <optional>

#include "cobol_literals.hpp"
#include "cobol_parser/naming.hpp"
#include "exponentiation.hpp"
#include "java_forms.hpp"
#include "name_passes.hpp"
#include "statement_patterns.hpp"
#include "statement_shapes.hpp"
#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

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

bool iequals_ascii(std::string_view a, std::string_view upper) {
  return a.size() == upper.size() && starts_with_word_ci(a, upper);
}

bool is_quoted(std::string_view s) {
  if (s.empty()) return false;
  const char q = s.front();
  return (q == '"' || q == '\'') && s.back() == q;
}

// A character that continues a COBOL name: a letter, digit, hyphen or underscore.
bool continues_name(char c) { return text::is_ascii_alnum(c) || c == '-' || c == '_'; }

// ASCII letters, digits and hyphens only.
bool is_simple_name(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!(text::is_ascii_alnum(c) || c == '-')) return false;
  }
  return true;
}

// An ASCII text without white space cannot hold a phrase of two words.
bool may_hold_two_words(std::string_view s) {
  if (!text::is_ascii(s)) return true;
  for (char c : s) {
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return true;
  }
  return false;
}

// The word rewrites of conditions and expressions must not reach into literals,
// whose values are written as they are: neither into quoted ones nor into the
// exponent of a floating-point literal (2.0E-3 is no hyphenated name). Each
// literal is taken out and a mark
// (a control character no rewrite touches, as no COBOL text holds one) stands
// in its place; the rewrites neither reorder nor copy text, so the literals go
// back in order.
constexpr char LITERAL_MARK = '\x01';
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

struct MaskedText {
  std::string text;
  std::vector<std::string_view> literals;
};

// A floating-point literal at `pos` standing as a word of its own (a sign
// before it aside): not part of a name or of a longer number. Its length, or 0.
std::size_t floating_word_length(std::string_view s, std::size_t pos) {
  if (pos > 0) {
    const char before = s[pos - 1];
    const bool sign = (before == '+' || before == '-') && (pos == 1 || !continues_name(s[pos - 2]));
    if (!sign && (continues_name(before) || before == '.')) return 0;
  }
  const std::size_t length = floating_literal_length(s, pos);
  const std::size_t end = pos + length;
  if (length == 0 || (end < s.size() && (continues_name(s[end]) || s[end] == '.'))) return 0;
  return length;
}

MaskedText take_out_literals(std::string_view s) {
  MaskedText m;
  m.text.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t next = s.find_first_of("'\"\x01.", pos);
    if (next == std::string_view::npos) {
      m.text.append(s.substr(pos));
      break;
    }
    if (s[next] == '.') {
      // A floating-point literal has its decimal point after at most a run of
      // digits: back up over them, then forward past the point.
      std::size_t start = next;
      while (start > pos && text::is_ascii_digit(s[start - 1])) --start;
      const std::size_t length = floating_word_length(s, start);
      m.text.append(s.substr(pos, start - pos));
      if (length == 0) {
        m.text.append(s.substr(start, next + 1 - start));
        pos = next + 1;
        continue;
      }
      m.literals.push_back(s.substr(start, length));
      m.text += LITERAL_MARK;
      pos = start + length;
      continue;
    }
    m.text.append(s.substr(pos, next - pos));
    if (s[next] == LITERAL_MARK) {
      m.text.append(REPLACEMENT_CHARACTER);
      pos = next + 1;
      continue;
    }
    const std::size_t prefix = literal_prefix_length(s, next);
    m.text.resize(m.text.size() - prefix);
    const std::size_t end = literal_end(s, next);
    m.literals.push_back(s.substr(next - prefix, end - next + prefix));
    m.text += LITERAL_MARK;
    pos = end;
  }
  return m;
}

std::string put_back_literals(std::string_view s, const std::vector<std::string_view>& literals) {
  if (literals.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size() + 16 * literals.size());
  std::size_t next_literal = 0;
  for (char c : s) {
    if (c == LITERAL_MARK && next_literal < literals.size()) {
      out.append(literals[next_literal++]);
    } else {
      out += c;
    }
  }
  return out;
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

// The words that relation rules begin with. A rule can only match an ASCII text
// in which its first word stands as a whole word; rewriting puts signs in place
// of words and never makes a new one, so the words found before the first rule
// bound every later rule too.
constexpr std::array<std::string_view, 7> LEAD_WORDS = {"IS", "NOT", "EQUAL", "GREATER", "LESS", "AND", "OR"};

unsigned lead_word_bit(std::string_view word) {
  for (std::size_t i = 0; i < LEAD_WORDS.size(); ++i) {
    if (iequals_ascii(word, LEAD_WORDS[i])) return 1u << i;
  }
  return 0;
}

// The lead words standing as whole words in an ASCII text, one bit each.
unsigned lead_words_in(std::string_view s) {
  unsigned found = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (!text::is_ascii_word_char(s[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < s.size() && text::is_ascii_word_char(s[i])) ++i;
    if (i - start <= 7) found |= lead_word_bit(s.substr(start, i - start));
  }
  return found;
}

// ASCII letters compared without regard to case, anywhere in the text.
bool contains_ci(std::string_view s, std::string_view upper) {
  for (std::size_t i = 0; i + upper.size() <= s.size(); ++i) {
    if (starts_with_word_ci(s.substr(i), upper)) return true;
  }
  return false;
}

struct CompiledRule {
  Regex pattern;
  std::string_view java;
  unsigned lead;  // the bit of the rule's first word
};

const std::vector<std::unique_ptr<CompiledRule>>& relation_rules() {
  static const auto rules = [] {
    std::vector<std::unique_ptr<CompiledRule>> out;
    for (const PhraseRule& r : RELATION_RULES) {
      // Regex cannot move, so each rule is built in place.
      out.emplace_back(new CompiledRule{Regex(word_phrase_pattern(r.phrase), Regex::IGNORE_CASE), r.java,
                                        lead_word_bit(r.phrase.substr(0, r.phrase.find(' ')))});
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

// `ascii`: the text is known to be ASCII, so a class test needs its class word
// somewhere in it.
std::string class_tests(std::string s, bool ascii) {
  static const StatementPattern numeric("{run} _ IS _ NUMERIC", StatementPattern::Scope::ANYWHERE);
  static const StatementPattern alphabetic("{run} _ IS _ ALPHABETIC", StatementPattern::Scope::ANYWHERE);
  auto not_null = [](const PatternMatch& m) { return std::string(m[0]) + " != null"; };
  if (!ascii || contains_ci(s, "NUMERIC")) s = numeric.replace_all(s, not_null);
  if (!ascii || contains_ci(s, "ALPHABETIC")) s = alphabetic.replace_all(s, not_null);
  return s;
}

std::string figurative_words(std::string s, bool ascii) {
  static const Regex words(word_phrase_pattern("SPACE|SPACES|ZERO|ZEROS|ZEROES"), Regex::IGNORE_CASE);
  if (ascii && !contains_ci(s, "SPACE") && !contains_ci(s, "ZERO")) return s;
  return words.replace_all(
      s, [](const RegexMatch& m) { return std::string(text::to_upper(m.group()).front() == 'S' ? "\"\"" : "0"); });
}

}  // namespace

namespace {

// A subscript or reference modification of a name: NAME(INDEX) gives
// name.get(index - 1), NAME(START:LENGTH) gives the substring.
std::string subscripted(const Subscript& sub) {
  const std::string name = is_simple_name(sub.name) ? java_member_name(sub.name) : to_camel_case(sub.name);
  const std::size_t colon = sub.index.find(':');
  if (colon == std::string_view::npos) return name + ".get(" + _convert_operand(sub.index) + " - 1)";
  const std::string_view length = text::trim(sub.index.substr(colon + 1));
  std::string out = name + ".substring(" + _convert_operand(sub.index.substr(0, colon)) + " - 1)";
  if (!length.empty()) out += ".substring(0, " + _convert_operand(length) + ")";
  return out;
}

}  // namespace

// The steps in order; a step whose result would not be a Java expression gives
// way to the later ones, and the last resort writes every COBOL phrase in its
// Java form (intrinsic calls, ALL literals, qualification).
std::string _convert_operand(std::string_view cobol_operand) {
  const std::string_view operand = cleaned(cobol_operand);
  if (auto java = java_figurative(operand)) return std::string(*java);
  if (operand.find_first_of("'\"") != std::string_view::npos) {
    if (auto literal = java_literal(operand)) return *literal;
  }
  if (is_quoted(operand)) {
    if (operand.size() == 1) return "\"\"";
    std::string quoted = "\"" + std::string(operand.substr(1, operand.size() - 2)) + "\"";
    if (java::is_expression(quoted)) return quoted;
  }
  if (auto number = java_number(operand)) return *number;
  if (is_simple_name(operand)) return java_member_name(operand);
  static const StatementPattern qualified(QUALIFIED_NAME_SHAPE);
  if (may_hold_two_words(operand)) {
    if (auto m = qualified.match(operand)) {
      auto part = [](std::string_view run) { return is_simple_name(run) ? java_member_name(run) : to_camel_case(run); };
      std::string java = part((*m)[1]) + "." + part((*m)[0]);
      if (java::is_expression(java)) return java;
    }
  }
  if (auto sub = match_subscript(operand)) {
    std::string java = subscripted(*sub);
    if (java::is_expression(java)) return java;
  }
  std::string camel = to_camel_case(operand);
  if (java::is_expression(camel)) return camel;
  std::string forms = java_forms(operand, {.cobol_names = true});
  return java::is_expression(forms) ? forms : camel;
}

std::string _convert_condition(std::string_view cobol_condition) {
  const MaskedText masked = take_out_literals(cleaned(cobol_condition));
  const std::string named = replace_cobol_id(masked.text);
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
  // Rewriting only puts ASCII signs in, so an ASCII text stays ASCII.
  const bool ascii = text::is_ascii(current);
  const unsigned lead_words = ascii ? lead_words_in(current) : ~0u;
  for (const auto& rule : relation_rules()) {
    if ((lead_words & rule->lead) == 0) continue;
    current = rule->pattern.replace_all(current, [&](const RegexMatch&) { return std::string(rule->java); });
  }
  current = replace_remaining(figurative_words(class_tests(std::move(current), ascii), ascii));
  current = put_back_literals(current, masked.literals);
  current = java_forms(rewrite_exponentiation(current), {.condition = true});
  if (negations == 0) return current;
  std::string out;
  out.reserve(current.size() + 3 * negations);
  for (std::size_t i = 0; i < negations; ++i) out += "!(";
  out += current;
  out.append(negations, ')');
  return out;
}

std::string _convert_expression(std::string_view cobol_expr) {
  const MaskedText masked = take_out_literals(cleaned(cobol_expr));
  const std::string named = put_back_literals(replace_cobol_id(masked.text), masked.literals);
  return java_forms(rewrite_exponentiation(named), {});
}

std::vector<std::string> _split_display_args(std::string_view s) {
  std::vector<std::string> pieces;
  std::string piece;
  char quote = 0;
  auto emit_if_not_blank = [&] {
    if (!text::is_blank(piece)) pieces.emplace_back(text::trim(piece));
    piece.clear();
  };
  // Quotes and the blank are single bytes in UTF-8, so a byte walk never splits
  // a character. A doubled quote inside a literal stands for one quote of its
  // value and does not close it ('IT''S', """" ).
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (quote != 0) {
      piece += c;
      if (c == quote && i + 1 < s.size() && s[i + 1] == quote) {
        piece += s[++i];
      } else if (c == quote) {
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

std::string _extract_after(std::string_view s, std::string_view keyword) {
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
