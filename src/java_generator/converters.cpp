// Operand, condition and expression conversion: pure text rewrites from COBOL
// pieces to Java expressions, shared by every statement translator.
#include "converters.hpp"

#include <optional>

#include "cobol_literals.hpp"
#include "cobol_parser/naming.hpp"
#include "exponentiation.hpp"
#include "java_forms.hpp"
#include "name_passes.hpp"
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

bool is_quoted(std::string_view s) {
  if (s.empty()) return false;
  const char q = s.front();
  return (q == '"' || q == '\'') && s.back() == q;
}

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

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// A condition or an expression in Java: every name through the naming rule of
// operands and receivers, every figurative constant through its one table, and
// exponentiation as Math.pow calls. The power rewrite reads the COBOL text (it
// knows OF, IN and FUNCTION); a mark stands for the call's name until the names
// are Java ones.
std::string java_text_of(std::string_view cobol, bool condition) {
  std::string text(cobol);
  for (std::size_t at = text.find(POWER_CALL_MARK); at != std::string::npos; at = text.find(POWER_CALL_MARK, at)) {
    text.replace(at, 1, REPLACEMENT_CHARACTER);
  }
  const std::string powers = rewrite_exponentiation(text, std::string_view(&POWER_CALL_MARK, 1));
  return java_forms(powers, {.cobol_names = true, .condition = condition});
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
  if (auto sub = match_subscript(operand)) {
    std::string java = subscripted(*sub);
    if (java::is_expression(java)) return java;
  }
  // Words side by side: a qualified name (A OF B IN C gives c.b.a), a FUNCTION
  // call or an ALL literal, never one name made of all the words.
  if (may_hold_two_words(operand)) {
    std::string forms = java_forms(operand, {.cobol_names = true});
    if (java::is_expression(forms)) return forms;
  }
  std::string camel = to_camel_case(operand);
  if (java::is_expression(camel)) return camel;
  std::string forms = java_forms(operand, {.cobol_names = true});
  return java::is_expression(forms) ? forms : camel;
}

std::string _convert_condition(std::string_view cobol_condition) {
  // Each leading NOT wraps the conversion of everything after it. Counted rather
  // than recursed, so a long run of NOTs cannot exhaust the stack (nor be copied
  // once per NOT).
  std::string_view body = cleaned(cobol_condition);
  std::size_t negations = 0;
  while (auto rest = negated_rest(body)) {
    // The rest is converted as a condition of its own: trimmed and without
    // trailing periods again ("NOT EOF ." leaves "EOF " behind the NOT).
    body = cleaned(*rest);
    ++negations;
  }
  const std::string current = java_text_of(body, true);
  if (negations == 0) return current;
  std::string out;
  out.reserve(current.size() + 3 * negations);
  for (std::size_t i = 0; i < negations; ++i) out += "!(";
  out += current;
  out.append(negations, ')');
  return out;
}

std::string _convert_expression(std::string_view cobol_expr) { return java_text_of(cleaned(cobol_expr), false); }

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

// The keyword's words match with any run of white space between them, as COBOL
// separates words (GO      TO X).
std::string _extract_after(std::string_view s, std::string_view keyword) {
  const std::vector<std::string_view> words = text::split_ws(keyword);
  if (words.empty()) return {};
  // The end of the keyword's words at `at`, with the white space after them; 0
  // when they do not stand there.
  auto phrase_end = [&](std::size_t at) -> std::size_t {
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (!starts_with_word_ci(s.substr(at), words[w])) return 0;
      at += words[w].size();
      const std::size_t after = text::skip_space(s, at);
      if (after == at) return 0;
      at = after;
    }
    return at;
  };
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (const std::size_t end = phrase_end(pos); end != 0) return std::string(text::trim(s.substr(end)));
    text::next_code_point(s, pos);
  }
  return {};
}

}  // namespace cobridge
