// IF, EVALUATE and the statements that move control: PERFORM, GO TO, EXIT,
// STOP RUN, GOBACK, CONTINUE and NEXT SENTENCE.
#include "conditions.hpp"
#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {
namespace {

// The constant of a procedure name at the cursor ([OF|IN section]).
const ProcedureEntry* read_procedure(WordCursor& cursor, TranslationContext& context, int* number = nullptr,
                                     ProcedureRange* range = nullptr) {
  const Word& name = cursor.next();
  std::string qualifier;
  // OF or IN counts as a qualifier only when a word follows it. Both output pointers are optional:
  // GO TO needs just the first entry, while PERFORM needs the range with its last entry.
  if ((cursor.peek_is("OF") || cursor.peek_is("IN")) && cursor.peek(1).kind == WordKind::WORD) {
    cursor.next();
    qualifier = cursor.next().upper;
  }
  const std::optional<ProcedureRange> found = context.procedures.range(name.upper, qualifier);
  if (!found) throw Untranslatable("unknown procedure " + name.text);
  if (number) *number = found->first;
  if (range) *range = *found;
  return &context.procedures.entries[static_cast<std::size_t>(found->first)];
}

std::string constant_of(int number, const TranslationContext& context) {
  return context.procedures.entries[static_cast<std::size_t>(number)].constant;
}

// Java rejects unreachable statements, so callers must know whether a body can jump out of its
// loop. The generated text is searched for the break; the closing semicolon in the pattern keeps
// label x1 from matching "break x12;".
bool body_leaves_by(const JavaLines& body, const std::string& label) {
  for (const std::string& line : body.lines()) {
    if (line.find("break " + label + ";") != std::string::npos) return true;
  }
  return false;
}

// One VARYING or AFTER phrase: id FROM x BY y UNTIL condition.
struct Varying {
  Operand variable;
  Operand from;
  Operand by;
  std::string until;
};

// The phrases are read in the fixed order FROM, BY, UNTIL, and only BY may be missing, in which
// case the step is 1. `until` holds the condition that ends the loop, so emit_loop negates it to
// get the Java loop condition.
Varying read_varying(WordCursor& cursor, TranslationContext& context) {
  Varying v;
  v.variable = read_reference(cursor, context);
  if (!cursor.accept("FROM")) throw Untranslatable("VARYING without FROM");
  v.from = read_arithmetic(cursor, context);
  if (cursor.accept("BY")) {
    v.by = read_arithmetic(cursor, context);
  } else {
    v.by = Operand{OperandKind::NUMBER, number_constant("1", context), "1", true};
  }
  if (!cursor.accept("UNTIL")) throw Untranslatable("VARYING without UNTIL");
  v.until = read_condition(cursor, context);
  return v;
}

struct Loop {
  enum class Kind { ONCE, TIMES, UNTIL, VARYING } kind = Kind::ONCE;
  bool test_after = false;
  std::string times;
  std::string until;
  std::vector<Varying> varying;
};

// Reads what follows PERFORM or its procedure names. With no words left, the loop kind stays ONCE.
Loop read_loop(WordCursor& cursor, TranslationContext& context) {
  Loop loop;
  if (cursor.at_end()) return loop;
  // The count comes before its keyword, so TIMES is recognised by looking one word ahead. This
  // finds counts of a single word.
  if (cursor.peek(1).is("TIMES")) {
    const Operand count = read_operand(cursor, context);
    cursor.next();
    loop.kind = Loop::Kind::TIMES;
    // A literal count passes through a number to lose its leading zeros, since Java would take 010
    // for octal 8. An item's count is read when the generated program runs.
    loop.times = count.kind == OperandKind::NUMBER ? std::to_string(std::stoll(count.text))
                                                   : numeric_receiver(count) + ".longValue()";
    return loop;
  }
  // WITH is optional, but once it or TEST has been seen, AFTER or BEFORE must follow. BEFORE
  // changes nothing, as it is the default.
  if (cursor.accept("WITH") || cursor.peek_is("TEST")) {
    cursor.accept("TEST");
    if (cursor.accept("AFTER")) {
      loop.test_after = true;
    } else if (!cursor.accept("BEFORE")) {
      throw Untranslatable("WITH TEST");
    }
  }
  if (cursor.accept("UNTIL")) {
    if (cursor.peek_is("EXIT")) throw Untranslatable("UNTIL EXIT");
    loop.kind = Loop::Kind::UNTIL;
    loop.until = read_condition(cursor, context);
    return loop;
  }
  if (cursor.accept("VARYING")) {
    loop.kind = Loop::Kind::VARYING;
    loop.varying.push_back(read_varying(cursor, context));
    while (cursor.accept("AFTER")) loop.varying.push_back(read_varying(cursor, context));
    // VARYING is written as Java for loops, which test before the body, so a test after the body
    // cannot be expressed that way.
    if (loop.test_after) throw Untranslatable("VARYING WITH TEST AFTER");
    return loop;
  }
  if (cursor.accept("FOREVER")) throw Untranslatable("PERFORM FOREVER");
  throw Untranslatable("PERFORM phrase '" + cursor.peek().text + "'");
}

// This and step() return an expression without a semicolon, because both are placed inside the
// header of a for loop.
std::string move_into(const Operand& receiver, const Operand& value) {
  return receiver.java + ".move(" + move_source(value) + ")";
}

std::string step(const Varying& v) {
  const std::string target = numeric_receiver(v.variable);
  return target + ".store(Num.add(" + target + ".value(), " + decimal_of(v.by) + "), false, false)";
}

// Writes the loop around `body`; returns whether control can go on after it.
bool emit_loop(const Loop& loop, const std::string& label, const JavaLines& body, bool body_completes,
               TranslationContext& context, JavaLines& out) {
  // The label is empty for a PERFORM of procedures, whose body is one call without any break. Only
  // in-line bodies get a label, which EXIT PERFORM uses as its target.
  const bool leaves = body_leaves_by(body, label);
  const std::string prefix = label.empty() ? "" : label + ": ";
  switch (loop.kind) {
    case Loop::Kind::ONCE:
      out.open(prefix + "{");
      out.append(body);
      out.close();
      // A plain labelled block can be left in two ways: by reaching its end or by a break to its
      // label. If neither is possible, Java treats what follows as unreachable.
      return body_completes || leaves;
    case Loop::Kind::TIMES: {
      const std::string counter = context.temp("times");
      // The count is evaluated once, in the loop header, so a body that changes the count item
      // does not change the number of rounds. A count of 3 runs with the counter at 3, 2 and 1;
      // zero or a negative count runs the body not at all.
      out.open(prefix + "for (long " + counter + " = " + loop.times + "; " + counter + " > 0; " + counter + "--) {");
      out.append(body);
      out.close();
      return true;
    }
    case Loop::Kind::UNTIL:
      if (loop.test_after) {
        out.open(prefix + "do {");
        out.append(body);
        out.close("} while (!(" + loop.until + "));");
        return true;  // a CONTINUE-free body that cannot complete is caught below
      }
      out.open(prefix + "while (!(" + loop.until + ")) {");
      out.append(body);
      out.close();
      return true;
    case Loop::Kind::VARYING: {
      // Each VARYING or AFTER phrase opens one loop inside the previous one, so the last phrase
      // varies fastest and its variable starts again from its FROM value in each round of the loop
      // around it. Only the outermost loop carries the label, so a break to it leaves all of them.
      // The second loop below closes as many blocks as were opened.
      for (std::size_t i = 0; i < loop.varying.size(); ++i) {
        const Varying& v = loop.varying[i];
        out.open((i == 0 ? prefix : std::string()) + "for (" + move_into(v.variable, v.from) + "; !(" + v.until +
                 "); " + step(v) + ") {");
      }
      out.append(body);
      for (std::size_t i = 0; i < loop.varying.size(); ++i) out.close();
      return true;
    }
  }
  return true;
}

}  // namespace

// An in-line PERFORM translates its own statements into the loop body. Otherwise the body is a
// single runtime call with the first and last procedure constants. Both kinds share read_loop and
// emit_loop.
bool translate_perform(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                       JavaLines& out) {
  WordCursor cursor(words, 1);
  if (stmt.is_inline) {
    const Loop loop = read_loop(cursor, context);
    if (!cursor.at_end()) throw Untranslatable("PERFORM phrase");
    const std::string label = context.temp("perform");
    // The label must be on the stack while the body is translated, because translate_exit takes
    // the innermost label from its top. It is removed on the exception path too; otherwise a later
    // EXIT PERFORM could name a loop that does not enclose it.
    context.enclosing.loop_labels.push_back(label);
    JavaLines body;
    bool completes = false;
    try {
      completes = translate_statements(stmt.children, context, body);
    } catch (...) {
      context.enclosing.loop_labels.pop_back();
      throw;
    }
    context.enclosing.loop_labels.pop_back();
    if (loop.kind == Loop::Kind::UNTIL && loop.test_after && !completes && !body_leaves_by(body, label)) {
      // A do-while whose body never completes cannot complete either.
      emit_loop(loop, label, body, completes, context, out);
      return false;
    }
    return emit_loop(loop, label, body, completes, context, out);
  }
  ProcedureRange range;
  read_procedure(cursor, context, nullptr, &range);
  if (cursor.accept("THRU") || cursor.accept("THROUGH")) {
    ProcedureRange last;
    read_procedure(cursor, context, nullptr, &last);
    // The start comes from the first name and the end from the range of the second, so if that
    // name covers several entries, all of them are included.
    range.last = last.last;
  }
  const Loop loop = read_loop(cursor, context);
  if (!cursor.at_end()) throw Untranslatable("PERFORM phrase");
  JavaLines body;
  body.line("perform(" + constant_of(range.first, context) + ", " + constant_of(range.last, context) + ");");
  if (loop.kind == Loop::Kind::ONCE) {
    out.append(body);
    return true;
  }
  return emit_loop(loop, "", body, true, context, out);
}

bool translate_if(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  const std::string condition = read_condition(cursor, context);
  cursor.accept("THEN");
  if (!cursor.at_end()) throw Untranslatable("IF condition near '" + cursor.peek().text + "'");
  out.open("if (" + condition + ") {");
  const bool then_completes = translate_statements(stmt.children, context, out);
  // Without an ELSE the condition may be false, so control can go on even if the THEN branch never
  // completes. With an ELSE, both branches must fail to complete before the code after the IF
  // becomes unreachable.
  if (stmt.else_children.empty()) {
    out.close();
    return true;
  }
  out.reopen("} else {");
  const bool else_completes = translate_statements(stmt.else_children, context, out);
  out.close();
  return then_completes || else_completes;
}

namespace {

// One EVALUATE subject: TRUE, FALSE, a condition, or an operand.
struct Subject {
  enum class Kind { TRUE_VALUE, FALSE_VALUE, CONDITION, OPERAND } kind = Kind::OPERAND;
  Operand operand;
  std::string condition;
};

Subject read_subject(WordCursor& cursor, TranslationContext& context) {
  Subject subject;
  if (cursor.accept("TRUE")) {
    subject.kind = Subject::Kind::TRUE_VALUE;
    return subject;
  }
  if (cursor.accept("FALSE")) {
    subject.kind = Subject::Kind::FALSE_VALUE;
    return subject;
  }
  // A subject is first tried as an operand, which counts only if it reaches the end or ALSO. For A
  // > 5 that attempt does not cover the whole subject, so the cursor goes back to the start and
  // the words are read again as a condition. The exception is swallowed for the same reason.
  const std::size_t start = cursor.pos();
  if (!at_condition_name(cursor, context)) {
    try {
      subject.operand = read_arithmetic(cursor, context);
      if (cursor.at_end() || cursor.peek_is("ALSO")) return subject;
    } catch (const Untranslatable&) {
    }
  }
  cursor.seek(start);
  subject.kind = Subject::Kind::CONDITION;
  subject.condition = read_condition(cursor, context);
  return subject;
}

// The test of one WHEN object against its subject.
std::string object_test(const Subject& subject, WordCursor& cursor, TranslationContext& context) {
  // What an object may be depends on its subject: a condition for TRUE and FALSE, the word TRUE or
  // FALSE for a condition, and a value or range for an operand. ANY matches whatever the subject
  // is.
  if (cursor.accept("ANY")) return "true";
  switch (subject.kind) {
    case Subject::Kind::TRUE_VALUE: return "(" + read_condition(cursor, context) + ")";
    case Subject::Kind::FALSE_VALUE: return "!(" + read_condition(cursor, context) + ")";
    case Subject::Kind::CONDITION:
      if (cursor.accept("TRUE")) return "(" + subject.condition + ")";
      if (cursor.accept("FALSE")) return "!(" + subject.condition + ")";
      throw Untranslatable("WHEN object of a condition");
    case Subject::Kind::OPERAND: break;
  }
  const bool negated = cursor.accept("NOT");
  const Operand low = read_arithmetic(cursor, context);
  std::string test;
  if (cursor.accept("THRU") || cursor.accept("THROUGH")) {
    const Operand high = read_arithmetic(cursor, context);
    // For the range 10 THRU 20 this gives a test for >= 10 joined by && to one for <= 20, both
    // ends included. The outer parentheses let the "!" of a NOT cover the whole range and not just
    // its first half.
    test = "(" + compare_operands(subject.operand, ">=", low) + " && " + compare_operands(subject.operand, "<=", high) +
           ")";
  } else {
    test = "(" + compare_operands(subject.operand, "==", low) + ")";
  }
  return negated ? "!" + test : test;
}

// Objects are paired with subjects by position, so a WHEN with too few or too many of them is
// rejected. ANY adds nothing to the joined test: for two subjects, WHEN ANY ALSO 5 tests only the
// second. If every object is ANY, the result is plain "true".
std::string when_test(const std::vector<Subject>& subjects, const std::string& text, TranslationContext& context) {
  const std::vector<Word> words = split_words(text);
  WordCursor cursor(words);
  std::string test;
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    if (i > 0 && !cursor.accept("ALSO")) throw Untranslatable("WHEN without ALSO");
    const std::string one = object_test(subjects[i], cursor, context);
    if (one != "true") test += (test.empty() ? "" : " && ") + one;
  }
  if (!cursor.at_end()) throw Untranslatable("WHEN near '" + cursor.peek().text + "'");
  return test.empty() ? "true" : test;
}

}  // namespace

bool translate_evaluate(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                        JavaLines& out) {
  WordCursor cursor(words, 1);
  std::vector<Subject> subjects{read_subject(cursor, context)};
  while (cursor.accept("ALSO")) subjects.push_back(read_subject(cursor, context));
  if (!cursor.at_end()) throw Untranslatable("EVALUATE subject");
  bool completes = false;
  bool has_other = false;
  bool first = true;
  std::string pending;  // WHENs that share the statements of the next one
  for (const WhenBlock& when : stmt.when_blocks) {
    const std::vector<Word> cond_words = split_words(when.condition);
    const bool other = cond_words.size() == 1 && cond_words[0].is("OTHER");
    std::string test;
    if (!other) {
      test = when_test(subjects, when.condition, context);
      // Two WHENs in a row, with tests p and q and statements only after the second, become "p ||
      // q". No extra parentheses are needed around tests joined by &&, which binds tighter than ||
      // in Java.
      if (!pending.empty()) test = pending + " || " + test;
    }
    if (!other && when.statements.empty()) {
      pending = test;
      continue;
    }
    // OTHER needs no pending tests: cases that match one of them reach the final else anyway. If
    // OTHER is the first branch written, there is no if to attach to, so a bare block is opened.
    pending.clear();
    if (other) {
      has_other = true;
      if (first) {
        out.open("{");
      } else {
        out.reopen("} else {");
      }
    } else if (first) {
      out.open("if (" + test + ") {");
    } else {
      out.reopen("} else if (" + test + ") {");
    }
    first = false;
    // The call stands on the left of || on purpose: with the operands swapped, short-circuiting
    // would skip translating every branch after the first one that completes.
    completes = translate_statements(when.statements, context, out) || completes;
    if (other) break;
  }
  if (!first) out.close();
  // Control can go on if some branch completes, if no OTHER catches the remaining cases, or if no
  // branch was written at all.
  return completes || !has_other || first;
}

// A jump is a Java return of the target's constant, so nothing after it in the same block is
// reachable. The cursor starts at 2 to skip both GO and TO.
bool translate_go_to(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 2);
  std::vector<int> targets;
  while (!cursor.at_end() && !cursor.peek_is("DEPENDING")) {
    int number = 0;
    read_procedure(cursor, context, &number);
    targets.push_back(number);
  }
  if (targets.empty()) throw Untranslatable("GO TO without a procedure");
  if (!cursor.accept("DEPENDING")) {
    if (targets.size() != 1) throw Untranslatable("GO TO with several procedures");
    out.line("return " + constant_of(targets[0], context) + ";");
    return false;
  }
  cursor.accept("ON");
  const Operand selector = read_reference(cursor, context);
  out.open("switch (" + numeric_receiver(selector) + ".intValue()) {");
  // The selector counts from 1, hence i + 1. With targets A, B and C, a selector of 2 returns B's
  // constant; 0 or 4 reaches the default and goes on with the next statement, which is why this
  // form returns true.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    out.line("case " + std::to_string(i + 1) + ": return " + constant_of(targets[i], context) + ";");
  }
  out.line("default: break;");
  out.close();
  return true;
}

bool translate_exit(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  if (words.size() == 1) {
    // A bare EXIT does nothing, so it leaves only a Java comment and control goes on. The
    // PARAGRAPH, SECTION and PROGRAM forms return a marker constant from the Java method and end
    // the block.
    out.line("// EXIT");
    return true;
  }
  if (words[1].is("PARAGRAPH")) {
    out.line("return NEXT;");
    return false;
  }
  if (words[1].is("SECTION")) {
    out.line("return EXIT_SECTION;");
    return false;
  }
  if (words[1].is("PROGRAM")) {
    out.line("return EXIT_PROGRAM;");
    return false;
  }
  if (words[1].is("PERFORM")) {
    if (context.enclosing.loop_labels.empty()) throw Untranslatable("EXIT PERFORM outside an in-line PERFORM");
    const bool cycle = words.size() > 2 && words[2].is("CYCLE");
    // The top of the stack is the innermost in-line PERFORM, the one EXIT PERFORM refers to. CYCLE
    // goes on to the next round instead of leaving.
    out.line(std::string(cycle ? "continue " : "break ") + context.enclosing.loop_labels.back() + ";");
    return false;
  }
  throw Untranslatable("EXIT " + words[1].text);
}

bool translate_stop(const Statement&, const std::vector<Word>& words, TranslationContext&, JavaLines& out) {
  if (words.size() < 2 || !words[1].is("RUN")) throw Untranslatable("STOP literal");
  out.line("stopRun();");
  // To the Java compiler this is an ordinary method call, so the statements after it still count
  // as reachable. The same holds for goback() below.
  return true;
}

bool translate_goback(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines& out) {
  out.line("goback();");
  return true;
}

bool translate_continue(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines& out) {
  out.line("// CONTINUE");
  return true;
}

bool translate_next_sentence(const Statement&, const std::vector<Word>&, TranslationContext& context, JavaLines& out) {
  // The label has to be set by whoever translates the enclosing sentence; without one there is no
  // block to break out of.
  if (context.enclosing.sentence_label.empty()) throw Untranslatable("NEXT SENTENCE");
  out.line("break " + context.enclosing.sentence_label + ";");
  return false;
}

}  // namespace cobridge::runnable
