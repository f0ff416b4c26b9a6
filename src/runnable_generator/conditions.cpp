/*
 * Turns COBOL conditions into the text of Java boolean expressions by recursive descent: OR calls
 * AND, AND calls NOT, and NOT calls the primary reader, all on one shared cursor. The reader
 * remembers the last subject and operator so that later parts of a combined condition can leave
 * them out. An opening parenthesis may begin a condition or an arithmetic operand, so it is first
 * tried as a condition, and the cursor and the remembered relation are put back if that fails.
 * Relations and condition names both get their comparison text from compare_operands. Forms that
 * cannot be expressed raise Untranslatable.
 */
#include "conditions.hpp"

#include <optional>

namespace cobridge::runnable {
namespace {

// The last full relation, whose subject and operator an abbreviated one reuses.
struct LastRelation {
  // Empty until a full relation has been read; the abbreviated forms are tried only once it is
  // set.
  std::optional<Operand> subject;
  // The Java operator with any NOT already folded in, so "NOT =" is kept as "!=".
  std::string op;
  bool negated = false;
};

// The operator to use when the two sides change places: 5 < A becomes A > 5. Equality and
// inequality read the same both ways.
std::string flipped(const std::string& op) {
  if (op == "<") return ">";
  if (op == ">") return "<";
  if (op == "<=") return ">=";
  if (op == ">=") return "<=";
  return op;
}

// The opposite test, so "NOT <" becomes ">=". The final return serves ">=", the one operator left.
std::string negated_op(const std::string& op) {
  if (op == "==") return "!=";
  if (op == "!=") return "==";
  if (op == "<") return ">=";
  if (op == ">") return "<=";
  if (op == "<=") return ">";
  return "<";
}

// A relational operator at the cursor ([NOT] = > < ... EQUAL GREATER LESS ...),
// without IS. Returns the Java operator or nothing (the cursor unchanged).
std::optional<std::string> read_relational(WordCursor& cursor) {
  // NOT may be consumed before it turns out that no relational operator follows, as in NOT
  // NUMERIC, so the start is kept for the rewind.
  const std::size_t start = cursor.pos();
  bool negated = false;
  if (cursor.peek_is("NOT")) {
    cursor.next();
    negated = true;
  }
  std::string op;
  const Word& w = cursor.peek();
  if (w.kind == WordKind::OPERATOR &&
      (w.upper == "=" || w.upper == "<" || w.upper == ">" || w.upper == "<=" || w.upper == ">=" || w.upper == "<>")) {
    cursor.next();
    // The reference points into the word list, not at the cursor, so it still names the operator
    // after next().
    op = w.upper == "=" ? "==" : w.upper == "<>" ? "!=" : w.upper;
  } else if (w.is("EQUAL") || w.is("EQUALS")) {
    cursor.next();
    cursor.accept("TO");
    op = "==";
  } else if (w.is("GREATER") || w.is("LESS")) {
    const bool greater = w.is("GREATER");
    cursor.next();
    cursor.accept("THAN");
    op = greater ? ">" : "<";
    // OR belongs to the operator only when EQUAL follows, which turns ">" into ">="; any other OR
    // is left for read_or.
    if (cursor.peek_is("OR") && cursor.peek_is("EQUAL", 1)) {
      cursor.next();
      cursor.next();
      cursor.accept("TO");
      op += "=";
    }
  } else {
    cursor.seek(start);
    return std::nullopt;
  }
  return negated ? negated_op(op) : op;
}

bool is_numeric_value(const Operand& o) {
  return o.kind == OperandKind::NUMBER || o.kind == OperandKind::DECIMAL ||
         (o.kind == OperandKind::FIGURATIVE && o.text.starts_with("ZERO"));
}

class ConditionReader {
 public:
  ConditionReader(WordCursor& cursor, TranslationContext& context) : cursor_(cursor), context_(context) {}

  std::string read_or() {
    std::string left = read_and();
    while (cursor_.peek_is("OR")) {
      cursor_.next();
      // No parentheses are needed around the parts, because && binds tighter than || in Java just
      // as AND does over OR in COBOL.
      left = left + " || " + read_and();
    }
    return left;
  }

 private:
  std::string read_and() {
    std::string left = read_not();
    while (cursor_.peek_is("AND")) {
      cursor_.next();
      left = left + " && " + read_not();
    }
    return left;
  }

  std::string read_not() {
    // A NOT right before a relational operator is part of that operator, as in "A = 1 OR NOT = 2",
    // and is left for read_primary.
    if (cursor_.peek_is("NOT") && !starts_relational(1)) {
      cursor_.next();
      return "!(" + read_not() + ")";
    }
    return read_primary();
  }

  bool starts_relational(std::size_t ahead) const {
    // The probe is a copy, so looking ahead does not move the real cursor.
    WordCursor probe = cursor_;
    probe.seek(cursor_.pos() + ahead);
    return read_relational(probe).has_value();
  }

  std::string read_primary() {
    // An abbreviated relation: [NOT] relational-operator object, or a bare object.
    if (last_.subject) {
      const std::size_t start = cursor_.pos();
      if (auto op = read_relational(cursor_)) {
        // The new operator replaces the remembered one: in "A = 1 OR > 5 OR 7" the 7 is tested
        // with ">".
        last_.op = *op;
        return relation(*last_.subject, *op, read_arithmetic(cursor_, context_));
      }
      cursor_.seek(start);
    }
    if (cursor_.peek_is("(") && cursor_.peek().kind == WordKind::OPERATOR) {
      const std::size_t start = cursor_.pos();
      const LastRelation saved = last_;
      // For "(A + B) > C" the inner read fails at the closing parenthesis with Untranslatable,
      // which here just means the text must be read again as arithmetic.
      try {
        cursor_.next();
        std::string inner = read_or();
        if (cursor_.accept(")") && !continues_operand()) return "(" + inner + ")";
      } catch (const Untranslatable&) {
      }
      cursor_.seek(start);
      // The failed attempt may have stored a subject from inside the parenthesis, so the relation
      // is restored along with the cursor.
      last_ = saved;
    }
    if (at_condition_name(cursor_, context_)) return condition_name();
    const std::size_t start = cursor_.pos();
    Operand subject = read_arithmetic(cursor_, context_);
    // In "A = 1 OR 2" no test follows the 2, so it is compared with A by the remembered operator.
    if (last_.subject && !begins_test()) {
      // A bare object of an abbreviated relation.
      cursor_.seek(start);
      return relation(*last_.subject, last_.op, read_arithmetic(cursor_, context_));
    }
    cursor_.accept("IS");
    // NOT is first tried with a class or sign test, then given back so that read_relational can
    // fold it into the operator.
    const std::size_t before_not = cursor_.pos();
    const bool negated = cursor_.accept("NOT");
    if (std::string test = class_or_sign_test(subject); !test.empty()) return negated ? "!" + test : test;
    cursor_.seek(before_not);
    auto op = read_relational(cursor_);
    if (!op) throw Untranslatable("condition near '" + cursor_.peek().text + "'");
    // Stored before the right side is read; class and sign tests return earlier and leave the
    // remembered relation alone.
    last_.subject = subject;
    last_.op = *op;
    return relation(subject, *op, read_arithmetic(cursor_, context_));
  }

  // After "( condition )": an arithmetic operator or a relation means the
  // parenthesis was an arithmetic one.
  bool continues_operand() const {
    const Word& w = cursor_.peek();
    if (w.kind == WordKind::OPERATOR &&
        (w.upper == "+" || w.upper == "-" || w.upper == "*" || w.upper == "/" || w.upper == "**")) {
      return true;
    }
    return starts_relational(0) || w.is("IS");
  }

  bool begins_test() const {
    const Word& w = cursor_.peek();
    if (w.is("IS") || w.is("NOT")) return true;
    if (starts_relational(0)) return true;
    return w.is("NUMERIC") || w.is("ALPHABETIC") || w.is("ALPHABETIC-LOWER") || w.is("ALPHABETIC-UPPER") ||
           w.is("POSITIVE") || w.is("NEGATIVE") || w.is("ZERO");
  }

  // An empty result means no class or sign word was found and the cursor has not moved, so the
  // caller goes on to look for a relation.
  std::string class_or_sign_test(const Operand& subject) {
    const Word& w = cursor_.peek();
    std::string method;
    if (w.is("NUMERIC")) method = "isNumericClass";
    if (w.is("ALPHABETIC")) method = "isAlphabetic";
    if (w.is("ALPHABETIC-LOWER")) method = "isAlphabeticLower";
    if (w.is("ALPHABETIC-UPPER")) method = "isAlphabeticUpper";
    if (!method.empty()) {
      cursor_.next();
      if (subject.kind != OperandKind::FIELD) throw Untranslatable("class test of a literal");
      return subject.java + "." + method + "()";
    }
    std::string sign;
    if (w.is("POSITIVE")) sign = " > 0";
    if (w.is("NEGATIVE")) sign = " < 0";
    if (w.is("ZERO")) sign = " == 0";
    if (sign.empty()) return "";
    cursor_.next();
    // The outer parentheses let the caller put "!" in front and negate the whole comparison.
    return "(" + decimal_of(subject) + ".signum()" + sign + ")";
  }

  std::string relation(const Operand& left, const std::string& op, const Operand& right) {
    return compare_operands(left, op, right);
  }

  std::string condition_name() {
    Operand owner = read_reference(cursor_, context_, true);
    const LaidItem& cond = context_.data.items[static_cast<std::size_t>(owner.item)];
    // The reference resolves to the level-88 item, which holds the values; the comparisons are
    // about its parent, so the operand is pointed there.
    owner.item = cond.parent;
    std::string test;
    for (const ConditionRange& range : cond.conditions) {
      if (!test.empty()) test += " || ";
      const Operand low = value_operand(range.low.word);
      if (range.high) {
        const Operand high = value_operand(range.high->word);
        // A range needs both bounds: VALUES 1 THRU 5, 9 gives a >= and <= pair, then "||" and an
        // equality test.
        test += "(" + compare_operands(owner, ">=", low) + " && " + compare_operands(owner, "<=", high) + ")";
      } else {
        test += compare_operands(owner, "==", low);
      }
    }
    if (test.empty()) throw Untranslatable("condition name without values");
    // Without the parentheses, an && after the name would bind to the last alternative alone.
    return "(" + test + ")";
  }

  Operand value_operand(const Word& word) {
    std::vector<Word> words{word};
    WordCursor c(words);
    return read_operand(c, context_);
  }

  WordCursor& cursor_;
  TranslationContext& context_;
  LastRelation last_;
};

}  // namespace

std::string compare_operands(const Operand& left, const std::string& op, const Operand& right) {
  // Puts the field on the left, turning the operator round. After the swap the left side is a
  // field, so this recurses at most once.
  if (left.kind != OperandKind::FIELD && right.kind == OperandKind::FIELD) {
    return compare_operands(right, flipped(op), left);
  }
  if (left.kind == OperandKind::FIELD) {
    if (right.kind == OperandKind::ALL_TEXT) throw Untranslatable("comparison with an ALL literal");
    if (right.kind == OperandKind::DECIMAL && !left.numeric) throw Untranslatable("alphanumeric against arithmetic");
    return "Compare.compare(" + left.java + ", " + right.java + ") " + op + " 0";
  }
  if (is_numeric_value(left) && is_numeric_value(right)) {
    return "Compare.compare(" + decimal_of(left) + ", " + decimal_of(right) + ") " + op + " 0";
  }
  throw Untranslatable("comparison of two literals");
}

std::string read_condition(WordCursor& cursor, TranslationContext& context) {
  // A new reader for each condition, so a remembered subject does not carry over from an earlier
  // one.
  return ConditionReader(cursor, context).read_or();
}

std::string read_condition_name(WordCursor& cursor, TranslationContext& context) {
  if (!at_condition_name(cursor, context)) return "";
  return read_condition(cursor, context);
}

std::string condition_true_source(int condition_item, TranslationContext& context) {
  const LaidItem& cond = context.data.items[static_cast<std::size_t>(condition_item)];
  if (cond.conditions.empty()) throw Untranslatable("condition name without values");
  std::vector<Word> words{cond.conditions.front().low.word};
  WordCursor c(words);
  // For a range the low end is used: VALUE 3 THRU 7 moves 3.
  return move_source(read_operand(c, context));
}

}  // namespace cobridge::runnable
