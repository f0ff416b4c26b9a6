// Data statements: MOVE, the four arithmetic verbs, COMPUTE, INITIALIZE, STRING
// and SET. Each recognises a few fixed shapes of its raw text; receiving names
// become camelCase Java names as written, sending values go through the operand
// conversion, and a shape that fits no pattern becomes the TODO line.
#include "java_generator/data_statements.hpp"

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"
#include "java_generator/converters.hpp"
#include "java_generator/statement_patterns.hpp"
#include "java_generator/statement_shapes.hpp"
#include "java_generator/translator_lines.hpp"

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
  write_todo_line(out, indent, stmt.raw_text);
}

bool is_into(std::string_view word) { return text::iequals(word, "INTO"); }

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
  write_todo_line(out, indent, stmt.raw_text);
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
  write_todo_line(out, indent, stmt.raw_text);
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
  if (!any) write_todo_line(out, indent, stmt.raw_text);
}

void _gen_string_stmt(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern into("INTO _ {run}", StatementPattern::Scope::ANYWHERE);
  const auto m = match_or_todo(out, stmt, indent, into);
  if (!m) return;
  out.line({indent, "// STRING concatenation"});
  out.line({indent, "StringBuilder sb = new StringBuilder();"});
  out.line({indent, "// TODO: Add string parts from COBOL STRING statement"});
  out.line({indent, to_camel_case((*m)[0]), " = sb.toString();"});
}

void _gen_set(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern to_truth(SET_TRUTH_SHAPE);
  static const StatementPattern up_down(SET_UP_DOWN_SHAPE);
  static const StatementPattern to_value(SET_TO_SHAPE);
  if (auto m = to_truth.match(stmt.raw_text)) {
    return out.line({indent, to_camel_case((*m)[0]), " = ", text::iequals((*m)[1], "TRUE") ? "true" : "false", ";"});
  }
  if (auto m = up_down.match(stmt.raw_text)) {
    const std::string_view op = text::iequals((*m)[1], "UP") ? " += " : " -= ";
    return out.line({indent, to_camel_case((*m)[0]), op, _convert_operand((*m)[2]), ";"});
  }
  if (auto m = to_value.match(stmt.raw_text)) {
    return out.line({indent, to_camel_case((*m)[0]), " = ", _convert_operand((*m)[1]), ";"});
  }
  write_todo_line(out, indent, stmt.raw_text);
}

}  // namespace cobridge
