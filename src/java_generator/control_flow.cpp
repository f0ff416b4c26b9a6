// Control flow: IF, EVALUATE (as an if-chain or a switch), PERFORM of
// paragraphs and the one-line kinds.
#include "java_generator/control_flow.hpp"

#include <span>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "support/java_text.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"
#include "java_generator/converters.hpp"
#include "java_generator/statement_patterns.hpp"
#include "java_generator/statement_dispatch.hpp"
#include "java_generator/statement_shapes.hpp"
#include "java_generator/translator_lines.hpp"

namespace cobridge {
namespace {

bool is_other(std::string_view when_value) { return text::to_upper(when_value) == "OTHER"; }

// The branches of an if-chain, one per WHEN. WHEN OTHER is the final else; one
// that stands first, or before further WHENs, becomes a branch taken always, so
// the chain stays an if-chain whatever the order.
class IfChain {
 public:
  IfChain(LineSink& out, const Indent& indent) : out_(out), indent_(indent) {}

  void branch(const JavaCondition* condition, std::span<const Statement> statements, bool last) {
    if (condition == nullptr && last && started_) {
      out_.line({indent_, "} else {"});
    } else {
      out_.line({indent_, started_ ? "} else if (" : "if (", condition ? condition->java : "true", ") {"});
      if (condition) write_condition_todo(out_, indent_, *condition);
    }
    started_ = true;
    for (const Statement& s : statements) _generate_statement(out_, s, indent_.depth() + 1);
  }

  void close(const Statement& stmt) {
    // Without a branch there is nothing to open or close: the statement's text stays.
    if (started_) return out_.line({indent_, "}"});
    write_todo_line(out_, indent_, stmt.raw_text);
  }

 private:
  LineSink& out_;
  const Indent& indent_;
  bool started_ = false;
};

std::vector<std::string_view> split_also(std::string_view text) {
  static const Regex also(word_phrase_pattern("ALSO"), Regex::kIgnoreCase);
  std::vector<std::string_view> parts;
  for (std::string_view p : also.split(text)) parts.push_back(text::trim(p));
  return parts;
}

// One WHEN of an EVALUATE of subjects, as a condition: each object compared
// with its subject (ANY matches anything, NOT negates, THRU gives a range), the
// objects of a TRUE or FALSE subject being conditions themselves.
std::string when_condition(const std::vector<std::string_view>& subjects, std::string_view when_text) {
  static const StatementPattern negation("NOT _ {rest}");
  static const StatementPattern range("{short} _ THRU|THROUGH _ {rest}");
  const std::vector<std::string_view> objects = split_also(when_text);
  std::string java;
  for (std::size_t k = 0; k < objects.size(); ++k) {
    std::string_view object = objects[k];
    if (text::to_upper(object) == "ANY") continue;
    const std::string_view subject = k < subjects.size() ? subjects[k] : std::string_view("TRUE");
    bool negate = false;
    if (auto m = negation.match(object)) {
      negate = true;
      object = (*m)[0];
    }
    std::string part;
    const std::string upper_subject = text::to_upper(subject);
    if (upper_subject == "TRUE" || upper_subject == "FALSE") {
      part = _convert_condition(object);
      if (upper_subject == "FALSE") negate = !negate;
    } else {
      const std::string s = _convert_operand(subject);
      if (auto m = range.match(object)) {
        part = s + " >= " + _convert_operand((*m)[0]) + " && " + s + " <= " + _convert_operand((*m)[2]);
      } else {
        part = s + " == " + _convert_operand(object);
      }
    }
    if (!java.empty()) java += " && ";
    java += negate ? "!(" + part + ")" : (objects.size() > 1 ? "(" + part + ")" : part);
  }
  return java.empty() ? "true" : java;
}

// The switch of an EVALUATE of one subject, when the subject and every WHEN
// value have a Java form: nothing otherwise.
bool write_switch(LineSink& out, const Statement& stmt, const Indent& indent, std::string_view subject) {
  const JavaPiece java_subject = java_receiver(subject);
  if (!java_subject) return false;
  std::vector<std::string> labels;
  for (const WhenBlock& when : stmt.when_blocks) {
    if (is_other(when.condition)) {
      labels.emplace_back();
      continue;
    }
    JavaPiece label = java_value(when.condition);
    if (!label) return false;
    labels.push_back(std::move(*label));
  }
  const int depth = indent.depth();
  const std::string_view unit = INDENT_UNIT;
  out.line({indent, "switch (", *java_subject, ") {"});
  for (std::size_t i = 0; i < stmt.when_blocks.size(); ++i) {
    const WhenBlock& when = stmt.when_blocks[i];
    if (labels[i].empty()) {
      out.line({indent, unit, "default:"});
    } else {
      out.line({indent, unit, "case ", labels[i], ":"});
    }
    for (const Statement& s : when.statements) _generate_statement(out, s, depth + 2);
    out.line({indent, unit, unit, "break;"});
  }
  out.line({indent, "}"});
  return true;
}

}  // namespace

// The frames of this mutual recursion hold no lines: every line goes straight
// to the sink, so each nesting level of the source costs little stack.
void _gen_if(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern if_shape(IF_SHAPE);
  const int depth = indent.depth();
  {
    const auto m = if_shape.match(stmt.raw_text);
    const JavaCondition condition = m ? java_condition((*m)[0]) : JavaCondition{"true", true, {}};
    out.line({indent, "if (", condition.java, ") {"});
    write_condition_todo(out, indent, condition);
  }
  for (const Statement& child : stmt.children) _generate_statement(out, child, depth + 1);
  if (!stmt.else_children.empty()) {
    out.line({indent, "} else {"});
    for (const Statement& child : stmt.else_children) _generate_statement(out, child, depth + 1);
  }
  out.line({indent, "}"});
}

// EVALUATE TRUE is an if-chain of its WHEN conditions, any other EVALUATE a
// switch on its subject; an EVALUATE whose subject or WHEN values have no Java
// form for a switch (ALSO, THRU, NOT) is an if-chain of comparisons instead.
void _gen_evaluate(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern evaluate(EVALUATE_SHAPE);
  const auto m = evaluate.match(stmt.raw_text);
  const std::string_view subject = m ? (*m)[0] : std::string_view{};
  const bool truth = text::to_upper(subject) == "TRUE";
  if (!truth && write_switch(out, stmt, indent, subject)) return;
  const std::vector<std::string_view> subjects = split_also(subject);
  IfChain chain(out, indent);
  for (std::size_t i = 0; i < stmt.when_blocks.size(); ++i) {
    const WhenBlock& when = stmt.when_blocks[i];
    const bool last = i + 1 == stmt.when_blocks.size();
    if (is_other(when.condition)) {
      chain.branch(nullptr, when.statements, last);
      continue;
    }
    JavaCondition condition = truth ? java_condition(when.condition) : JavaCondition{};
    if (!truth) {
      condition.java = when_condition(subjects, when.condition);
      condition.translated = java::is_expression(condition.java);
      if (!condition.translated) {
        condition.java = "true";
        condition.cobol = when.condition;
      }
    }
    chain.branch(&condition, when.statements, last);
  }
  chain.close(stmt);
}

void _gen_perform(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern varying(PERFORM_VARYING_SHAPE);
  static const StatementPattern until(PERFORM_UNTIL_SHAPE);
  static const StatementPattern times(PERFORM_TIMES_SHAPE);
  static const StatementPattern thru(PERFORM_THRU_SHAPE);
  static const StatementPattern simple(PERFORM_SHAPE);
  const std::string_view unit = INDENT_UNIT;
  // A loop around one call of its paragraph.
  auto loop_body = [&](std::string_view target, const JavaCondition* condition) {
    if (condition) write_condition_todo(out, indent, *condition);
    out.line({indent, unit, java_member_name(target), "();"});
    out.line({indent, "}"});
  };
  const std::string& raw = stmt.raw_text;
  if (auto m = varying.match(raw)) {
    const JavaPiece variable = java_receiver((*m)[1]);
    const JavaPiece start = java_value((*m)[2]);
    const JavaPiece step = java_value((*m)[3]);
    if (!variable || !start || !step) return write_todo_line(out, indent, raw);
    const JavaCondition condition = java_condition((*m)[4]);
    out.line({indent, "for (", *variable, " = ", *start, "; !(", condition.java, "); ", *variable, " += ", *step,
              ") {"});
    return loop_body((*m)[0], &condition);
  }
  if (auto m = until.match(raw)) {
    const JavaCondition condition = java_condition((*m)[1]);
    out.line({indent, "while (!(", condition.java, ")) {"});
    return loop_body((*m)[0], &condition);
  }
  if (auto m = times.match(raw)) {
    const JavaPiece count = java_value((*m)[1]);
    if (!count) return write_todo_line(out, indent, raw);
    out.line({indent, "for (int i = 0; i < ", *count, "; i++) {"});
    return loop_body((*m)[0], nullptr);
  }
  if (auto m = thru.match(raw)) {
    out.line({indent, "// PERFORM ", (*m)[0], " THRU ", (*m)[1]});
    out.line({indent, java_member_name((*m)[0]), "();"});
    out.line({indent, "// ... through ..."});
    return out.line({indent, java_member_name((*m)[1]), "();"});
  }
  if (auto m = simple.match(raw)) return out.line({indent, java_member_name((*m)[0]), "();"});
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
  const std::vector<std::string_view> names = list_items(target);
  if (names.size() == 1) return out.line({indent, java_member_name(names.front()), "();"});
  // GO TO P1 P2 ... DEPENDING ON X calls the X-th paragraph of the list.
  static const StatementPattern depending("{short} _ DEPENDING _ {rest}");
  static const StatementPattern on("ON _ {rest}");
  const auto m = depending.match(target);
  if (!m) return write_todo_line(out, indent, stmt.raw_text);
  const auto after_on = on.match((*m)[1]);
  const JavaPiece selector = java_value(after_on ? (*after_on)[0] : (*m)[1]);
  const std::vector<std::string_view> paragraphs = list_items((*m)[0]);
  if (!selector || paragraphs.empty()) return write_todo_line(out, indent, stmt.raw_text);
  const std::string_view unit = INDENT_UNIT;
  out.line({indent, "switch (", *selector, ") {"});
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    out.line({indent, unit, "case ", std::to_string(i + 1), ":"});
    out.line({indent, unit, unit, java_member_name(paragraphs[i]), "();"});
    out.line({indent, unit, unit, "break;"});
  }
  out.line({indent, "}"});
}

}  // namespace cobridge
