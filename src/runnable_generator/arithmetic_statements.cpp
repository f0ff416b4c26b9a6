// ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE: each result stored into its
// receivers with their own digits, scale and ROUNDED, and the SIZE ERROR phrases
// run on the outcome.
#include <algorithm>

#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {
namespace {

// Turns the words of one arithmetic statement into Java lines in two stages. Each translator reads
// the operands with a cursor that starts after the verb, builds a BigDecimal expression as Java
// text, and pairs it with a receiver and its ROUNDED flag. It then checks that no word is left and
// hands the list to emit_stores, which writes the stores and any SIZE ERROR branches. A form that
// cannot be read throws Untranslatable before emit_stores has written a line. The returned bool
// says whether the generated code can run on past the statement.
struct Store {
  Operand receiver;
  bool rounded = false;
  std::string value;  // BigDecimal expression
};

// phrase_statements gives a null pointer for an absent phrase, and either phrase alone is enough
// here. emit_stores relies on this when it dereferences the NOT phrase.
bool has_size_phrases(const Statement& stmt) {
  return phrase_statements(stmt, PhraseKind::ON_SIZE_ERROR) || phrase_statements(stmt, PhraseKind::NOT_ON_SIZE_ERROR);
}

// Writes the stores, inside a try for the division by zero, and the SIZE ERROR branches.
bool emit_stores(const Statement& stmt, const std::vector<Store>& stores, TranslationContext& context, JavaLines& out) {
  const bool checked = has_size_phrases(stmt);
  if (!checked) {
    out.open("try {");
    for (const Store& s : stores) {
      out.line(numeric_receiver(s.receiver) + ".store(" + s.value + ", " + (s.rounded ? "true" : "false") +
               ", false);");
    }
    out.close("} catch (SizeError e) {");
    out.line("    // a division by zero leaves the receivers as they were");
    out.line("}");
    return true;
  }
  // The flag's name comes from the context because the branches may hold further arithmetic
  // statements, and Java forbids redeclaring a local inside its own scope.
  const std::string fits = context.temp("fits");
  out.line("boolean " + fits + " = true;");
  out.open("try {");
  for (const Store& s : stores) {
    // The &= does not short-circuit, so a receiver that does not fit does not stop the stores
    // after it, and the flag stays false once cleared: true, false, true gives false.
    out.line(fits + " &= " + numeric_receiver(s.receiver) + ".store(" + s.value + ", " +
             (s.rounded ? "true" : "false") + ", true);");
  }
  out.close("} catch (SizeError e) {");
  out.line("    " + fits + " = false;");
  out.line("}");
  const std::vector<Statement>* on_error = phrase_statements(stmt, PhraseKind::ON_SIZE_ERROR);
  const std::vector<Statement>* not_error = phrase_statements(stmt, PhraseKind::NOT_ON_SIZE_ERROR);
  bool completes = true;
  if (on_error) {
    out.open("if (!" + fits + ") {");
    bool a = translate_statements(*on_error, context, out);
    if (not_error) {
      out.reopen("} else {");
      bool b = translate_statements(*not_error, context, out);
      // With both phrases one of the two branches runs, so the statement ends the flow only if
      // both branches do.
      completes = a || b;
    }
    out.close();
  } else {
    out.open("if (" + fits + ") {");
    // Not null here, since at least one phrase exists and ON SIZE ERROR is absent. The result is
    // ignored because a size error skips this block and falls through.
    translate_statements(*not_error, context, out);
    out.close();
  }
  return completes;
}

// Nests from the left: A, B and C become Num.add(Num.add(A, B), C), and one operand stands alone.
// An empty list would give an empty expression, so callers make sure there is an operand.
std::string sum_of(const std::vector<Operand>& operands) {
  std::string sum;
  for (const Operand& o : operands) sum = sum.empty() ? decimal_of(o) : "Num.add(" + sum + ", " + decimal_of(o) + ")";
  return sum;
}

// Operands up to one of `stops`.
std::vector<Operand> read_values(WordCursor& cursor, TranslationContext& context,
                                 const std::vector<std::string>& stops) {
  std::vector<Operand> values;
  while (!cursor.at_end()) {
    const Word& w = cursor.peek();
    if (w.kind == WordKind::WORD && std::find(stops.begin(), stops.end(), w.upper) != stops.end()) break;
    if (w.is("ROUNDED")) break;  // a receiver's phrase: the caller reads receivers again
    values.push_back(read_arithmetic(cursor, context));
  }
  return values;
}

// read_receivers fills rounded in step with the receivers, so index i means the same receiver in
// both. REMAINDER ends the list for translate_divide to pick up; in the other statements
// require_end rejects it.
std::vector<Store> giving_stores(WordCursor& cursor, TranslationContext& context, const std::string& value) {
  std::vector<bool> rounded;
  std::vector<Operand> receivers = read_receivers(cursor, context, {"REMAINDER"}, &rounded);
  std::vector<Store> stores;
  for (std::size_t i = 0; i < receivers.size(); ++i) stores.push_back(Store{receivers[i], rounded[i], value});
  return stores;
}

void check_corresponding(const WordCursor& cursor) {
  if (cursor.peek_is("CORR") || cursor.peek_is("CORRESPONDING")) throw Untranslatable("CORRESPONDING");
}

// Each translator calls this before writing, so leftover words reject the statement instead of
// being dropped from it.
void require_end(const WordCursor& cursor) {
  if (!cursor.at_end()) throw Untranslatable("unexpected '" + cursor.peek().text + "'");
}

}  // namespace

// With A at 10, ADD 2 3 TO A stores 10 + (2 + 3) = 15 in A, ADD 2 TO A GIVING C stores 2 + 10 = 12
// in C, and ADD 2 3 GIVING C stores 5 in C.
bool translate_add(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  check_corresponding(cursor);
  const std::vector<Operand> addends = read_values(cursor, context, {"TO", "GIVING"});
  if (addends.empty()) throw Untranslatable("ADD without operands");
  std::vector<Store> stores;
  if (cursor.accept("TO")) {
    // The words after TO are operands if a GIVING comes later and receivers if not, so the
    // position is kept for a second reading.
    const std::size_t at = cursor.pos();
    const std::vector<Operand> probe = read_values(cursor, context, {"GIVING"});
    if (cursor.accept("GIVING")) {  // ADD a TO b GIVING c
      std::vector<Operand> all = addends;
      all.insert(all.end(), probe.begin(), probe.end());
      stores = giving_stores(cursor, context, sum_of(all));
    } else {
      cursor.seek(at);
      std::vector<bool> rounded;
      const std::vector<Operand> receivers = read_receivers(cursor, context, {}, &rounded);
      for (std::size_t i = 0; i < receivers.size(); ++i) {
        stores.push_back(Store{receivers[i], rounded[i],
                               "Num.add(" + numeric_receiver(receivers[i]) + ".value(), " + sum_of(addends) + ")"});
      }
    }
  } else if (cursor.accept("GIVING")) {
    stores = giving_stores(cursor, context, sum_of(addends));
  } else {
    throw Untranslatable("ADD without TO or GIVING");
  }
  require_end(cursor);
  return emit_stores(stmt, stores, context, out);
}

// The subtrahends are summed first: SUBTRACT 3 4 FROM A with A at 10 stores 10 - (3 + 4) = 3.
bool translate_subtract(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                        JavaLines& out) {
  WordCursor cursor(words, 1);
  check_corresponding(cursor);
  const std::vector<Operand> subtrahends = read_values(cursor, context, {"FROM"});
  if (subtrahends.empty() || !cursor.accept("FROM")) throw Untranslatable("SUBTRACT without FROM");
  const std::size_t at = cursor.pos();
  std::vector<Operand> minuend = read_values(cursor, context, {"GIVING"});
  std::vector<Store> stores;
  if (cursor.accept("GIVING")) {
    if (minuend.size() != 1) throw Untranslatable("SUBTRACT GIVING");
    stores =
        giving_stores(cursor, context, "Num.subtract(" + decimal_of(minuend[0]) + ", " + sum_of(subtrahends) + ")");
  } else {
    cursor.seek(at);
    std::vector<bool> rounded;
    const std::vector<Operand> receivers = read_receivers(cursor, context, {}, &rounded);
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      stores.push_back(
          Store{receivers[i], rounded[i],
                "Num.subtract(" + numeric_receiver(receivers[i]) + ".value(), " + sum_of(subtrahends) + ")"});
    }
  }
  require_end(cursor);
  return emit_stores(stmt, stores, context, out);
}

// Takes a single factor. MULTIPLY 3 BY A B with A at 2 and B at 5 stores 6 in A and 15 in B, as
// each receiver supplies its own second factor.
bool translate_multiply(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                        JavaLines& out) {
  WordCursor cursor(words, 1);
  const Operand factor = read_arithmetic(cursor, context);
  if (!cursor.accept("BY")) throw Untranslatable("MULTIPLY without BY");
  const std::size_t at = cursor.pos();
  std::vector<Operand> second = read_values(cursor, context, {"GIVING"});
  std::vector<Store> stores;
  if (cursor.accept("GIVING")) {
    if (second.size() != 1) throw Untranslatable("MULTIPLY GIVING");
    stores = giving_stores(cursor, context, "Num.multiply(" + decimal_of(factor) + ", " + decimal_of(second[0]) + ")");
  } else {
    cursor.seek(at);
    std::vector<bool> rounded;
    const std::vector<Operand> receivers = read_receivers(cursor, context, {}, &rounded);
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      stores.push_back(
          Store{receivers[i], rounded[i],
                "Num.multiply(" + decimal_of(factor) + ", " + numeric_receiver(receivers[i]) + ".value())"});
    }
  }
  require_end(cursor);
  return emit_stores(stmt, stores, context, out);
}

// INTO and BY swap the roles: DIVIDE 4 INTO 20 GIVING C and DIVIDE 20 BY 4 GIVING C both store 5.
bool translate_divide(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                      JavaLines& out) {
  WordCursor cursor(words, 1);
  const Operand first = read_arithmetic(cursor, context);
  const bool into = cursor.accept("INTO");
  if (!into && !cursor.accept("BY")) throw Untranslatable("DIVIDE without INTO or BY");
  const std::size_t at = cursor.pos();
  std::vector<Operand> second = read_values(cursor, context, {"GIVING"});
  std::vector<Store> stores;
  if (cursor.accept("GIVING")) {
    if (second.size() != 1) throw Untranslatable("DIVIDE GIVING");
    const std::string dividend = into ? decimal_of(second[0]) : decimal_of(first);
    const std::string divisor = into ? decimal_of(first) : decimal_of(second[0]);
    stores = giving_stores(cursor, context, "Num.divide(" + dividend + ", " + divisor + ")");
    if (cursor.accept("REMAINDER")) {
      if (stores.size() != 1) throw Untranslatable("REMAINDER with several quotients");
      // The remainder's store is added after the quotient's because its expression reads the
      // quotient receiver back: 17 divided by 5 with 3 stored gives 17 - 3 * 5 = 2.
      const Operand remainder = read_reference(cursor, context);
      // The remainder is what the stored quotient leaves of the dividend.
      stores.push_back(Store{remainder, false,
                             "Num.subtract(" + dividend + ", Num.multiply(" + numeric_receiver(stores[0].receiver) +
                                 ".value(), " + divisor + "))"});
    }
  } else {
    // Without GIVING the quotient replaces the dividend, and it is INTO that is followed by
    // dividends able to receive it.
    if (!into) throw Untranslatable("DIVIDE BY without GIVING");
    cursor.seek(at);
    std::vector<bool> rounded;
    const std::vector<Operand> receivers = read_receivers(cursor, context, {}, &rounded);
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      stores.push_back(Store{receivers[i], rounded[i],
                             "Num.divide(" + numeric_receiver(receivers[i]) + ".value(), " + decimal_of(first) + ")"});
    }
  }
  require_end(cursor);
  return emit_stores(stmt, stores, context, out);
}

// The receivers come before the expression here, so one pass is enough and no position has to be
// kept. The right-hand side is read as one expression, and require_end rejects anything after it.
bool translate_compute(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                       JavaLines& out) {
  WordCursor cursor(words, 1);
  std::vector<bool> rounded;
  const std::vector<Operand> receivers = read_receivers(cursor, context, {"EQUAL"}, &rounded);
  if (!cursor.accept("=") && !cursor.accept("EQUAL")) throw Untranslatable("COMPUTE without =");
  const Operand value = read_arithmetic(cursor, context);
  require_end(cursor);
  std::vector<Store> stores;
  const std::string expression = decimal_of(value);
  for (std::size_t i = 0; i < receivers.size(); ++i) stores.push_back(Store{receivers[i], rounded[i], expression});
  return emit_stores(stmt, stores, context, out);
}

}  // namespace cobridge::runnable
