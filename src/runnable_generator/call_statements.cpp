// CALL and CANCEL of separately compiled programs through the run unit.
#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {
namespace {

// Builds the text of a Java call from the program name and the USING operands, then writes it as a
// plain call or, when an exception phrase is present, as the condition of an if. The passing mode
// chooses the CallArg factory for an operand and carries over to the next one until another mode
// is named. CANCEL becomes one cancel call for each name listed. Operands with no matching form
// throw Untranslatable.
enum class Passing { REFERENCE, CONTENT, VALUE };

std::string call_arg(const Operand& operand, Passing passing) {
  if (passing == Passing::REFERENCE) {
    if (operand.kind != OperandKind::FIELD) throw Untranslatable("BY REFERENCE of a literal");
    return "CallArg.byReference(" + operand.java + ")";
  }
  if (passing == Passing::VALUE) {
    if (operand.kind == OperandKind::FIELD) return "CallArg.byValue(" + operand.java + ")";
    // A whole number becomes a Java long, so 5 is passed as 5L. A number with a decimal point or
    // comma has no such form and is rejected below.
    if (operand.kind == OperandKind::NUMBER && operand.text.find_first_of(".,") == std::string::npos) {
      return "CallArg.byValue(" + operand.text + "L)";
    }
    throw Untranslatable("BY VALUE operand");
  }
  if (operand.kind == OperandKind::FIELD) return "CallArg.byContent(" + operand.java + ")";
  if (operand.kind == OperandKind::TEXT) return "CallArg.byContent(" + operand.java + ")";
  throw Untranslatable("BY CONTENT operand");
}

// The called program's name: a literal, or an item holding it.
std::string program_name(WordCursor& cursor, TranslationContext& context) {
  const Operand name = read_operand(cursor, context);
  if (name.kind == OperandKind::TEXT) return name.java;
  // An item shorter in content than its length is padded with spaces, so the generated code trims
  // the name when the call runs.
  if (name.kind == OperandKind::FIELD) return name.java + ".displayText().trim()";
  throw Untranslatable("program name");
}

}  // namespace

bool translate_call(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                    JavaLines& out) {
  WordCursor cursor(words, 1);
  std::string call = program_name(cursor, context);
  if (cursor.accept("USING")) {
    Passing passing = Passing::REFERENCE;
    while (!cursor.at_end() && !cursor.peek_is("RETURNING") && !cursor.peek_is("END-CALL")) {
      if (cursor.accept("BY")) continue;
      if (cursor.accept("REFERENCE")) {
        passing = Passing::REFERENCE;
      } else if (cursor.accept("CONTENT")) {
        passing = Passing::CONTENT;
      } else if (cursor.accept("VALUE")) {
        passing = Passing::VALUE;
      } else if (cursor.accept("OMITTED")) {
        // Takes a position of its own, so the arguments after it keep the index under which the
        // called program binds them.
        call += ", CallArg.omitted()";
      } else {
        if (cursor.peek_is("ADDRESS")) throw Untranslatable("ADDRESS OF");
        call += ", " + call_arg(read_operand(cursor, context), passing);
      }
    }
  }
  if (cursor.peek_is("RETURNING")) throw Untranslatable("CALL RETURNING");
  cursor.accept("END-CALL");
  if (!cursor.at_end()) throw Untranslatable("unexpected '" + cursor.peek().text + "'");
  const std::vector<Statement>* on_exception = phrase_statements(stmt, PhraseKind::ON_EXCEPTION);
  if (!on_exception) on_exception = phrase_statements(stmt, PhraseKind::ON_OVERFLOW);
  const std::vector<Statement>* not_exception = phrase_statements(stmt, PhraseKind::NOT_ON_EXCEPTION);
  if (!not_exception) not_exception = phrase_statements(stmt, PhraseKind::NOT_ON_OVERFLOW);
  if (!on_exception && !not_exception) {
    out.line("call(" + call + ");");
    return true;
  }
  bool completes = true;
  out.open("if (!tryCall(" + call + ")) {");
  if (on_exception) completes = translate_statements(*on_exception, context, out);
  if (not_exception) {
    out.reopen("} else {");
    // The translation stands first in the condition, because || would skip it if completes came
    // before it and were true.
    completes = translate_statements(*not_exception, context, out) || completes || !on_exception;
  } else {
    // A successful call skips the exception branch and runs on, even if that branch ends the flow.
    completes = true;
  }
  out.close();
  return completes;
}

bool translate_cancel(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  while (!cursor.at_end()) {
    const Operand name = read_operand(cursor, context);
    if (name.kind == OperandKind::TEXT) {
      out.line("cancel(" + name.java + ");");
    } else if (name.kind == OperandKind::FIELD) {
      out.line("cancel(" + name.java + ".displayText());");
    } else {
      throw Untranslatable("program name");
    }
  }
  return true;
}

}  // namespace cobridge::runnable
