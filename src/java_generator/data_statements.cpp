// Data statements: MOVE, the four arithmetic verbs, COMPUTE, INITIALIZE, STRING
// and SET. Each recognises a few fixed shapes of its raw text; receiving names
// become camelCase Java names as written, sending values go through the operand
// conversion, and a shape that fits no pattern, or a piece that has no Java
// form, becomes the TODO line.
#include "data_statements.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cobol_literals.hpp"
#include "cobol_parser/naming.hpp"
#include "converters.hpp"
#include "statement_patterns.hpp"
#include "statement_shapes.hpp"
#include "support/unicode_text.hpp"
#include "translator_lines.hpp"

namespace cobridge {
namespace {

// The operands that ADD adds or SUBTRACT subtracts: one value, or several
// (ADD A B TO C) as their sum in parentheses.
JavaPiece sum_of(std::string_view operands) {
  if (JavaPiece single = java_value(operands)) return single;
  const std::vector<std::string_view> items = list_items(operands);
  if (items.size() < 2) return std::nullopt;
  std::string sum = "(";
  for (std::string_view item : items) {
    const JavaPiece value = java_value(item);
    if (!value) return std::nullopt;
    if (sum.size() > 1) sum += " + ";
    sum += *value;
  }
  return sum + ")";
}

// ADD and SUBTRACT share their shapes: "a PREP b GIVING c" assigns b OP a to c,
// and "a PREP targets" applies OP= a to each target.
void write_add_or_subtract(LineSink& out, const Statement& stmt, std::string_view indent,
                           const StatementPattern& giving, const StatementPattern& onto, std::string_view op) {
  if (auto m = giving.match(stmt.raw_text); m && !(*m)[2].empty()) {
    const JavaPiece a = sum_of((*m)[0]);
    const JavaPiece b = java_value((*m)[1]);
    if (!a || !b) return keep_as_comment(out, stmt, indent);
    return write_line_per_receiver(out, stmt, indent, (*m)[2], {" = ", *b, " ", op, " ", *a, ";"});
  }
  if (auto m = onto.match(stmt.raw_text)) {
    const JavaPiece a = sum_of((*m)[0]);
    if (!a) return keep_as_comment(out, stmt, indent);
    return write_line_per_receiver(out, stmt, indent, (*m)[1], {" ", op, "= ", *a, ";"});
  }
  keep_as_comment(out, stmt, indent);
}

bool is_into(std::string_view word) { return text::iequals(word, "INTO"); }

// The class an INITIALIZE creates: named after the item without its subscripts
// and qualifiers (nothing when that leaves no name).
std::string initialized_class(std::string_view item) {
  const std::vector<std::string_view> words = text::split_ws(item.substr(0, item.find('(')));
  const std::string_view name = words.empty() ? std::string_view() : words.front();
  return to_pascal_case(name).empty() ? std::string() : java_class_name(name);
}

bool is_initialize_phrase_word(std::string_view word) {
  static constexpr std::string_view PHRASE_WORDS[] = {"REPLACING", "WITH", "FILLER",  "ALL",   "TO",
                                                      "VALUE",     "THEN", "DEFAULT", "VALUES"};
  for (std::string_view w : PHRASE_WORDS) {
    if (text::iequals(word, w)) return true;
  }
  return false;
}

// ---- STRING ------------------------------------------------------------------

struct StringItem {
  std::string_view operand;
  std::string_view delimiter;  // empty: no DELIMITED phrase, the whole item
};

struct StringStatement {
  std::vector<StringItem> items;
  std::string_view target;
  std::string_view rest;  // what follows the receiving item (WITH POINTER)
};

std::optional<StringStatement> parse_string_statement(std::string_view raw) {
  static const StatementPattern string_shape("STRING ~ {rest}");
  const auto m = string_shape.match(raw);
  if (!m) return std::nullopt;
  const std::vector<std::string_view> operands = statement_operands((*m)[0]);
  StringStatement parsed;
  std::size_t pending = 0;  // items still waiting for their delimiter
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const std::string upper = text::to_upper(operands[i]);
    if (upper == "DELIMITED") {
      if (i + 1 < operands.size() && text::iequals(operands[i + 1], "BY")) ++i;
      const std::string_view delimiter = i + 1 < operands.size() ? operands[++i] : std::string_view("SIZE");
      for (std::size_t k = parsed.items.size() - pending; k < parsed.items.size(); ++k) {
        parsed.items[k].delimiter = delimiter;
      }
      pending = 0;
    } else if (upper == "INTO") {
      if (i + 1 >= operands.size()) return std::nullopt;
      parsed.target = operands[i + 1];
      if (i + 2 < operands.size()) parsed.rest = text_from(raw, operands[i + 2]);
      return parsed;
    } else {
      parsed.items.push_back({operands[i], {}});
      ++pending;
    }
  }
  return std::nullopt;
}

// A sending item or delimiter as a Java value: the figurative constants stand
// for their one character here (SPACE is a blank, not an empty text), ALL adds
// nothing to a delimiter's first occurrence. Octal escapes, not unicode ones:
// those are read before the literal is.
JavaPiece string_piece(std::string_view operand) {
  static constexpr std::pair<std::string_view, std::string_view> STRING_FIGURATIVES[] = {
      {"SPACE", "\" \""},          {"SPACES", "\" \""},          {"ZERO", "\"0\""},
      {"ZEROS", "\"0\""},          {"ZEROES", "\"0\""},          {"QUOTE", "\"\\\"\""},
      {"QUOTES", "\"\\\"\""},      {"LOW-VALUE", "\"\\0\""},     {"LOW-VALUES", "\"\\0\""},
      {"HIGH-VALUE", "\"\\377\""}, {"HIGH-VALUES", "\"\\377\""},
  };
  static const StatementPattern all("ALL _ {rest}");
  if (auto m = all.match(operand)) operand = (*m)[0];
  const std::string upper = text::to_upper(operand);
  for (const auto& [word, java] : STRING_FIGURATIVES) {
    if (upper == word) return std::string(java);
  }
  return java_value(operand);
}

}  // namespace

void _gen_move(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern move(MOVE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, move);
  if (!m) return;
  const JavaPiece source = java_value((*m)[0]);
  if (!source) return keep_as_comment(out, stmt, indent);
  write_line_per_receiver(out, stmt, indent, (*m)[1], {" = ", *source, ";"});
}

void _gen_add(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern giving(ADD_GIVING_SHAPE);
  static const StatementPattern onto(ADD_TO_SHAPE);
  write_add_or_subtract(out, stmt, indent, giving, onto, "+");
}

void _gen_subtract(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern giving(SUBTRACT_GIVING_SHAPE);
  static const StatementPattern from(SUBTRACT_FROM_SHAPE);
  write_add_or_subtract(out, stmt, indent, giving, from, "-");
}

void _gen_multiply(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern giving(MULTIPLY_GIVING_SHAPE);
  static const StatementPattern by(MULTIPLY_BY_SHAPE);
  if (auto m = giving.match(stmt.raw_text); m && !(*m)[2].empty()) {
    const JavaPiece a = java_value((*m)[0]);
    const JavaPiece b = java_value((*m)[1]);
    if (!a || !b) return keep_as_comment(out, stmt, indent);
    return write_line_per_receiver(out, stmt, indent, (*m)[2], {" = ", *a, " * ", *b, ";"});
  }
  if (auto m = by.match(stmt.raw_text); m && !(*m)[1].empty()) {
    const JavaPiece a = java_value((*m)[0]);
    if (!a) return keep_as_comment(out, stmt, indent);
    return write_line_per_receiver(out, stmt, indent, (*m)[1], {" *= ", *a, ";"});
  }
  keep_as_comment(out, stmt, indent);
}

void _gen_divide(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern remainder(DIVIDE_REMAINDER_SHAPE);
  static const StatementPattern giving(DIVIDE_GIVING_SHAPE);
  static const StatementPattern into(DIVIDE_INTO_SHAPE);
  // With INTO the second operand is the dividend.
  auto operands = [&](const PatternMatch& m) -> std::optional<std::pair<std::string, std::string>> {
    JavaPiece a = java_value(m[0]);
    JavaPiece b = java_value(m[2]);
    if (!a || !b) return std::nullopt;
    if (is_into(m[1])) return std::pair{std::move(*b), std::move(*a)};
    return std::pair{std::move(*a), std::move(*b)};
  };
  if (auto m = remainder.match(stmt.raw_text); m && !(*m)[4].empty()) {
    const auto pair = operands(*m);
    const auto quotients = java_receivers((*m)[3]);
    const auto remainders = java_receivers((*m)[4]);
    if (!pair || !quotients || !remainders) return keep_as_comment(out, stmt, indent);
    const auto& [dividend, divisor] = *pair;
    for (const JavaReceiver& q : *quotients) {
      out.line({indent, q.java, " = ", dividend, " / ", divisor, ";", rounded_note(q)});
    }
    for (const JavaReceiver& r : *remainders) out.line({indent, r.java, " = ", dividend, " % ", divisor, ";"});
    return;
  }
  if (auto m = giving.match(stmt.raw_text); m && !(*m)[3].empty()) {
    const auto pair = operands(*m);
    if (!pair) return keep_as_comment(out, stmt, indent);
    return write_line_per_receiver(out, stmt, indent, (*m)[3], {" = ", pair->first, " / ", pair->second, ";"});
  }
  if (auto m = into.match(stmt.raw_text); m && !(*m)[1].empty()) {
    const JavaPiece a = java_value((*m)[0]);
    if (!a) return keep_as_comment(out, stmt, indent);
    return write_line_per_receiver(out, stmt, indent, (*m)[1], {" /= ", *a, ";"});
  }
  keep_as_comment(out, stmt, indent);
}

// COMPUTE stores the value in each receiver before the equals sign (or the word
// EQUAL), each one ROUNDED or not.
void _gen_compute(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern compute(COMPUTE_SHAPE);
  static const StatementPattern equal("{short} _ EQUAL _ {rest}");
  const auto m = match_or_todo(out, stmt, indent, compute);
  if (!m) return;
  const std::string_view rest = (*m)[0];
  std::string_view receivers;
  std::string_view expression;
  if (const std::size_t sign = mask_literals(rest).find('='); sign != std::string::npos) {
    receivers = rest.substr(0, sign);
    expression = rest.substr(sign + 1);
  } else if (auto e = equal.match(rest)) {
    receivers = (*e)[0];
    expression = (*e)[1];
  }
  const JavaPiece value = java_expression(expression);
  if (text::is_blank(expression) || !value) return keep_as_comment(out, stmt, indent);
  write_line_per_receiver(out, stmt, indent, receivers, {" = ", *value, ";"});
}

void _gen_initialize(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern initialize(INITIALIZE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, initialize);
  if (!m) return;
  struct Target {
    std::string name;
    std::string cls;
  };
  std::vector<Target> targets;
  for (std::string_view item : list_items((*m)[0])) {
    // A phrase (REPLACING, WITH FILLER, TO VALUE, ...) sets some categories of
    // items only, or to other values: no new object means that.
    if (is_initialize_phrase_word(item)) return keep_as_comment(out, stmt, indent);
    JavaPiece name = java_receiver(item);
    std::string cls = initialized_class(item);
    if (!name || cls.empty()) return keep_as_comment(out, stmt, indent);
    targets.push_back({std::move(*name), std::move(cls)});
  }
  if (targets.empty()) return keep_as_comment(out, stmt, indent);
  for (const Target& t : targets) out.line({indent, t.name, " = new ", t.cls, "(); // INITIALIZE"});
}

// STRING: each sending item is appended whole (DELIMITED BY SIZE, or no
// delimiter) or up to the first occurrence of its delimiter.
void _gen_string_stmt(LineSink& out, const Statement& stmt, const Indent& indent) {
  const std::optional<StringStatement> parsed = parse_string_statement(stmt.raw_text);
  if (!parsed) return keep_as_comment(out, stmt, indent);
  const JavaPiece target = java_receiver(parsed->target);
  if (!target) return keep_as_comment(out, stmt, indent);
  std::vector<std::string> appends;
  for (const StringItem& item : parsed->items) {
    const JavaPiece value = string_piece(item.operand);
    if (!value) return keep_as_comment(out, stmt, indent);
    if (item.delimiter.empty() || text::iequals(item.delimiter, "SIZE")) {
      appends.push_back("sb.append(" + *value + ");");
      continue;
    }
    JavaPiece delimiter = string_piece(item.delimiter);
    if (!delimiter) return keep_as_comment(out, stmt, indent);
    if (delimiter->front() != '"') *delimiter = "String.valueOf(" + *delimiter + ")";
    appends.push_back("sb.append(String.valueOf(" + *value + ").split(java.util.regex.Pattern.quote(" + *delimiter +
                      "), 2)[0]);");
  }
  out.line({indent, "// STRING concatenation"});
  out.line({indent, "StringBuilder sb = new StringBuilder();"});
  if (parsed->items.empty()) out.line({indent, "// TODO: Add string parts from COBOL STRING statement"});
  for (const std::string& line : appends) out.line({indent, line});
  out.line({indent, *target, " = sb.toString();"});
  // WITH POINTER and whatever else follows the receiving item.
  if (!parsed->rest.empty()) write_todo_line(out, indent, parsed->rest);
}

void _gen_set(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern to_truth(SET_TRUTH_SHAPE);
  static const StatementPattern up_down(SET_UP_DOWN_SHAPE);
  static const StatementPattern to_value(SET_TO_SHAPE);
  // TRUE and FALSE as whole words: SET X TO TRUE-VALUE sets X to an item.
  if (auto m = to_truth.match(stmt.raw_text); m && (*m)[2].empty()) {
    const JavaPiece item = java_receiver((*m)[0]);
    if (!item) return keep_as_comment(out, stmt, indent);
    return out.line({indent, *item, " = ", text::iequals((*m)[1], "TRUE") ? "true" : "false", ";"});
  }
  if (auto m = up_down.match(stmt.raw_text)) {
    const JavaPiece item = java_receiver((*m)[0]);
    const JavaPiece amount = java_value((*m)[2]);
    if (!item || !amount) return keep_as_comment(out, stmt, indent);
    const std::string_view op = text::iequals((*m)[1], "UP") ? " += " : " -= ";
    return out.line({indent, *item, op, *amount, ";"});
  }
  if (auto m = to_value.match(stmt.raw_text)) {
    const JavaPiece item = java_receiver((*m)[0]);
    const JavaPiece value = java_value((*m)[1]);
    if (!item || !value) return keep_as_comment(out, stmt, indent);
    return out.line({indent, *item, " = ", *value, ";"});
  }
  keep_as_comment(out, stmt, indent);
}

}  // namespace cobridge
