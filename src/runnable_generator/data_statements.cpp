// MOVE, INITIALIZE and SET.
#include "conditions.hpp"
#include "operands.hpp"
#include "statement_translation.hpp"

namespace cobridge::runnable {
namespace {

// The Java call that moves `source` into `receiver`.
std::string move_call(const Operand& source, const Operand& receiver) {
  // An ALL literal has no length of its own: its text repeats until the receiver is full. It
  // therefore goes to a separate Java method instead of through move_source.
  if (source.kind == OperandKind::ALL_TEXT) return receiver.java + ".moveAll(" + source.java + ");";
  return receiver.java + ".move(" + move_source(source) + ");";
}

}  // namespace

// The source is read once and then written into one Java line per receiver, in the order given, so
// MOVE A TO B C moves into B first and then into C. The result tells the caller whether Java code
// after these lines can be reached, which holds for a plain move.
bool translate_move(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  if (cursor.peek_is("CORR") || cursor.peek_is("CORRESPONDING")) throw Untranslatable("MOVE CORRESPONDING");
  const Operand source = read_arithmetic(cursor, context);
  if (!cursor.accept("TO")) throw Untranslatable("MOVE without TO");
  const std::vector<Operand> receivers = read_receivers(cursor, context, {});
  if (receivers.empty()) throw Untranslatable("MOVE without receivers");
  for (const Operand& receiver : receivers) {
    if (receiver.kind != OperandKind::FIELD) throw Untranslatable("MOVE to a non-item");
    out.line(move_call(source, receiver));
  }
  return true;
}

bool translate_initialize(const Statement&, const std::vector<Word>& words, TranslationContext& context,
                          JavaLines& out) {
  WordCursor cursor(words, 1);
  // The phrase words are passed as stop words so that the receiver list ends in front of them. The
  // at_end check then rejects the statement, instead of a phrase word being taken for an item.
  const std::vector<Operand> items = read_receivers(cursor, context, {"REPLACING", "WITH", "TO", "ALL", "THEN"});
  if (!cursor.at_end()) throw Untranslatable("INITIALIZE phrases");
  for (const Operand& item : items) out.line("Initialize.toDefaults(" + item.java + ");");
  return true;
}

// Three shapes are tried in turn: condition names TO TRUE, items TO a value, and items UP or DOWN
// BY an amount.
bool translate_set(const Statement&, const std::vector<Word>& words, TranslationContext& context, JavaLines& out) {
  WordCursor cursor(words, 1);
  // SET condition-name ... TO TRUE
  std::vector<std::string> moves;
  // The moves are held back until TO TRUE has been confirmed, so a rejected form leaves no lines
  // in `out`.
  bool conditions = false;
  while (at_condition_name(cursor, context)) {
    conditions = true;
    const Operand owner = read_reference(cursor, context, true);
    Operand parent = owner;
    moves.push_back(owner.java + ".move(" + condition_true_source(owner.item, context) + ");");
  }
  if (conditions) {
    if (!cursor.accept("TO") || !cursor.accept("TRUE") || !cursor.at_end()) throw Untranslatable("SET condition");
    for (const std::string& m : moves) out.line(m);
    return true;
  }
  const std::vector<Operand> receivers = read_receivers(cursor, context, {"TO", "UP", "DOWN"});
  if (receivers.empty()) throw Untranslatable("SET without receivers");
  if (cursor.accept("TO")) {
    // These words must be caught before read_arithmetic, which would otherwise get them as an
    // operand.
    if (cursor.peek_is("TRUE") || cursor.peek_is("FALSE") || cursor.peek_is("ON") || cursor.peek_is("OFF") ||
        cursor.peek_is("ADDRESS") || cursor.peek_is("NULL")) {
      throw Untranslatable("SET TO " + cursor.peek().upper);
    }
    const Operand value = read_arithmetic(cursor, context);
    if (!cursor.at_end()) throw Untranslatable("SET TO");
    for (const Operand& r : receivers) {
      // SET index TO index keeps the occurrence number; every other SET is a numeric move.
      if (!r.numeric) throw Untranslatable("SET of a non-numeric item");
      out.line(numeric_receiver(r) + ".store(" + decimal_of(value) + ", false, false);");
    }
    return true;
  }
  const bool up = cursor.accept("UP");
  if (!up && !cursor.accept("DOWN")) throw Untranslatable("SET");
  if (!cursor.accept("BY")) throw Untranslatable("SET UP/DOWN without BY");
  const Operand by = read_arithmetic(cursor, context);
  for (const Operand& r : receivers) {
    // The target appears twice in the generated line, as the value read and as the place stored
    // to. With an index at 3, UP BY 2 adds and stores 5, while DOWN BY 2 subtracts and stores 1.
    const std::string target = numeric_receiver(r);
    out.line(target + ".store(Num." + (up ? "add" : "subtract") + "(" + target + ".value(), " + decimal_of(by) +
             "), false, false);");
  }
  return true;
}

}  // namespace cobridge::runnable
