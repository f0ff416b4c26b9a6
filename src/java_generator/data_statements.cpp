// Data statements: MOVE, the four arithmetic verbs, COMPUTE, INITIALIZE, STRING
// and SET. Each recognises a few fixed shapes of its raw text; receiving names
// become camelCase Java names as written, sending values go through the operand
// conversion, and a shape that fits no pattern becomes the TODO line.
#include "data_statements.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"
#include "converters.hpp"
#include "statement_patterns.hpp"
#include "statement_shapes.hpp"
#include "translator_lines.hpp"

namespace cobridge {
namespace {

// ADD and SUBTRACT share their shapes: "a PREP b GIVING c" assigns b OP a to c,
// and "a PREP targets" applies OP= a to each target.
void write_add_or_subtract(LineSink& out, const Statement& stmt, std::string_view indent,
                           const StatementPattern& giving, const StatementPattern& onto, std::string_view op) {
  if (auto m = giving.match(stmt.raw_text); m && !(*m)[2].empty()) {
    return out.line({indent, to_camel_case((*m)[2]), " = ", _convert_operand((*m)[1]), " ", op, " ",
                     _convert_operand((*m)[0]), ";"});
  }
  if (auto m = onto.match(stmt.raw_text)) {
    return write_line_per_receiver(out, stmt, indent, (*m)[1], {" ", op, "= ", _convert_operand((*m)[0]), ";"});
  }
  keep_as_comment(out, stmt, indent);
}

bool is_into(std::string_view word) { return text::iequals(word, "INTO"); }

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
// nothing to a delimiter's first occurrence.
std::string string_piece(std::string_view operand) {
  static constexpr std::pair<std::string_view, std::string_view> STRING_FIGURATIVES[] = {
      {"SPACE", "\" \""},
      {"SPACES", "\" \""},
      {"ZERO", "\"0\""},
      {"ZEROS", "\"0\""},
      {"ZEROES", "\"0\""},
      {"QUOTE", "\"\\\"\""},
      {"QUOTES", "\"\\\"\""},
      {"LOW-VALUE", "\"\\u0000\""},
      {"LOW-VALUES", "\"\\u0000\""},
      {"HIGH-VALUE", "\"\\u00FF\""},
      {"HIGH-VALUES", "\"\\u00FF\""},
  };
  static const StatementPattern all("ALL _ {rest}");
  if (auto m = all.match(operand)) operand = (*m)[0];
  const std::string upper = text::to_upper(operand);
  for (const auto& [word, java] : STRING_FIGURATIVES) {
    if (upper == word) return std::string(java);
  }
  return _convert_operand(operand);
}

}  // namespace

void _gen_move(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern move(MOVE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, move);
  if (!m) return;
  write_line_per_receiver(out, stmt, indent, (*m)[1], {" = ", _convert_operand((*m)[0]), ";"});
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
    return out.line(
        {indent, to_camel_case((*m)[2]), " = ", _convert_operand((*m)[0]), " * ", _convert_operand((*m)[1]), ";"});
  }
  if (auto m = by.match(stmt.raw_text); m && !(*m)[1].empty()) {
    return out.line({indent, to_camel_case((*m)[1]), " *= ", _convert_operand((*m)[0]), ";"});
  }
  keep_as_comment(out, stmt, indent);
}

void _gen_divide(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern remainder(DIVIDE_REMAINDER_SHAPE);
  static const StatementPattern giving(DIVIDE_GIVING_SHAPE);
  static const StatementPattern into(DIVIDE_INTO_SHAPE);
  // With INTO the second operand is the dividend.
  auto operands = [&](const PatternMatch& m) {
    std::string a = _convert_operand(m[0]);
    std::string b = _convert_operand(m[2]);
    return is_into(m[1]) ? std::pair{b, a} : std::pair{a, b};
  };
  if (auto m = remainder.match(stmt.raw_text); m && !(*m)[4].empty()) {
    const auto [dividend, divisor] = operands(*m);
    out.line({indent, to_camel_case((*m)[3]), " = ", dividend, " / ", divisor, ";"});
    return out.line({indent, to_camel_case((*m)[4]), " = ", dividend, " % ", divisor, ";"});
  }
  if (auto m = giving.match(stmt.raw_text); m && !(*m)[3].empty()) {
    const auto [dividend, divisor] = operands(*m);
    return out.line({indent, to_camel_case((*m)[3]), " = ", dividend, " / ", divisor, ";"});
  }
  if (auto m = into.match(stmt.raw_text); m && !(*m)[1].empty()) {
    return out.line({indent, to_camel_case((*m)[1]), " /= ", _convert_operand((*m)[0]), ";"});
  }
  keep_as_comment(out, stmt, indent);
}

void _gen_compute(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern compute(COMPUTE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, compute);
  if (!m) return;
  out.line({indent, to_camel_case((*m)[0]), " = ", _convert_expression((*m)[1]), ";"});
}

void _gen_initialize(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern initialize(INITIALIZE_SHAPE);
  const auto m = match_or_todo(out, stmt, indent, initialize);
  if (!m) return;
  bool any = false;
  text::for_each_word((*m)[0], [&](std::string_view word) {
    if (text::to_upper(word) == "REPLACING") return;
    any = true;
    out.line({indent, to_camel_case(word), " = new ", to_pascal_case(word), "(); // INITIALIZE"});
  });
  if (!any) keep_as_comment(out, stmt, indent);
}

// STRING: each sending item is appended whole (DELIMITED BY SIZE, or no
// delimiter) or up to the first occurrence of its delimiter.
void _gen_string_stmt(LineSink& out, const Statement& stmt, const Indent& indent) {
  const std::optional<StringStatement> parsed = parse_string_statement(stmt.raw_text);
  if (!parsed) return keep_as_comment(out, stmt, indent);
  out.line({indent, "// STRING concatenation"});
  out.line({indent, "StringBuilder sb = new StringBuilder();"});
  if (parsed->items.empty()) out.line({indent, "// TODO: Add string parts from COBOL STRING statement"});
  for (const StringItem& item : parsed->items) {
    const std::string value = string_piece(item.operand);
    if (item.delimiter.empty() || text::iequals(item.delimiter, "SIZE")) {
      out.line({indent, "sb.append(", value, ");"});
      continue;
    }
    std::string delimiter = string_piece(item.delimiter);
    if (delimiter.front() != '"') delimiter = "String.valueOf(" + delimiter + ")";
    out.line({indent, "sb.append(String.valueOf(", value, ").split(java.util.regex.Pattern.quote(", delimiter,
              "), 2)[0]);"});
  }
  out.line({indent, to_camel_case(parsed->target), " = sb.toString();"});
  // WITH POINTER and whatever else follows the receiving item.
  if (!parsed->rest.empty()) write_todo_line(out, indent, parsed->rest);
}

void _gen_set(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern to_truth(SET_TRUTH_SHAPE);
  static const StatementPattern up_down(SET_UP_DOWN_SHAPE);
  static const StatementPattern to_value(SET_TO_SHAPE);
  // TRUE and FALSE as whole words: SET X TO TRUE-VALUE sets X to an item.
  if (auto m = to_truth.match(stmt.raw_text); m && (*m)[2].empty()) {
    return out.line({indent, to_camel_case((*m)[0]), " = ", text::iequals((*m)[1], "TRUE") ? "true" : "false", ";"});
  }
  if (auto m = up_down.match(stmt.raw_text)) {
    const std::string_view op = text::iequals((*m)[1], "UP") ? " += " : " -= ";
    return out.line({indent, to_camel_case((*m)[0]), op, _convert_operand((*m)[2]), ";"});
  }
  if (auto m = to_value.match(stmt.raw_text)) {
    return out.line({indent, to_camel_case((*m)[0]), " = ", _convert_operand((*m)[1]), ";"});
  }
  keep_as_comment(out, stmt, indent);
}

}  // namespace cobridge
