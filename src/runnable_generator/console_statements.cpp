// DISPLAY and ACCEPT.
#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {

// Gathers the Java text of the operands first and writes the call last, because UPON and NO
// ADVANCING come after the operands yet decide which method is called.
bool translate_display(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                       JavaLines& out) {
  if (!stmt.phrases.empty()) throw Untranslatable("DISPLAY ON EXCEPTION");
  // Starts at the second word, past the verb.
  WordCursor cursor(words, 1);
  std::vector<std::string> parts;
  std::string device;
  bool advancing = true;
  while (!cursor.at_end()) {
    if (cursor.accept("UPON")) {
      // The loop goes on after the device, so NO ADVANCING may stand before or after UPON.
      device = cursor.next().upper;
      continue;
    }
    if (cursor.peek_is("WITH") || cursor.peek_is("NO")) {
      cursor.accept("WITH");
      // WITH is optional, but NO and ADVANCING must both be there; a partial phrase is refused.
      if (!cursor.accept("NO") || !cursor.accept("ADVANCING")) throw Untranslatable("DISPLAY phrase");
      advancing = false;
      continue;
    }
    if (cursor.peek_is("AT") || cursor.peek_is("LINE") || cursor.peek_is("COLUMN") || cursor.peek_is("ERASE")) {
      throw Untranslatable("screen DISPLAY");
    }
    // DISPLAY takes no expressions: a sign before a number is the literal's own.
    if ((cursor.peek_is("-") || cursor.peek_is("+")) && cursor.peek().kind == WordKind::OPERATOR &&
        cursor.peek(1).kind == WordKind::NUMBER) {
      // split_words cuts "5 -3" into 5, - and 3, and the last two are joined again here. The sign
      // is read in its own statement because C++ does not fix the order of two next() calls within
      // one expression.
      const std::string sign = cursor.next().text;
      parts.push_back(java_string(sign + cursor.next().text));
      continue;
    }
    const Operand part = read_operand(cursor, context);
    switch (part.kind) {
      case OperandKind::NUMBER: parts.push_back(java_string(part.text)); break;  // shown as written
      case OperandKind::ALL_TEXT: throw Untranslatable("DISPLAY ALL");
      default: parts.push_back(part.java);
    }
  }
  std::string list;
  for (const std::string& p : parts) list += (list.empty() ? "" : ", ") + p;
  if (device.empty() || device == "CONSOLE" || device == "SYSOUT") {
    out.line(std::string("Display.") + (advancing ? "line(" : "noAdvancing(") + list + ");");
  } else if (device == "SYSERR" || device == "STDERR") {
    // The device name is the first argument, so a comma is needed only when operands follow.
    out.line(std::string("Display.") + (advancing ? "lineUpon(" : "noAdvancingUpon(") + "\"SYSERR\"" +
             (list.empty() ? "" : ", ") + list + ");");
  } else {
    throw Untranslatable("DISPLAY UPON " + device);
  }
  return true;
}

// Reads the target first; what follows it picks the runtime call. With nothing after the target,
// the value comes from the input.
bool translate_accept(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                      JavaLines& out) {
  if (!stmt.phrases.empty()) throw Untranslatable("ACCEPT ON EXCEPTION");
  WordCursor cursor(words, 1);
  const Operand target = read_reference(cursor, context);
  if (cursor.at_end()) {
    out.line("Accept.fromInput(" + target.java + ");");
    return true;
  }
  if (!cursor.accept("FROM")) throw Untranslatable("ACCEPT phrase");
  const std::string source = cursor.next().upper;
  const bool long_form = cursor.accept("YYYYMMDD") || cursor.accept("YYYYDDD");
  // Words left over are refused, so a phrase with no translation is not silently dropped.
  if (!cursor.at_end()) throw Untranslatable("ACCEPT FROM phrase");
  if (source == "DATE") {
    // The long-form flag is passed to the date call only when it is set, whereas the day call
    // takes it in both cases.
    out.line("Accept.date(" + target.java + (long_form ? ", true" : "") + ");");
  } else if (source == "DAY") {
    out.line("Accept.day(" + target.java + ", " + (long_form ? "true" : "false") + ");");
  } else if (source == "DAY-OF-WEEK") {
    out.line("Accept.dayOfWeek(" + target.java + ");");
  } else if (source == "TIME") {
    out.line("Accept.time(" + target.java + ");");
  } else if (source == "CONSOLE" || source == "SYSIN") {
    out.line("Accept.fromInput(" + target.java + ");");
  } else if (source == "COMMAND-LINE") {
    out.line("Accept.commandLine(" + target.java + ");");
  } else {
    throw Untranslatable("ACCEPT FROM " + source);
  }
  return true;
}

}  // namespace cobridge::runnable
