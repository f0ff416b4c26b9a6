// Control flow: IF, EVALUATE (as an if-chain or a switch), PERFORM of
// paragraphs and the one-line kinds.
#include "java_generator/control_flow.hpp"

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"
#include "java_generator/converters.hpp"
#include "java_generator/statement_patterns.hpp"
#include "java_generator/statement_dispatch.hpp"
#include "java_generator/statement_shapes.hpp"
#include "java_generator/translator_lines.hpp"

namespace cobridge {
namespace {

bool is_other(std::string_view when_value) { return text::to_upper(when_value) == "OTHER"; }

}  // namespace

// The frames of this mutual recursion hold no lines: every line goes straight
// to the sink, so each nesting level of the source costs little stack.
void _gen_if(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern if_shape(IF_SHAPE);
  const int depth = indent.depth();
  {
    const auto m = if_shape.match(stmt.raw_text);
    out.line({indent, "if (", m ? _convert_condition((*m)[0]) : "true", ") {"});
  }
  for (const Statement& child : stmt.children) _generate_statement(out, child, depth + 1);
  if (!stmt.else_children.empty()) {
    out.line({indent, "} else {"});
    for (const Statement& child : stmt.else_children) _generate_statement(out, child, depth + 1);
  }
  out.line({indent, "}"});
}

void _gen_evaluate(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern evaluate(EVALUATE_SHAPE);
  const int depth = indent.depth();
  const auto m = evaluate.match(stmt.raw_text);
  const std::string_view subject = m ? (*m)[0] : std::string_view{};
  if (text::to_upper(subject) == "TRUE") {
    bool first = true;
    for (const WhenBlock& when : stmt.when_blocks) {
      if (is_other(when.condition)) {
        out.line({indent, "} else {"});
      } else {
        out.line({indent, first ? "if (" : "} else if (", _convert_condition(when.condition), ") {"});
      }
      first = false;
      for (const Statement& s : when.statements) _generate_statement(out, s, depth + 1);
    }
    out.line({indent, "}"});
    return;
  }
  const std::string_view unit = INDENT_UNIT;
  out.line({indent, "switch (", to_camel_case(subject), ") {"});
  for (const WhenBlock& when : stmt.when_blocks) {
    if (is_other(when.condition)) {
      out.line({indent, unit, "default:"});
    } else {
      out.line({indent, unit, "case ", _convert_operand(when.condition), ":"});
    }
    for (const Statement& s : when.statements) _generate_statement(out, s, depth + 2);
    out.line({indent, unit, unit, "break;"});
  }
  out.line({indent, "}"});
}

void _gen_perform(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern varying(PERFORM_VARYING_SHAPE);
  static const StatementPattern until(PERFORM_UNTIL_SHAPE);
  static const StatementPattern times(PERFORM_TIMES_SHAPE);
  static const StatementPattern thru(PERFORM_THRU_SHAPE);
  static const StatementPattern simple(PERFORM_SHAPE);
  const std::string_view unit = INDENT_UNIT;
  // A loop around one call of its paragraph.
  auto loop_body = [&](std::string_view target) {
    out.line({indent, unit, to_camel_case(target), "();"});
    out.line({indent, "}"});
  };
  const std::string& raw = stmt.raw_text;
  if (auto m = varying.match(raw)) {
    const std::string variable = to_camel_case((*m)[1]);
    out.line({indent, "for (", variable, " = ", _convert_operand((*m)[2]), "; !(", _convert_condition((*m)[4]), "); ",
              variable, " += ", _convert_operand((*m)[3]), ") {"});
    return loop_body((*m)[0]);
  }
  if (auto m = until.match(raw)) {
    out.line({indent, "while (!(", _convert_condition((*m)[1]), ")) {"});
    return loop_body((*m)[0]);
  }
  if (auto m = times.match(raw)) {
    out.line({indent, "for (int i = 0; i < ", _convert_operand((*m)[1]), "; i++) {"});
    return loop_body((*m)[0]);
  }
  if (auto m = thru.match(raw)) {
    out.line({indent, "// PERFORM ", (*m)[0], " THRU ", (*m)[1]});
    out.line({indent, to_camel_case((*m)[0]), "();"});
    out.line({indent, "// ... through ..."});
    return out.line({indent, to_camel_case((*m)[1]), "();"});
  }
  if (auto m = simple.match(raw)) return out.line({indent, to_camel_case((*m)[0]), "();"});
  write_todo_line(out, indent, raw);
}

void _gen_stop_run(LineSink& out, const Statement&, const Indent& indent) {
  out.line({indent, "System.exit(0);"});
}

// GOBACK and every EXIT, whatever words follow it, leave the paragraph's method.
void _gen_return(LineSink& out, const Statement&, const Indent& indent) {
  out.line({indent, "return;"});
}

void _gen_continue(LineSink& out, const Statement&, const Indent& indent) {
  out.line({indent, "// CONTINUE"});
}

// The jump becomes a call of the target paragraph, marked for rework by hand:
// control runs on into the next statement, as after a PERFORM.
void _gen_go_to(LineSink& out, const Statement& stmt, const Indent& indent) {
  // A GO TO without a target has nothing to call; it keeps its text instead.
  const std::string target = _extract_after(stmt.raw_text, "GO TO");
  if (target.empty()) return write_todo_line(out, indent, stmt.raw_text);
  out.line({indent, "// GO TO ", target, " - requires manual refactoring"});
  out.line({indent, to_camel_case(target), "();"});
}

}  // namespace cobridge
