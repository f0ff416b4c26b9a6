// Control flow: IF, EVALUATE (as an if-chain or a switch), PERFORM of
// paragraphs and in-line PERFORM as Java loops, and the one-line kinds.
#include "control_flow.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "converters.hpp"
#include "statement_dispatch.hpp"
#include "statement_patterns.hpp"
#include "statement_shapes.hpp"
#include "support/java_text.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"
#include "translator_lines.hpp"

namespace cobridge {
namespace {

bool is_other(std::string_view when_value) { return text::to_upper(when_value) == "OTHER"; }

std::string_view evaluate_subject(const Statement& stmt) {
  static const StatementPattern evaluate(EVALUATE_SHAPE);
  const auto m = evaluate.match(stmt.raw_text);
  return m ? (*m)[0] : std::string_view{};
}

bool is_truth(std::string_view subject) { return text::to_upper(subject) == "TRUE"; }

// The switch of an EVALUATE: its subject and one label per WHEN (empty for
// OTHER), in Java.
struct SwitchForm {
  std::string subject;
  std::vector<std::string> labels;
};

// An EVALUATE of one subject becomes a switch when the subject and every WHEN
// value have a Java form; EVALUATE TRUE, and one of several subjects (ALSO),
// ranges (THRU) or negations (NOT), becomes an if-chain instead.
std::optional<SwitchForm> switch_form(const Statement& evaluate) {
  const std::string_view subject = evaluate_subject(evaluate);
  if (is_truth(subject)) return std::nullopt;
  JavaPiece java_subject = java_receiver(subject);
  if (!java_subject) return std::nullopt;
  SwitchForm form{std::move(*java_subject), {}};
  for (const WhenBlock& when : evaluate.when_blocks) {
    if (is_other(when.condition)) {
      form.labels.emplace_back();
      continue;
    }
    JavaPiece label = java_value(when.condition);
    if (!label) return std::nullopt;
    form.labels.push_back(std::move(*label));
  }
  return form;
}

bool is_switch_form(const Statement& evaluate) { return switch_form(evaluate).has_value(); }

// Stacked WHENs (WHEN 1 WHEN 2 statements) share the statements of the last
// one: a WHEN without statements of its own that another follows belongs to
// the next. Each group is [first, last], the statements being those of last.
struct WhenGroup {
  std::size_t first;
  std::size_t last;
};

std::vector<WhenGroup> when_groups(std::span<const WhenBlock> whens) {
  std::vector<WhenGroup> groups;
  std::size_t first = 0;
  for (std::size_t i = 0; i < whens.size(); ++i) {
    if (whens[i].statements.empty() && i + 1 < whens.size()) continue;
    groups.push_back({first, i});
    first = i + 1;
  }
  return groups;
}

// The branches of an if-chain, one per group of stacked WHENs, their conditions
// joined by ||. WHEN OTHER is the final else; one that stands first, or before
// further WHENs, becomes a branch taken always, so the chain stays an if-chain
// whatever the order.
class IfChain {
 public:
  IfChain(LineSink& out, const Indent& indent) : out_(out), indent_(indent) {}

  // No conditions: OTHER.
  void branch(const std::vector<JavaCondition>& conditions, std::span<const Statement> statements, bool last) {
    if (conditions.empty() && last && started_) {
      out_.line({indent_, "} else {"});
    } else {
      out_.line({indent_, started_ ? "} else if (" : "if (", joined(conditions), ") {"});
      for (const JavaCondition& condition : conditions) write_condition_todo(out_, indent_, condition);
    }
    started_ = true;
    _generate_statements(out_, statements, indent_.depth() + 1, indent_.context());
  }

  void close() {
    if (started_) out_.line({indent_, "}"});
  }

 private:
  // One condition as it is; several each in parentheses, joined by ||. One
  // that has no Java form makes the branch one taken always.
  static std::string joined(const std::vector<JavaCondition>& conditions) {
    if (conditions.empty()) return "true";
    if (conditions.size() == 1) return conditions.front().java;
    std::string java;
    for (const JavaCondition& condition : conditions) {
      if (!condition.translated) return "true";
      if (!java.empty()) java += " || ";
      java += "(" + condition.java + ")";
    }
    return java;
  }

  LineSink& out_;
  const Indent& indent_;
  bool started_ = false;
};

// An if-chain over WHEN blocks, each condition given by `condition_of`.
template <typename ConditionOf>
void write_if_chain(LineSink& out, std::span<const WhenBlock> whens, const Indent& indent, ConditionOf condition_of) {
  IfChain chain(out, indent);
  const std::vector<WhenGroup> groups = when_groups(whens);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::vector<JavaCondition> conditions;
    bool other = false;
    for (std::size_t i = groups[g].first; i <= groups[g].last; ++i) {
      if (is_other(whens[i].condition)) {
        other = true;
        continue;
      }
      conditions.push_back(condition_of(whens[i].condition));
    }
    if (other) conditions.clear();
    chain.branch(conditions, whens[groups[g].last].statements, g + 1 == groups.size());
  }
  chain.close();
}

std::vector<std::string_view> split_also(std::string_view text) {
  static const Regex also(word_phrase_pattern("ALSO"), Regex::IGNORE_CASE);
  std::vector<std::string_view> parts;
  for (std::string_view p : also.split(text)) parts.push_back(text::trim(p));
  return parts;
}

// One WHEN object without its NOT: the object, and whether NOT stood before it.
std::pair<std::string_view, bool> without_negation(std::string_view object) {
  static const StatementPattern negation("NOT _ {rest}");
  if (auto m = negation.match(object)) return {(*m)[0], true};
  return {object, false};
}

// The WHEN values of a range (THRU), or the one value.
std::vector<std::string_view> object_values(std::string_view object) {
  static const StatementPattern range("{short} _ THRU|THROUGH _ {rest}");
  if (auto m = range.match(object)) return {(*m)[0], (*m)[2]};
  return {object};
}

// For each subject of an EVALUATE, whether its WHEN values are texts (a literal
// or SPACES among them): a text is compared by its value, never by ==.
std::vector<bool> subjects_of_text(std::size_t subjects, std::span<const WhenBlock> whens) {
  std::vector<bool> text(subjects, false);
  for (const WhenBlock& when : whens) {
    const std::vector<std::string_view> objects = split_also(when.condition);
    for (std::size_t k = 0; k < objects.size() && k < subjects; ++k) {
      for (std::string_view value : object_values(without_negation(objects[k]).first)) {
        const std::string java = _convert_operand(value);
        if (!java.empty() && java.front() == '"') text[k] = true;
      }
    }
  }
  return text;
}

// One WHEN of an EVALUATE of subjects, as a condition: each object compared
// with its subject (ANY matches anything, NOT negates, THRU gives a range), the
// objects of a TRUE or FALSE subject being conditions themselves. A subject of
// text is compared with equals and compareTo.
JavaCondition when_condition(const std::vector<std::string_view>& subjects, const std::vector<bool>& of_text,
                             std::string_view when_text) {
  const std::vector<std::string_view> objects = split_also(when_text);
  std::string java;
  for (std::size_t k = 0; k < objects.size(); ++k) {
    if (text::to_upper(objects[k]) == "ANY") continue;
    const std::string_view subject = k < subjects.size() ? subjects[k] : std::string_view("TRUE");
    auto [object, negate] = without_negation(objects[k]);
    std::string part;
    const std::string upper_subject = text::to_upper(subject);
    if (upper_subject == "TRUE" || upper_subject == "FALSE") {
      part = _convert_condition(object);
      if (upper_subject == "FALSE") negate = !negate;
    } else {
      const std::string s = _convert_operand(subject);
      const bool by_value = k < of_text.size() && of_text[k];
      const std::vector<std::string_view> values = object_values(object);
      if (values.size() == 2) {
        const std::string low = _convert_operand(values[0]);
        const std::string high = _convert_operand(values[1]);
        part = by_value ? s + ".compareTo(" + low + ") >= 0 && " + s + ".compareTo(" + high + ") <= 0"
                        : s + " >= " + low + " && " + s + " <= " + high;
      } else {
        const std::string value = _convert_operand(object);
        part = by_value ? s + ".equals(" + value + ")" : s + " == " + value;
      }
    }
    if (!java.empty()) java += " && ";
    java += negate ? "!(" + part + ")" : (objects.size() > 1 ? "(" + part + ")" : part);
  }
  if (java.empty()) return {"true", true, {}};
  if (!java::is_expression(java)) return {"true", false, text::trim(when_text)};
  return {std::move(java), true, {}};
}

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

// One VARYING or AFTER phrase in Java.
struct VaryingClause {
  std::string variable, from, by;
  JavaCondition until;
};

enum class LoopKind { ONCE, FOREVER, UNTIL, TIMES, VARYING, UNRECOGNISED };

// The loop phrase of a PERFORM: what follows PERFORM, or the procedure names of
// an out-of-line PERFORM.
struct LoopPhrase {
  LoopKind kind = LoopKind::ONCE;
  bool test_after = false;
  std::string_view test_words;            // WITH TEST AFTER as written
  JavaCondition until{"true", true, {}};  // UNTIL
  std::string count;                      // TIMES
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

// Nothing when the clause has another shape or a piece has no Java form.
std::optional<VaryingClause> parse_varying_clause(std::string_view clause) {
  static const StatementPattern with_step(LOOP_VARYING_SHAPE);
  static const StatementPattern without_step(LOOP_VARYING_BY_ONE_SHAPE);
  std::string_view variable, from, by = "1", until;
  if (auto m = with_step.match(clause)) {
    variable = (*m)[1], from = (*m)[2], by = (*m)[3], until = (*m)[4];
  } else if (auto n = without_step.match(clause)) {
    variable = (*n)[1], from = (*n)[2], until = (*n)[3];
  } else {
    return std::nullopt;
  }
  JavaPiece java_variable = java_receiver(variable);
  JavaPiece java_from = java_value(from);
  JavaPiece java_by = java_value(by);
  if (!java_variable || !java_from || !java_by) return std::nullopt;
  return VaryingClause{std::move(*java_variable), std::move(*java_from), std::move(*java_by), java_condition(until)};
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
    loop.until = java_condition((*u)[0]);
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
    JavaPiece count = java_value((*t)[0]);
    loop.kind = count ? LoopKind::TIMES : LoopKind::UNRECOGNISED;
    if (count) loop.count = std::move(*count);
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
    case LoopKind::UNRECOGNISED: keep_as_comment(out, stmt, indent); [[fallthrough]];
    case LoopKind::ONCE:
      if (!in_line) return body(depth, inner);
      out.line({indent, label, "{"});
      body(depth + 1, inner);
      return out.line({indent, "}"});
    case LoopKind::FOREVER:
      out.line({indent, label, "while (true) {"});
      body(depth + 1, inner);
      return out.line({indent, "}"});
    case LoopKind::UNTIL:
      if (loop.test_after) {
        out.line({indent, label, "do {"});
        write_condition_todo(out, indent, loop.until);
        body(depth + 1, inner);
        return out.line({indent, "} while (!(", loop.until.java, "));"});
      }
      out.line({indent, label, "while (!(", loop.until.java, ")) {"});
      write_condition_todo(out, indent, loop.until);
      body(depth + 1, inner);
      return out.line({indent, "}"});
    case LoopKind::TIMES: {
      // A paragraph's loop counts with i; an in-line loop's body is the
      // program's own code, so its counter gets a name no COBOL item has a
      // Java form of, one per nesting level.
      const std::string counter = in_line ? "times" + std::to_string(inner.counted_loops) : "i";
      out.line({indent, label, "for (int ", counter, " = 0; ", counter, " < ", loop.count, "; ", counter, "++) {"});
      body(depth + 1, inner);
      return out.line({indent, "}"});
    }
    case LoopKind::VARYING: {
      // Each AFTER phrase varies one loop further in.
      if (loop.test_after) write_todo_line(out, indent, loop.test_words);
      for (std::size_t i = 0; i < loop.varying.size(); ++i) {
        const VaryingClause& v = loop.varying[i];
        const Indent level(depth + static_cast<int>(i));
        out.line({level, i == 0 ? std::string_view(label) : std::string_view(), "for (", v.variable, " = ", v.from,
                  "; !(", v.until.java, "); ", v.variable, " += ", v.by, ") {"});
        write_condition_todo(out, level, v.until);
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
    const JavaCondition condition = m ? java_condition((*m)[0]) : JavaCondition{"true", true, {}};
    out.line({indent, "if (", condition.java, ") {"});
    write_condition_todo(out, indent, condition);
  }
  _generate_statements(out, stmt.children, depth + 1, indent.context());
  if (!stmt.else_children.empty()) {
    out.line({indent, "} else {"});
    _generate_statements(out, stmt.else_children, depth + 1, indent.context());
  }
  out.line({indent, "}"});
}

void write_when_chain(LineSink& out, std::span<const WhenBlock> whens, const Indent& indent) {
  write_if_chain(out, whens, indent, [](std::string_view condition) { return java_condition(condition); });
}

// EVALUATE TRUE is an if-chain of its WHEN conditions, any other EVALUATE a
// switch on its subject; an EVALUATE whose subject or WHEN values have no Java
// form for a switch (ALSO, THRU, NOT) is an if-chain of comparisons instead.
void _gen_evaluate(LineSink& out, const Statement& stmt, const Indent& indent) {
  const int depth = indent.depth();
  // Statements written before the first WHEN run before the evaluation.
  _generate_statements(out, stmt.children, depth, indent.context());
  const std::optional<SwitchForm> form = switch_form(stmt);
  if (!form) {
    if (stmt.when_blocks.empty()) return keep_as_comment(out, stmt, indent);
    const std::string_view subject = evaluate_subject(stmt);
    if (is_truth(subject)) return write_when_chain(out, stmt.when_blocks, indent);
    const std::vector<std::string_view> subjects = split_also(subject);
    const std::vector<bool> of_text = subjects_of_text(subjects.size(), stmt.when_blocks);
    return write_if_chain(out, stmt.when_blocks, indent,
                          [&](std::string_view condition) { return when_condition(subjects, of_text, condition); });
  }
  // A break in a case leaves the switch, not a loop around it.
  BlockContext in_switch = indent.context();
  in_switch.break_needs_label = true;
  const std::string_view unit = INDENT_UNIT;
  out.line({indent, "switch (", form->subject, ") {"});
  // Stacked WHENs are labels of one case, which falls through to their statements.
  for (const WhenGroup& group : when_groups(stmt.when_blocks)) {
    for (std::size_t i = group.first; i <= group.last; ++i) {
      if (form->labels[i].empty()) {
        out.line({indent, unit, "default:"});
      } else {
        out.line({indent, unit, "case ", form->labels[i], ":"});
      }
    }
    _generate_statements(out, stmt.when_blocks[group.last].statements, depth + 2, in_switch);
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
    if (last.empty()) return out.line({at, java_member_name(first), "();"});
    // The paragraphs between the two are not called.
    out.line({at, "// PERFORM ", first, " THRU ", last});
    out.line({at, java_member_name(first), "();"});
    out.line({at, "// ... through ..."});
    out.line({at, java_member_name(last), "();"});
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
  if (auto r = returning.match(rest)) {
    if (const JavaPiece status = java_value((*r)[1])) return out.line({indent, "System.exit(", *status, ");"});
  }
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

// The words that may follow EXIT: each form leaves the method (or, for PERFORM,
// the in-line loop around it).
constexpr std::string_view EXIT_FORMS[] = {"", "PROGRAM", "PARAGRAPH", "SECTION", "METHOD", "FUNCTION", "PERFORM"};

// Words after EXIT that name none of its forms, or nothing.
std::string_view unknown_exit_words(std::string_view raw) {
  static const StatementPattern exit_words("EXIT ~ {rest}");
  const auto m = exit_words.match(raw);
  if (!m) return {};
  const std::string_view words = (*m)[0];
  static const Regex perform_cycle(R"(PERFORM\s+CYCLE)", Regex::IGNORE_CASE);
  if (perform_cycle.full_match(words)) return {};
  const std::string upper = text::to_upper(words);
  const bool known = std::any_of(std::begin(EXIT_FORMS), std::end(EXIT_FORMS),
                                 [&upper](std::string_view form) { return upper == form; });
  return known ? std::string_view() : words;
}

// EXIT PERFORM [CYCLE] inside an in-line PERFORM leaves or continues its loop;
// every other EXIT leaves the paragraph's method, and words after it that name
// no form of EXIT are kept on a TODO line.
void _gen_exit(LineSink& out, const Statement& stmt, const Indent& indent) {
  const BlockContext& context = indent.context();
  const ExitKind kind = context.in_loop ? exit_kind(stmt.raw_text) : ExitKind::OTHER;
  const bool leaves = kind == ExitKind::PERFORM || (kind == ExitKind::PERFORM_CYCLE && context.cycle_leaves);
  if (leaves) {
    if (!context.break_needs_label) return out.line({indent, "break;"});
    return out.line({indent, "break ", loop_label(context.loop_depth), ";"});
  }
  if (kind == ExitKind::PERFORM_CYCLE) return out.line({indent, "continue;"});
  if (const std::string_view words = unknown_exit_words(stmt.raw_text); !words.empty()) {
    write_todo_line(out, indent, words);
  }
  out.line({indent, "return;"});
}

void _gen_continue(LineSink& out, const Statement&, const Indent& indent) { out.line({indent, "// CONTINUE"}); }

// The jump becomes a call of the target paragraph, marked for rework by hand:
// control runs on into the next statement, as after a PERFORM.
void _gen_go_to(LineSink& out, const Statement& stmt, const Indent& indent) {
  // A GO TO without a target has nothing to call; it keeps its text instead.
  const std::string target = _extract_after(stmt.raw_text, "GO TO");
  if (target.empty()) return keep_as_comment(out, stmt, indent);
  const std::vector<std::string_view> names = list_items(target);
  if (names.size() == 1) {
    out.line({indent, "// GO TO ", target, " - requires manual refactoring"});
    return out.line({indent, java_member_name(names.front()), "();"});
  }
  // GO TO P1 P2 ... DEPENDING ON X calls the X-th paragraph of the list.
  static const StatementPattern depending("{short} _ DEPENDING _ {rest}");
  static const StatementPattern on("ON _ {rest}");
  const auto m = depending.match(target);
  if (!m) return keep_as_comment(out, stmt, indent);
  const auto after_on = on.match((*m)[1]);
  const JavaPiece selector = java_value(after_on ? (*after_on)[0] : (*m)[1]);
  const std::vector<std::string_view> paragraphs = list_items((*m)[0]);
  if (!selector || paragraphs.empty()) return keep_as_comment(out, stmt, indent);
  out.line({indent, "// GO TO ", target, " - requires manual refactoring"});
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
