// STRING, UNSTRING and INSPECT through the runtime's builders; the OVERFLOW
// phrases run on the builder's outcome.
#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {
namespace {

// A sending operand as the builders take it: Field, String or Figurative.
std::string text_source(const Operand& operand) {
  // A number is passed as a Java string of its text, so its characters are sent as written. Kinds
  // not listed make the whole statement unsupported.
  switch (operand.kind) {
    case OperandKind::NUMBER: return java_string(operand.text);
    case OperandKind::FIELD:
    case OperandKind::TEXT:
    case OperandKind::FIGURATIVE: return operand.java;
    case OperandKind::ALL_TEXT: return operand.java;  // the caller took ALL as its own phrase word
    default: throw Untranslatable("operand " + operand.text);
  }
}

std::string field_of(const Operand& operand) {
  if (operand.kind != OperandKind::FIELD) throw Untranslatable("not a data item: " + operand.text);
  return operand.java;
}

// The end word is optional, but anything left after it throws, so a clause the translator did not
// understand makes the statement unsupported instead of being silently dropped.
void accept_end(WordCursor& cursor, std::string_view end_word) {
  cursor.accept(end_word);
  if (!cursor.at_end()) throw Untranslatable("unexpected '" + cursor.peek().text + "'");
}

// Runs `call` (a boolean expression, true when it did not overflow) and the OVERFLOW phrases.
bool emit_with_overflow(const Statement& stmt, const std::string& call, TranslationContext& context, JavaLines& out) {
  const std::vector<Statement>* on_overflow = phrase_statements(stmt, PhraseKind::ON_OVERFLOW);
  const std::vector<Statement>* not_overflow = phrase_statements(stmt, PhraseKind::NOT_ON_OVERFLOW);
  // With no phrase to choose between, the call stands alone and its result is ignored.
  if (!on_overflow && !not_overflow) {
    out.line(call + ";");
    return true;
  }
  bool completes = true;
  if (on_overflow) {
    out.open("if (!" + call + ") {");
    const bool a = translate_statements(*on_overflow, context, out);
    if (not_overflow) {
      out.reopen("} else {");
      const bool b = translate_statements(*not_overflow, context, out);
      // Control goes on if either branch can. Only when both end elsewhere, for instance each in a
      // GOBACK, are the statements that follow unreachable.
      completes = a || b;
    }
    out.close();
  } else {
    out.open("if (" + call + ") {");
    // The result is ignored because an if without else can always be passed by when its condition
    // is false. The same holds for ON OVERFLOW alone, where completes stays true.
    translate_statements(*not_overflow, context, out);
    out.close();
  }
  return completes;
}

// ALL before a pattern, as its own word or folded into the literal by the word splitter.
bool accept_all(WordCursor& cursor) {
  // Nothing is consumed in this case: the literal carries the ALL mark itself and must stay for
  // the read_operand that follows. A separate ALL word is consumed.
  if (cursor.peek().kind == WordKind::LITERAL && cursor.peek().all) return true;
  return cursor.accept("ALL");
}

// The end of the words counts as a stop, so loops built on this also finish when the closing END
// word is left out.
bool at_phrase_word(const WordCursor& cursor, std::initializer_list<std::string_view> stops) {
  if (cursor.at_end()) return true;
  for (std::string_view s : stops) {
    if (cursor.peek_is(s)) return true;
  }
  return false;
}

// BEFORE|AFTER INITIAL x, any number of them, applied to the phrase added last.
std::string inspect_limits(WordCursor& cursor, TranslationContext& context) {
  // Builds a chain of calls in source order: BEFORE INITIAL X AFTER Y gives .before(X).after(Y).
  // The caller appends it right after the phrase it limits.
  std::string calls;
  while (cursor.peek_is("BEFORE") || cursor.peek_is("AFTER")) {
    const std::string which = cursor.next().upper == "BEFORE" ? "before" : "after";
    cursor.accept("INITIAL");
    calls += "." + which + "(" + text_source(read_operand(cursor, context)) + ")";
  }
  return calls;
}

// The outer loop takes one counter per round, the inner one its phrases. C1 FOR ALL "A" "B" C2 FOR
// LEADING "0" becomes .tallying(C1).all("A").all("B").tallying(C2).leading("0"), with each operand
// in its Java form.
std::string inspect_tallying(WordCursor& cursor, TranslationContext& context) {
  std::string calls;
  while (!at_phrase_word(cursor, {"REPLACING", "END-INSPECT"})) {
    calls += ".tallying(" + field_of(read_reference(cursor, context)) + ")";
    if (!cursor.accept("FOR")) throw Untranslatable("INSPECT TALLYING without FOR");
    // Starts empty for each counter, so ALL or LEADING does not carry over from the previous one.
    // Within a counter it persists, which lets several patterns share one keyword.
    std::string mode;
    while (!at_phrase_word(cursor, {"REPLACING", "END-INSPECT"})) {
      if (cursor.accept("CHARACTERS")) {
        calls += ".characters()";
        calls += inspect_limits(cursor, context);
        continue;
      }
      if (accept_all(cursor)) {
        mode = "all";
      } else if (cursor.accept("LEADING")) {
        mode = "leading";
      } else if (mode.empty() || cursor.peek(1).is("FOR")) {
        break;  // the next counter
      }
      const std::string pattern = text_source(read_operand(cursor, context));
      calls += "." + mode + "(" + pattern + ")";
      calls += inspect_limits(cursor, context);
    }
  }
  return calls;
}

std::string inspect_replacing(WordCursor& cursor, TranslationContext& context) {
  std::string calls;
  // Persists across pairs, so ALL "A" BY "B" "C" BY "D" yields two replacingAll calls.
  std::string mode;
  while (!at_phrase_word(cursor, {"END-INSPECT"})) {
    if (cursor.accept("CHARACTERS")) {
      if (!cursor.accept("BY")) throw Untranslatable("INSPECT REPLACING CHARACTERS without BY");
      const std::string by = text_source(read_operand(cursor, context));
      calls += ".replacingCharacters(" + by + ")";
      calls += inspect_limits(cursor, context);
      // CHARACTERS ends the reach of an earlier keyword: a pattern after it must name ALL, LEADING
      // or FIRST again, or the statement throws.
      mode.clear();
      continue;
    }
    if (accept_all(cursor)) {
      mode = "replacingAll";
    } else if (cursor.accept("LEADING")) {
      mode = "replacingLeading";
    } else if (cursor.accept("FIRST")) {
      mode = "replacingFirst";
    } else if (mode.empty()) {
      throw Untranslatable("INSPECT REPLACING phrase at " + cursor.peek().text);
    }
    const std::string pattern = text_source(read_operand(cursor, context));
    if (!cursor.accept("BY")) throw Untranslatable("INSPECT REPLACING without BY");
    const std::string by = text_source(read_operand(cursor, context));
    calls += "." + mode + "(" + pattern + ", " + by + ")";
    calls += inspect_limits(cursor, context);
  }
  return calls;
}

}  // namespace

bool translate_string(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                      JavaLines& out) {
  // Starts at 1 to skip the verb.
  WordCursor cursor(words, 1);
  std::vector<std::string> parts;
  // Sources wait here until their DELIMITED phrase is read, since it comes after them and covers
  // all that are waiting. A B DELIMITED BY SIZE C DELIMITED BY X gives bySize(A), bySize(B) and
  // of(C, X).
  std::vector<std::string> pending;
  while (!cursor.at_end() && !cursor.peek_is("INTO")) {
    if (cursor.accept("DELIMITED")) {
      cursor.accept("BY");
      if (pending.empty()) throw Untranslatable("DELIMITED without sources");
      const bool by_size = cursor.accept("SIZE");
      const std::string delimiter = by_size ? "" : text_source(read_operand(cursor, context));
      for (const std::string& source : pending) {
        parts.push_back(by_size ? "StringPart.bySize(" + source + ")"
                                : "StringPart.of(" + source + ", " + delimiter + ")");
      }
      pending.clear();
      continue;
    }
    pending.push_back(text_source(read_operand(cursor, context)));
  }
  // Sources after the last DELIMITED phrase are sent whole.
  for (const std::string& source : pending) parts.push_back("StringPart.bySize(" + source + ")");
  if (!cursor.accept("INTO")) throw Untranslatable("STRING without INTO");
  const std::string target = field_of(read_reference(cursor, context));
  // The Java literal null, passed when there is no POINTER phrase, because the parts follow it as
  // further arguments and its place must be filled.
  std::string pointer = "null";
  cursor.accept("WITH");
  if (cursor.accept("POINTER")) pointer = field_of(read_reference(cursor, context));
  accept_end(cursor, "END-STRING");
  std::string call = "Strings.concat(" + target + ", " + pointer;
  for (const std::string& p : parts) call += ", " + p;
  return emit_with_overflow(stmt, call + ")", context, out);
}

bool translate_unstring(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                        JavaLines& out) {
  WordCursor cursor(words, 1);
  std::string call = "new Unstring(" + field_of(read_reference(cursor, context)) + ")";
  if (cursor.accept("DELIMITED")) {
    cursor.accept("BY");
    do {
      // Has to run before read_operand, as it may consume an ALL word standing in front of the
      // delimiter.
      const bool all = accept_all(cursor);
      call +=
          std::string(all ? ".delimitedByAll(" : ".delimitedBy(") + text_source(read_operand(cursor, context)) + ")";
    } while (cursor.accept("OR"));
  }
  if (!cursor.accept("INTO")) throw Untranslatable("UNSTRING without INTO");
  while (!at_phrase_word(cursor, {"WITH", "POINTER", "TALLYING", "END-UNSTRING"})) {
    const std::string target = field_of(read_reference(cursor, context));
    std::string delimiter_in = "null";
    std::string count_in = "null";
    // DELIMITER and COUNT are taken in either order. If just one is given, the other goes out as
    // null, as in .into(A, null, N); with neither, the one-argument form is used.
    while (cursor.peek_is("DELIMITER") || cursor.peek_is("COUNT")) {
      const bool delimiter = cursor.next().upper == "DELIMITER";
      cursor.accept("IN");
      (delimiter ? delimiter_in : count_in) = field_of(read_reference(cursor, context));
    }
    call += delimiter_in == "null" && count_in == "null"
                ? ".into(" + target + ")"
                : ".into(" + target + ", " + delimiter_in + ", " + count_in + ")";
  }
  cursor.accept("WITH");
  if (cursor.accept("POINTER")) call += ".pointer(" + field_of(read_reference(cursor, context)) + ")";
  if (cursor.accept("TALLYING")) {
    cursor.accept("IN");
    call += ".tallying(" + field_of(read_reference(cursor, context)) + ")";
  }
  accept_end(cursor, "END-UNSTRING");
  // The clauses so far only configure the builder. run() comes last, and its boolean drives the
  // OVERFLOW phrases.
  return emit_with_overflow(stmt, call + ".run()", context, out);
}

bool translate_inspect(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  std::string call = "Inspect.on(" + field_of(read_reference(cursor, context)) + ")";
  if (cursor.accept("CONVERTING")) {
    const std::string from = text_source(read_operand(cursor, context));
    if (!cursor.accept("TO")) throw Untranslatable("INSPECT CONVERTING without TO");
    const std::string to = text_source(read_operand(cursor, context));
    call += ".converting(" + from + ", " + to + ")";
    call += inspect_limits(cursor, context);
  } else {
    // Both phrases may appear, in this order; inspect_tallying stops at REPLACING so that it can
    // be picked up here. They join one chain and share a single run().
    if (cursor.accept("TALLYING")) call += inspect_tallying(cursor, context);
    if (cursor.accept("REPLACING")) call += inspect_replacing(cursor, context);
  }
  accept_end(cursor, "END-INSPECT");
  out.line(call + ".run();");
  return true;
}

}  // namespace cobridge::runnable
