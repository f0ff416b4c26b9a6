// Control flow: IF, EVALUATE (as an if-chain or a switch), PERFORM of
// paragraphs and in-line PERFORM as Java loops, and the one-line kinds.
#include "control_flow.hpp"

#include <string>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"
#include "converters.hpp"
#include "statement_dispatch.hpp"
#include "statement_patterns.hpp"
#include "statement_shapes.hpp"
#include "translator_lines.hpp"

namespace cobridge {
namespace {

bool is_other(std::string_view when_value) { return text::to_upper(when_value) == "OTHER"; }

std::string_view evaluate_subject(const Statement& stmt) {
  static const StatementPattern evaluate(EVALUATE_SHAPE);
  const auto m = evaluate.match(stmt.raw_text);
  return m ? (*m)[0] : std::string_view{};
}

// EVALUATE TRUE becomes a chain of ifs, any other subject a switch.
bool is_switch_form(const Statement& evaluate) { return text::to_upper(evaluate_subject(evaluate)) != "TRUE"; }

// ---- EXIT PERFORM --------------------------------------------------------

enum class ExitKind { OTHER, PERFORM, PERFORM_CYCLE };

ExitKind exit_kind(std::string_view raw) {
  static const Regex exit_perform(R"(EXIT\s+PERFORM(\s+CYCLE)?\s*)", Regex::IGNORE_CASE);
  const auto m = exit_perform.full_match(raw);
  if (!m) return ExitKind::OTHER;
  return m->matched(1) ? ExitKind::PERFORM_CYCLE : ExitKind::PERFORM;
}

// The label of the in-line loop whose first line stands at `depth`: loops nest
// at different depths, so the labels of nested loops differ.
std::string loop_label(int depth) { return "loop" + std::to_string(depth); }

// Whether an EXIT PERFORM in the loop's body must name the loop: where a plain
// break would leave something else (a switch, or an inner loop of the same
// PERFORM), or where the PERFORM is a plain block. One walk over the body with
// its own stack, stopping at in-line PERFORMs nested in it, which are loops of
// their own: every statement is walked once, for its innermost loop.
bool exit_needs_label(std::span<const Statement> body, bool break_needs_label, bool cycle_leaves) {
  struct Pending {
    std::span<const Statement> list;
    bool in_switch;
  };
  std::vector<Pending> pending{{body, false}};
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    for (const Statement& stmt : next.list) {
      if (stmt.type == StatementType::EXIT) {
        const ExitKind kind = exit_kind(stmt.raw_text);
        if (kind == ExitKind::PERFORM && (break_needs_label || next.in_switch)) return true;
        if (kind == ExitKind::PERFORM_CYCLE && cycle_leaves) return true;
      }
      if (stmt.type == StatementType::PERFORM && stmt.is_inline) continue;
      const bool switch_branches = next.in_switch || (stmt.type == StatementType::EVALUATE && is_switch_form(stmt));
      pending.push_back({stmt.children, next.in_switch});
      pending.push_back({stmt.else_children, next.in_switch});
      for (const WhenBlock& when : stmt.when_blocks) pending.push_back({when.statements, switch_branches});
      for (const ConditionalPhrase& phrase : stmt.phrases) pending.push_back({phrase.statements, next.in_switch});
    }
  }
  return false;
}

// ---- Loop phrases ----------------------------------------------------------

struct VaryingClause {
  std::string_view variable, from, by, until;
};

enum class LoopKind { ONCE, FOREVER, UNTIL, TIMES, VARYING, UNRECOGNISED };

// The loop phrase of a PERFORM: what follows PERFORM, or the procedure names of
// an out-of-line PERFORM.
struct LoopPhrase {
  LoopKind kind = LoopKind::ONCE;
  bool test_after = false;
  std::string_view test_words;  // WITH TEST AFTER as written
  std::string_view operand;     // the UNTIL condition or the TIMES count
  std::vector<VaryingClause> varying;
};

// The text cut before each whole word AFTER that stands outside literals.
std::vector<std::string_view> split_at_after(std::string_view text) {
  static const Regex after_or_literal(R"('[^']*'?|"[^"]*"?|\bAFTER\b)", Regex::IGNORE_CASE);
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (const RegexMatch& m : after_or_literal.find_all(text)) {
    const std::string_view word = m.group();
    if (word.front() == '\'' || word.front() == '"') continue;
    pieces.push_back(text.substr(start, m.start() - start));
    start = m.start();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::optional<VaryingClause> parse_varying_clause(std::string_view clause) {
  static const StatementPattern with_step(LOOP_VARYING_SHAPE);
  static const StatementPattern without_step(LOOP_VARYING_BY_ONE_SHAPE);
  if (auto m = with_step.match(clause)) return VaryingClause{(*m)[1], (*m)[2], (*m)[3], (*m)[4]};
  if (auto m = without_step.match(clause)) return VaryingClause{(*m)[1], (*m)[2], "1", (*m)[3]};
  return std::nullopt;
}

LoopPhrase parse_loop_phrase(std::string_view phrase) {
  static const StatementPattern with_test(LOOP_WITH_TEST_SHAPE);
  static const StatementPattern test(LOOP_TEST_SHAPE);
  static const StatementPattern until(LOOP_UNTIL_SHAPE);
  static const StatementPattern times(LOOP_TIMES_SHAPE);
  static const Regex until_exit(R"(UNTIL\s+EXIT)", Regex::IGNORE_CASE);
  LoopPhrase loop;
  phrase = text::trim(phrase);
  auto m = with_test.match(phrase);
  if (!m) m = test.match(phrase);
  if (m) {
    const std::string_view rest = (*m)[m->size() - 1];
    loop.test_after = text::iequals((*m)[m->size() - 2], "AFTER");
    loop.test_words = text::trim(phrase.substr(0, static_cast<std::size_t>(rest.data() - phrase.data())));
    phrase = rest;
  }
  if (phrase.empty()) {
    loop.kind = loop.test_words.empty() ? LoopKind::ONCE : LoopKind::UNRECOGNISED;
    return loop;
  }
  if (text::iequals(phrase, "FOREVER") || until_exit.full_match(phrase)) {
    loop.kind = LoopKind::FOREVER;
    return loop;
  }
  if (auto u = until.match(phrase)) {
    loop.kind = LoopKind::UNTIL;
    loop.operand = (*u)[0];
    return loop;
  }
  if (text::to_upper(text::first_chars(phrase, 7)) == "VARYING") {
    loop.kind = LoopKind::VARYING;
    for (std::string_view clause : split_at_after(phrase)) {
      auto parsed = parse_varying_clause(text::trim(clause));
      if (!parsed) {
        loop.kind = LoopKind::UNRECOGNISED;
        loop.varying.clear();
        return loop;
      }
      loop.varying.push_back(*parsed);
    }
    return loop;
  }
  if (auto t = times.match(phrase); t && (*t)[1].empty()) {
    loop.kind = LoopKind::TIMES;
    loop.operand = (*t)[0];
    return loop;
  }
  loop.kind = LoopKind::UNRECOGNISED;
  return loop;
}

// Writes a PERFORM's loop around its body. `body(depth, context)` writes the
// body's lines; an in-line loop's body gets a context of its own, which EXIT
// PERFORM and nested counted loops read.
template <typename Body>
void write_loop(LineSink& out, const Statement& stmt, const Indent& indent, const LoopPhrase& loop, bool in_line,
                Body&& body) {
  const int depth = indent.depth();
  BlockContext inner = indent.context();
  if (in_line) {
    inner.in_loop = true;
    inner.loop_depth = depth;
    inner.break_needs_label = loop.kind == LoopKind::ONCE || loop.kind == LoopKind::UNRECOGNISED ||
                              (loop.kind == LoopKind::VARYING && loop.varying.size() > 1);
    inner.cycle_leaves = loop.kind == LoopKind::ONCE || loop.kind == LoopKind::UNRECOGNISED;
    if (loop.kind == LoopKind::TIMES) ++inner.counted_loops;
  }
  std::string label;
  if (in_line && exit_needs_label(stmt.children, inner.break_needs_label, inner.cycle_leaves)) {
    label = loop_label(depth) + ": ";
  }
  switch (loop.kind) {
    case LoopKind::UNRECOGNISED:
      keep_as_comment(out, stmt, indent);
      [[fallthrough]];
    case LoopKind::ONCE:
      if (!in_line) return body(depth, inner);
      out.line({indent, label, "{"});
      body(depth + 1, inner);
      return out.line({indent, "}"});
    case LoopKind::FOREVER:
      out.line({indent, label, "while (true) {"});
      body(depth + 1, inner);
      return out.line({indent, "}"});
    case LoopKind::UNTIL: {
      const std::string condition = _convert_condition(loop.operand);
      if (loop.test_after) {
        out.line({indent, label, "do {"});
        body(depth + 1, inner);
        return out.line({indent, "} while (!(", condition, "));"});
      }
      out.line({indent, label, "while (!(", condition, ")) {"});
      body(depth + 1, inner);
      return out.line({indent, "}"});
    }
    case LoopKind::TIMES: {
      // A paragraph's loop counts with i; an in-line loop's body is the
      // program's own code, so its counter gets a name no COBOL item has a
      // Java form of, one per nesting level.
      const std::string counter = in_line ? "times" + std::to_string(inner.counted_loops) : "i";
      out.line({indent, label, "for (int ", counter, " = 0; ", counter, " < ", _convert_operand(loop.operand), "; ",
                counter, "++) {"});
      body(depth + 1, inner);
      return out.line({indent, "}"});
    }
    case LoopKind::VARYING: {
      // Each AFTER phrase varies one loop further in.
      if (loop.test_after) write_todo_line(out, indent, loop.test_words);
      for (std::size_t i = 0; i < loop.varying.size(); ++i) {
        const VaryingClause& v = loop.varying[i];
        const std::string variable = to_camel_case(v.variable);
        out.line({Indent(depth + static_cast<int>(i)), i == 0 ? std::string_view(label) : std::string_view(),
                  "for (", variable, " = ", _convert_operand(v.from), "; !(", _convert_condition(v.until), "); ",
                  variable, " += ", _convert_operand(v.by), ") {"});
      }
      const int levels = static_cast<int>(loop.varying.size());
      body(depth + levels, inner);
      for (int i = levels - 1; i >= 0; --i) out.line({Indent(depth + i), "}"});
      return;
    }
  }
}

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
  _generate_statements(out, stmt.children, depth + 1, indent.context());
  if (!stmt.else_children.empty()) {
    out.line({indent, "} else {"});
    _generate_statements(out, stmt.else_children, depth + 1, indent.context());
  }
  out.line({indent, "}"});
}

void write_when_chain(LineSink& out, std::span<const WhenBlock> whens, const Indent& indent) {
  if (whens.empty()) return;
  bool first = true;
  for (const WhenBlock& when : whens) {
    if (is_other(when.condition)) {
      // OTHER as the only branch still opens an if, so that the chain stays Java.
      out.line({indent, first ? "if (true) {" : "} else {"});
    } else {
      out.line({indent, first ? "if (" : "} else if (", _convert_condition(when.condition), ") {"});
    }
    first = false;
    _generate_statements(out, when.statements, indent.depth() + 1, indent.context());
  }
  out.line({indent, "}"});
}

void _gen_evaluate(LineSink& out, const Statement& stmt, const Indent& indent) {
  const int depth = indent.depth();
  // Statements written before the first WHEN run before the evaluation.
  _generate_statements(out, stmt.children, depth, indent.context());
  const std::string_view subject = evaluate_subject(stmt);
  if (!is_switch_form(stmt)) {
    if (stmt.when_blocks.empty()) return keep_as_comment(out, stmt, indent);
    return write_when_chain(out, stmt.when_blocks, indent);
  }
  // A break in a case leaves the switch, not a loop around it.
  BlockContext in_switch = indent.context();
  in_switch.break_needs_label = true;
  const std::string_view unit = INDENT_UNIT;
  out.line({indent, "switch (", to_camel_case(subject), ") {"});
  for (const WhenBlock& when : stmt.when_blocks) {
    if (is_other(when.condition)) {
      out.line({indent, unit, "default:"});
    } else {
      out.line({indent, unit, "case ", _convert_operand(when.condition), ":"});
    }
    _generate_statements(out, when.statements, depth + 2, in_switch);
    out.line({indent, unit, unit, "break;"});
  }
  out.line({indent, "}"});
}

// PERFORM of paragraphs calls their methods, once or in a loop; an in-line
// PERFORM is a loop (or a block) around its own statements.
void _gen_perform(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern in_line(PERFORM_INLINE_SHAPE);
  static const StatementPattern thru(PERFORM_THRU_SHAPE);
  static const StatementPattern simple(PERFORM_SHAPE);
  const std::string& raw = stmt.raw_text;
  if (stmt.is_inline) {
    const auto m = in_line.match(raw);
    const LoopPhrase loop = parse_loop_phrase(m ? (*m)[0] : std::string_view{});
    return write_loop(out, stmt, indent, loop, true, [&](int depth, const BlockContext& context) {
      _generate_statements(out, stmt.children, depth, context);
    });
  }
  std::string_view first;
  std::string_view last;
  std::string_view phrase;
  if (auto m = thru.match(raw)) {
    first = (*m)[0];
    last = (*m)[2];
    phrase = (*m)[3];
  } else if (auto s = simple.match(raw)) {
    first = (*s)[0];
    phrase = (*s)[1];
  } else {
    return keep_as_comment(out, stmt, indent);
  }
  const LoopPhrase loop = parse_loop_phrase(phrase);
  write_loop(out, stmt, indent, loop, false, [&](int depth, const BlockContext&) {
    const Indent at(depth);
    if (last.empty()) return out.line({at, to_camel_case(first), "();"});
    // The paragraphs between the two are not called.
    out.line({at, "// PERFORM ", first, " THRU ", last});
    out.line({at, to_camel_case(first), "();"});
    out.line({at, "// ... through ..."});
    out.line({at, to_camel_case(last), "();"});
  });
  if (!stmt.children.empty()) write_block(out, stmt.children, indent);
}

// STOP RUN ends the program; RETURNING (or GIVING) names its exit status.
void _gen_stop_run(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern stop_run("STOP _ RUN ~ {rest}");
  static const StatementPattern returning("RETURNING|GIVING _ {rest}");
  const auto m = stop_run.match(stmt.raw_text);
  const std::string_view rest = m ? (*m)[0] : std::string_view{};
  if (rest.empty()) return out.line({indent, "System.exit(0);"});
  if (auto r = returning.match(rest)) return out.line({indent, "System.exit(", _convert_operand((*r)[1]), ");"});
  write_todo_line(out, indent, rest);
  out.line({indent, "System.exit(0);"});
}

// GOBACK leaves the paragraph's method; a RETURNING phrase has no place in a
// method without a result and is kept as a TODO line.
void _gen_goback(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const StatementPattern goback("GOBACK ~ {rest}");
  const auto m = goback.match(stmt.raw_text);
  if (m && !(*m)[0].empty()) write_todo_line(out, indent, (*m)[0]);
  out.line({indent, "return;"});
}

// EXIT PERFORM [CYCLE] inside an in-line PERFORM leaves or continues its loop;
// every other EXIT, whatever words follow it, leaves the paragraph's method.
void _gen_exit(LineSink& out, const Statement& stmt, const Indent& indent) {
  const BlockContext& context = indent.context();
  const ExitKind kind = context.in_loop ? exit_kind(stmt.raw_text) : ExitKind::OTHER;
  const bool leaves = kind == ExitKind::PERFORM || (kind == ExitKind::PERFORM_CYCLE && context.cycle_leaves);
  if (leaves) {
    if (!context.break_needs_label) return out.line({indent, "break;"});
    return out.line({indent, "break ", loop_label(context.loop_depth), ";"});
  }
  if (kind == ExitKind::PERFORM_CYCLE) return out.line({indent, "continue;"});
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
  if (target.empty()) return keep_as_comment(out, stmt, indent);
  out.line({indent, "// GO TO ", target, " - requires manual refactoring"});
  out.line({indent, to_camel_case(target), "();"});
}

}  // namespace cobridge
