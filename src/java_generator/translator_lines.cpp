#include "translator_lines.hpp"

#include <string>
#include <vector>

#include "cobol_literals.hpp"
#include "cobol_parser/naming.hpp"
#include "converters.hpp"
#include "java_forms.hpp"
#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

bool is_separator(char c) { return c == ',' || c == ';'; }

// Without the commas and semicolons that separate it from its neighbours.
std::string_view without_separators(std::string_view item) {
  while (!item.empty() && is_separator(item.front())) item.remove_prefix(1);
  while (!item.empty() && is_separator(item.back())) item.remove_suffix(1);
  return item;
}

// An empty text also passes, so java_receiver tests for emptiness first. A sign or a decimal point
// makes the answer false.
bool all_digits(std::string_view s) {
  for (char c : s) {
    if (!text::is_ascii_digit(c)) return false;
  }
  return true;
}

// A single COBOL word: nothing that makes a phrase, a literal or a subscript.
bool is_single_word(std::string_view s) {
  if (s.find_first_of("()'\":.") != std::string_view::npos) return false;
  std::size_t pos = 0;
  while (pos < s.size()) {
    // Decoding whole code points advances pos past multi-byte characters and also catches white
    // space outside ASCII.
    if (text::is_space(text::next_code_point(s, pos))) return false;
  }
  return true;
}

// Not the opposite of is_single_word: T(I) is no single word because of its parentheses, yet it
// holds no space, and java_receiver treats the two cases differently.
bool holds_space(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (text::is_space(text::next_code_point(s, pos))) return true;
  }
  return false;
}

bool is_qualifier(std::string_view word) { return text::iequals(word, "OF") || text::iequals(word, "IN"); }

// A receiving item's Java text must be an expression that begins with a name.
bool names_something(std::string_view java) {
  // Parsing alone is not enough, since a number or a quoted string is an expression too; the first
  // code point rules those out as targets of an assignment.
  if (java.empty() || !java::is_expression(java)) return false;
  std::size_t pos = 0;
  return java::is_identifier_start(text::next_code_point(java, pos));
}

}  // namespace

void write_todo_line(LineSink& out, std::string_view indent, std::string_view text) {
  out.line({indent, "// TODO: ", text});
}

void keep_as_comment(LineSink& out, const Statement& stmt, std::string_view indent) {
  write_todo_line(out, indent, stmt.raw_text);
  out.note_statement_as_comment();
}

std::optional<PatternMatch> match_or_todo(LineSink& out, const Statement& stmt, std::string_view indent,
                                          const StatementPattern& pattern) {
  auto m = pattern.match(stmt.raw_text);
  if (!m) keep_as_comment(out, stmt, indent);
  return m;
}

JavaPiece java_value(std::string_view operand) {
  std::string java = _convert_operand(operand);
  if (!java::is_expression(java)) return std::nullopt;
  return java;
}

JavaPiece java_expression(std::string_view expr) {
  std::string java = _convert_expression(expr);
  if (!java::is_expression(java)) return std::nullopt;
  return java;
}

// Tries the forms from simplest to most general. A single word becomes a member name; text with
// white space goes only through java_forms, so B OF C becomes c.b; anything else, such as T(I), is
// tried in camel case before java_forms.
JavaPiece java_receiver(std::string_view item) {
  item = without_separators(text::trim(item));
  if (item.empty() || all_digits(item) || to_camel_case(item).empty()) return std::nullopt;
  if (is_single_word(item)) {
    std::string name = java_member_name(item);
    if (names_something(name)) return name;
  }
  // Words side by side are a qualified name, never one name made of them all.
  if (holds_space(item)) {
    std::string forms = java_forms(item, {.cobol_names = true});
    if (names_something(forms)) return forms;
    return std::nullopt;
  }
  std::string camel = to_camel_case(item);
  if (names_something(camel)) return camel;
  std::string forms = java_forms(item, {.cobol_names = true});
  if (names_something(forms)) return forms;
  return std::nullopt;
}

// The receiver form comes first because it reads a plain word as a name; literals and numbers fail
// there and fall through to java_value.
JavaPiece java_argument(std::string_view item) {
  if (JavaPiece name = java_receiver(item)) return name;
  return java_value(without_separators(item));
}

namespace {

// OF and IN join the names on both sides into one item: B OF C IN D.
std::vector<std::string_view> joined_qualifications(std::string_view s, const std::vector<std::string_view>& items) {
  std::vector<std::string_view> out;
  out.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A qualifier joins only with an item on both sides; a leading or trailing OF stays an item of
    // its own. For B OF C IN D the last item grows to "B OF C" and then to the whole text, because
    // each join starts from the item already joined.
    if (!out.empty() && i + 1 < items.size() && is_qualifier(items[i])) {
      const std::size_t from = static_cast<std::size_t>(out.back().data() - s.data());
      const std::size_t to = static_cast<std::size_t>(items[i + 1].data() - s.data()) + items[i + 1].size();
      out.back() = s.substr(from, to - from);
      ++i;
      continue;
    }
    out.push_back(items[i]);
  }
  return out;
}

}  // namespace

std::vector<std::string_view> list_items(std::string_view s) {
  std::vector<std::string_view> items;
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t next = pos;
    // Reading a code point moves its position argument, so next serves as the look-ahead and pos
    // moves only once the character is accepted.
    if (text::is_space(text::next_code_point(s, next))) {
      pos = next;
      continue;
    }
    const std::size_t start = pos;
    std::size_t depth = 0;
    while (pos < s.size()) {
      const char c = s[pos];
      if (c == '\'' || c == '"') {
        // Literals are skipped whole, inside parentheses too, so a blank or parenthesis within
        // quotes neither splits the item nor changes the depth.
        pos = literal_end(s, pos);
        continue;
      }
      next = pos;
      const bool space = text::is_space(text::next_code_point(s, next));
      if (depth == 0 && space) {
        // A subscript may stand apart from its name: T (I) is one item.
        const std::size_t after = text::skip_space(s, pos);
        if (after >= s.size() || s[after] != '(') break;
        // Stops on the parenthesis rather than past it, so that the next round counts it into
        // depth.
        next = after;
      }
      if (c == '(') ++depth;
      // The depth is unsigned; without the test a stray closing parenthesis would wrap it to a
      // huge value and no later blank would end the item.
      if (c == ')' && depth > 0) --depth;
      pos = next;
    }
    const std::string_view item = without_separators(s.substr(start, pos - start));
    if (!item.empty()) items.push_back(item);
  }
  return joined_qualifications(s, items);
}

std::optional<std::vector<JavaReceiver>> java_receivers(std::string_view list) {
  std::vector<JavaReceiver> out;
  for (std::string_view item : list_items(list)) {
    // A ROUNDED with no receiver before it is treated as an ordinary item. In "A ROUNDED B" the
    // flag goes to A alone.
    if (!out.empty() && text::iequals(item, "ROUNDED")) {
      out.back().rounded = true;
      continue;
    }
    JavaPiece java = java_receiver(item);
    // One item without a Java form discards the whole list, so callers never assign to just some
    // of the receivers.
    if (!java) return std::nullopt;
    out.push_back({std::move(*java)});
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::string_view rounded_note(const JavaReceiver& receiver) { return receiver.rounded ? " // ROUNDED" : ""; }

// The suffix is added after the camel-case step, which keeps its capitals, and before
// java_identifier, which therefore checks the complete name.
std::string java_name_with(std::string_view cobol_name, std::string_view suffix) {
  return java_identifier(to_camel_case(without_separators(cobol_name)) + std::string(suffix));
}

JavaCondition java_condition(std::string_view cobol_condition) {
  std::string java = _convert_condition(cobol_condition);
  if (java::is_expression(java)) return {std::move(java), true, {}};
  // The cobol member views the caller's text, which must live until write_condition_todo has run.
  return {"true", false, text::trim(cobol_condition)};
}

void write_condition_todo(LineSink& out, std::string_view indent, const JavaCondition& condition) {
  if (condition.translated) return;
  out.line({indent, INDENT_UNIT, "// TODO: condition - ", condition.cobol});
}

void write_line_per_receiver(LineSink& out, const Statement& stmt, std::string_view indent, std::string_view receivers,
                             std::initializer_list<std::string_view> parts) {
  const auto targets = java_receivers(receivers);
  if (!targets) return keep_as_comment(out, stmt, indent);
  for (const JavaReceiver& target : *targets) {
    std::string& line = out.open_line();
    line += indent;
    line += target.java;
    for (std::string_view p : parts) line += p;
    // The note has to come last, since it opens a Java line comment that would swallow any part
    // after it.
    line += rounded_note(target);
  }
}

// Works in two passes: the first cuts the text into words, the second widens operands over the
// words that belong to them. T (I) OF G is cut into four words and comes back as one operand.
std::vector<std::string_view> statement_operands(std::string_view text) {
  auto separates = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r'; };
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (separates(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    int parentheses = 0;
    while (i < text.size() && (parentheses > 0 || !separates(text[i]))) {
      const char c = text[i];
      if (c == '\'' || c == '"') {
        // To the closing quote; a doubled quote stands for one inside.
        ++i;
        // Stops on the closing quote, and the shared step below moves past it. In 'IT''S' the two
        // inner quotes are skipped together and the last one ends the literal; an unclosed literal
        // runs to the end of the text.
        while (i < text.size() && !(text[i] == c && (i + 1 >= text.size() || text[i + 1] != c))) {
          i += text[i] == c ? 2 : 1;
        }
      } else if (c == '(') {
        ++parentheses;
      } else if (c == ')' && parentheses > 0) {
        --parentheses;
      }
      if (i < text.size()) ++i;
    }
    words.push_back(text.substr(start, i - start));
  }
  // Joins words into operands: the span from the first word's start to the last one's end.
  std::vector<std::string_view> operands;
  bool joins_next = false;
  for (std::string_view word : words) {
    const std::string upper = text::to_upper(word);
    const bool qualifier = upper == "OF" || upper == "IN";
    if (!operands.empty() && (joins_next || word.front() == '(' || qualifier)) {
      std::string_view& last = operands.back();
      // The widened view also takes in the blanks or commas between the words, exactly as written.
      last = std::string_view(last.data(), static_cast<std::size_t>(word.data() + word.size() - last.data()));
    } else {
      operands.push_back(word);
    }
    // Set after the word is placed, so it affects the following one: in FUNCTION MAX (A B), MAX
    // joins because of FUNCTION, and the group joins because of its parenthesis.
    joins_next = qualifier || upper == "FUNCTION" || upper == "ALL";
  }
  return operands;
}

// The offset is a pointer difference, so piece must come from this very text; a piece from a copy,
// or a default-constructed empty one, gives a meaningless offset.
std::string_view text_from(std::string_view text, std::string_view piece) {
  return text::trim(text.substr(static_cast<std::size_t>(piece.data() - text.data())));
}

}  // namespace cobridge
