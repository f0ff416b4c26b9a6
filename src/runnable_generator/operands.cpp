/*
 * Turns COBOL operands and arithmetic expressions, read word by word from a cursor, into Operand
 * values that carry Java source text. read_arithmetic descends through terms, unary signs, powers
 * and primaries to read_operand, which picks a literal, figurative constant, function or data
 * reference; subscripts and function arguments lead back into the same readers. A lone operand
 * passes up unchanged, while a binary operator or a minus sign makes a DECIMAL expression. The
 * context supplies the data layout and collects the numeric constants. Input the readers refuse
 * throws Untranslatable and leaves the cursor where reading stopped.
 */
#include "operands.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "cobol_parser/naming.hpp"

namespace cobridge::runnable {
namespace {

// `word` is the upper-cased COBOL spelling; `java` is the constant's name without the
// "Figurative." prefix, which figurative_java adds.
struct FigurativeName {
  std::string_view word;
  std::string_view java;
};

// Spellings with the same meaning share one constant: ZERO, ZEROS and ZEROES all become
// Figurative.ZEROS.
constexpr std::array<FigurativeName, 15> FIGURATIVES = {{
    {"ZERO", "ZEROS"},
    {"ZEROS", "ZEROS"},
    {"ZEROES", "ZEROS"},
    {"SPACE", "SPACES"},
    {"SPACES", "SPACES"},
    {"HIGH-VALUE", "HIGH_VALUES"},
    {"HIGH-VALUES", "HIGH_VALUES"},
    {"LOW-VALUE", "LOW_VALUES"},
    {"LOW-VALUES", "LOW_VALUES"},
    {"QUOTE", "QUOTES"},
    {"QUOTES", "QUOTES"},
    {"NULL", "NULLS"},
    {"NULLS", "NULLS"},
    {"", ""},
    {"", ""},
}};

// How an intrinsic function takes its arguments and what it gives.
enum class FunctionShape { NUMBERS_TO_NUMBER, FIELD_TO_NUMBER, FIELDS_TO_TEXT, NONE_TO_TEXT, NUMBER_TO_TEXT };

// The shape decides how read_function writes the arguments and whether the result is a DECIMAL or
// a FIELD operand.
struct FunctionRule {
  std::string_view name;
  FunctionShape shape;
};

// read_function refuses a name that is not listed here. A new entry needs a method in the
// runtime's Functions class under the name camel() gives it.
constexpr FunctionRule FUNCTIONS[] = {
    {"ABS", FunctionShape::NUMBERS_TO_NUMBER},
    {"INTEGER", FunctionShape::NUMBERS_TO_NUMBER},
    {"INTEGER-PART", FunctionShape::NUMBERS_TO_NUMBER},
    {"MOD", FunctionShape::NUMBERS_TO_NUMBER},
    {"REM", FunctionShape::NUMBERS_TO_NUMBER},
    {"SQRT", FunctionShape::NUMBERS_TO_NUMBER},
    {"MAX", FunctionShape::NUMBERS_TO_NUMBER},
    {"MIN", FunctionShape::NUMBERS_TO_NUMBER},
    {"SUM", FunctionShape::NUMBERS_TO_NUMBER},
    {"MEAN", FunctionShape::NUMBERS_TO_NUMBER},
    {"RANDOM", FunctionShape::NUMBERS_TO_NUMBER},
    {"FACTORIAL", FunctionShape::NUMBERS_TO_NUMBER},
    {"INTEGER-OF-DATE", FunctionShape::NUMBERS_TO_NUMBER},
    {"DATE-OF-INTEGER", FunctionShape::NUMBERS_TO_NUMBER},
    {"INTEGER-OF-DAY", FunctionShape::NUMBERS_TO_NUMBER},
    {"DAY-OF-INTEGER", FunctionShape::NUMBERS_TO_NUMBER},
    {"LENGTH", FunctionShape::FIELD_TO_NUMBER},
    {"NUMVAL", FunctionShape::FIELD_TO_NUMBER},
    {"NUMVAL-C", FunctionShape::FIELD_TO_NUMBER},
    {"ORD", FunctionShape::FIELD_TO_NUMBER},
    {"UPPER-CASE", FunctionShape::FIELDS_TO_TEXT},
    {"LOWER-CASE", FunctionShape::FIELDS_TO_TEXT},
    {"TRIM", FunctionShape::FIELDS_TO_TEXT},
    {"REVERSE", FunctionShape::FIELDS_TO_TEXT},
    {"CURRENT-DATE", FunctionShape::NONE_TO_TEXT},
    {"WHEN-COMPILED", FunctionShape::NONE_TO_TEXT},
    {"CHAR", FunctionShape::NUMBER_TO_TEXT},
};

// Drops each hyphen and keeps the next letter upper-case: INTEGER-OF-DATE becomes integerOfDate,
// NUMVAL-C becomes numvalC. The input must already be upper-case, since the letter after a hyphen
// is copied as it stands.
std::string camel(std::string_view upper_name) {
  std::string out;
  bool up = false;
  for (char c : upper_name) {
    if (c == '-') {
      up = true;
      continue;
    }
    out.push_back(up ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    up = false;
  }
  return out;
}

// Walks the parent links until a negative index marks the top. The walk starts at the parent, so
// an item does not count as its own qualifier.
bool is_ancestor_named(const DataLayout& data, int item, const std::string& name) {
  for (int p = data.items[static_cast<std::size_t>(item)].parent; p >= 0;
       p = data.items[static_cast<std::size_t>(p)].parent) {
    if (data.items[static_cast<std::size_t>(p)].name == name) return true;
  }
  return false;
}

// The qualifier names after OF/IN.
std::vector<std::string> read_qualifiers(WordCursor& cursor) {
  std::vector<std::string> qualifiers;
  // OF or IN is consumed only when a word follows it; otherwise the cursor stays in front of it.
  while ((cursor.peek_is("OF") || cursor.peek_is("IN")) && cursor.peek(1).kind == WordKind::WORD) {
    cursor.next();
    qualifiers.push_back(cursor.next().upper);
  }
  return qualifiers;
}

// Returns the first item of that name whose ancestors include all the qualifiers, in whatever
// order they are written. Failing that, it returns the first item of the right kind, and -1 if
// there is none.
int find_item(const DataLayout& data, const std::string& name, const std::vector<std::string>& qualifiers,
              bool conditions) {
  auto [begin, end] = data.by_name.equal_range(name);
  int fallback = -1;
  for (auto it = begin; it != end; ++it) {
    // Conditions and data items share the by_name index, so the caller says which of the two it
    // wants.
    if ((data.items[static_cast<std::size_t>(it->second)].kind == FieldKind::CONDITION) != conditions) continue;
    bool all = true;
    for (const std::string& q : qualifiers) {
      if (!is_ancestor_named(data, it->second, q)) all = false;
    }
    if (all) return it->second;
    if (fallback < 0) fallback = it->second;  // qualified by a file name
  }
  return fallback;
}

// An int expression for a subscript or a reference-modification bound.
std::string int_of(const Operand& operand) {
  // Literals become plain Java ints rather than BigDecimal constants, so operand.text is used here
  // and not operand.java.
  if (operand.kind == OperandKind::NUMBER) {
    std::string t = operand.text;
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.find_first_of(".,") != std::string::npos) throw Untranslatable("fractional subscript");
    // The round trip through a number also strips leading zeros: 010 must come out as 10, because
    // Java would read 010 as octal 8.
    return std::to_string(std::stoll(t));
  }
  if (operand.kind == OperandKind::FIELD && operand.numeric) return numeric_receiver(operand) + ".intValue()";
  if (operand.kind == OperandKind::DECIMAL) return "(" + operand.java + ").intValue()";
  throw Untranslatable("subscript is not numeric");
}

// (sub sub ...) after a name: each an operand with an optional +/- offset.
std::vector<std::string> read_subscripts(WordCursor& cursor, TranslationContext& context) {
  std::vector<std::string> subscripts;
  cursor.next();  // (
  while (!cursor.at_end() && !cursor.peek_is(")")) {
    if (cursor.peek_is("ALL")) throw Untranslatable("ALL subscript");
    // read_operand takes a single operand, not an expression, so neighbouring subscripts stay
    // apart and an offset is handled below.
    Operand sub = read_operand(cursor, context);
    std::string java = int_of(sub);
    // A separate sign word: the offset after it may be a literal or a numeric field.
    if (cursor.peek_is("+") || cursor.peek_is("-")) {
      const std::string sign = cursor.next().upper;
      java += " " + sign + " " + int_of(read_operand(cursor, context));
    } else if (cursor.peek().kind == WordKind::NUMBER &&
               (cursor.peek().text[0] == '+' || cursor.peek().text[0] == '-')) {
      const std::string t = cursor.next().text;
      java += std::string(" ") + t[0] + " " + std::to_string(std::stoll(t.substr(1)));
    }
    subscripts.push_back(java);
  }
  if (!cursor.accept(")")) throw Untranslatable("unclosed subscript");
  return subscripts;
}

// True when the parenthesis at the cursor holds a colon at its own depth.
bool is_reference_modification(const WordCursor& cursor) {
  // The opening parenthesis raises the depth to 1, so (1:3) gives true. In (B(1:2)) the colon sits
  // at depth 2 and belongs to B, so the outer parenthesis is taken as subscripts. The scan looks
  // ahead without moving the cursor and stops at an operator word with no text.
  int depth = 0;
  for (std::size_t i = 0; !cursor.peek(i).upper.empty() || cursor.peek(i).kind != WordKind::OPERATOR; ++i) {
    const Word& w = cursor.peek(i);
    if (w.kind != WordKind::OPERATOR) continue;
    if (w.upper == "(") ++depth;
    if (w.upper == ")" && --depth == 0) return false;
    if (w.upper == ":" && depth == 1) return true;
  }
  return false;
}

// Appends the call to `base`, which may already carry subscripts. Start and length are full
// expressions and are converted by int_of, so a fractional literal or a text operand is refused.
std::string read_reference_modification(WordCursor& cursor, TranslationContext& context, const std::string& base) {
  cursor.next();  // (
  const std::string start = int_of(read_arithmetic(cursor, context));
  if (!cursor.accept(":")) throw Untranslatable("reference modification");
  // A length of -1 tells refMod that none was written: (3:) becomes refMod(3, -1).
  std::string length = "-1";
  if (!cursor.peek_is(")")) length = int_of(read_arithmetic(cursor, context));
  if (!cursor.accept(")")) throw Untranslatable("unclosed reference modification");
  return base + ".refMod(" + start + ", " + length + ")";
}

// Expects the cursor on the function's name, after the word FUNCTION. The result keeps item at -1,
// as it has no place in the data layout.
Operand read_function(WordCursor& cursor, TranslationContext& context) {
  const Word& name_word = cursor.next();
  const std::string name = name_word.upper;
  const FunctionRule* rule = nullptr;
  for (const FunctionRule& r : FUNCTIONS) {
    if (r.name == name) rule = &r;
  }
  if (rule == nullptr) throw Untranslatable("FUNCTION " + name);
  std::vector<Operand> args;
  std::string trim_side;
  // A function without arguments leaves a following parenthesis unread at the cursor.
  if (cursor.peek_is("(") && rule->shape != FunctionShape::NONE_TO_TEXT) {
    cursor.next();
    while (!cursor.at_end() && !cursor.peek_is(")")) {
      // LEADING and TRAILING are not arguments but select another runtime method: TRIM(A LEADING)
      // calls Functions.trimLeading with A alone.
      if (name == "TRIM" && (cursor.peek_is("LEADING") || cursor.peek_is("TRAILING"))) {
        trim_side = cursor.next().upper == "LEADING" ? "Leading" : "Trailing";
        continue;
      }
      // An argument ends where no operator continues it, so MAX(A B) has two arguments and MAX(A -
      // B) has one.
      args.push_back(read_arithmetic(cursor, context));
    }
    if (!cursor.accept(")")) throw Untranslatable("unclosed FUNCTION arguments");
  }
  std::string list;
  for (const Operand& arg : args) {
    if (!list.empty()) list += ", ";
    // Numeric shapes take BigDecimal expressions. The others take Field objects, so a text literal
    // is wrapped in an AlphanumericField, and numbers, arithmetic and figurative constants are
    // refused.
    switch (rule->shape) {
      case FunctionShape::NUMBERS_TO_NUMBER:
      case FunctionShape::NUMBER_TO_TEXT: list += decimal_of(arg); break;
      default:
        if (arg.kind == OperandKind::FIELD) {
          list += arg.java;
        } else if (arg.kind == OperandKind::TEXT) {
          list += "AlphanumericField.of(" + arg.java + ")";
        } else {
          throw Untranslatable("FUNCTION " + name + " argument");
        }
    }
  }
  Operand result;
  // CHAR is a Java keyword: the runtime names it charOf.
  const std::string method = name == "CHAR" ? std::string("charOf") : camel(name);
  result.java = "Functions." + method + trim_side + "(" + list + ")";
  const bool number = rule->shape == FunctionShape::NUMBERS_TO_NUMBER || rule->shape == FunctionShape::FIELD_TO_NUMBER;
  result.kind = number ? OperandKind::DECIMAL : OperandKind::FIELD;
  result.numeric = number;
  return result;
}

// Declared ahead because the grammar is recursive: read_power needs it, and its parentheses lead
// back to read_arithmetic.
Operand read_primary(WordCursor& cursor, TranslationContext& context);

// The recursion on the right side makes 2 ** 3 ** 2 come out as Num.power(N_2, Num.power(N_3,
// N_2)).
Operand read_power(WordCursor& cursor, TranslationContext& context) {
  Operand base = read_primary(cursor, context);
  if (!cursor.peek_is("**")) return base;
  cursor.next();
  const Operand exponent = read_power(cursor, context);  // right to left
  return Operand{OperandKind::DECIMAL, "Num.power(" + decimal_of(base) + ", " + decimal_of(exponent) + ")", "", true};
}

// Sits above read_power, so a sign binds more loosely than an exponent: -A ** 2 negates the square
// of A. A plus sign adds no Java, and its operand keeps its kind.
Operand read_unary(WordCursor& cursor, TranslationContext& context) {
  if (cursor.peek_is("-") && cursor.peek().kind == WordKind::OPERATOR) {
    cursor.next();
    const Operand inner = read_unary(cursor, context);
    return Operand{OperandKind::DECIMAL, "Num.negate(" + decimal_of(inner) + ")", "", true};
  }
  if (cursor.peek_is("+") && cursor.peek().kind == WordKind::OPERATOR) {
    cursor.next();
    return read_unary(cursor, context);
  }
  return read_power(cursor, context);
}

// Folds from the left, so A / B * C multiplies the quotient of A and B by C. With no operator the
// first operand is returned as it is, which lets a lone field stay a FIELD.
Operand read_term(WordCursor& cursor, TranslationContext& context) {
  Operand left = read_unary(cursor, context);
  while ((cursor.peek_is("*") || cursor.peek_is("/")) && cursor.peek().kind == WordKind::OPERATOR) {
    const std::string op = cursor.next().upper == "*" ? "multiply" : "divide";
    const Operand right = read_unary(cursor, context);
    left =
        Operand{OperandKind::DECIMAL, "Num." + op + "(" + decimal_of(left) + ", " + decimal_of(right) + ")", "", true};
  }
  return left;
}

Operand read_primary(WordCursor& cursor, TranslationContext& context) {
  if (cursor.peek_is("(") && cursor.peek().kind == WordKind::OPERATOR) {
    cursor.next();
    Operand inner = read_arithmetic(cursor, context);
    if (!cursor.accept(")")) throw Untranslatable("unclosed parenthesis");
    // Only a DECIMAL is put in Java parentheses; a field or literal in COBOL parentheses keeps its
    // kind and its text.
    if (inner.kind == OperandKind::DECIMAL) inner.java = "(" + inner.java + ")";
    return inner;
  }
  return read_operand(cursor, context);
}

}  // namespace

bool is_figurative(const Word& word) {
  if (word.kind != WordKind::WORD) return false;
  return std::any_of(FIGURATIVES.begin(), FIGURATIVES.end(),
                     [&word](const FigurativeName& f) { return !f.word.empty() && f.word == word.upper; });
}

// Callers should check is_figurative first, as read_operand does, since a word not in the table
// gives SPACES.
std::string figurative_java(const Word& word) {
  for (const FigurativeName& f : FIGURATIVES) {
    if (!f.word.empty() && f.word == word.upper) return "Figurative." + std::string(f.java);
  }
  return "Figurative.SPACES";
}

std::string java_string(const std::string& value) {
  std::string out = "\"";
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else if (c >= 0x80) {
          // Decode UTF-8 so that the Java source stays ASCII.
          std::uint32_t cp = 0;
          int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
          cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : extra == 1 ? c & 0x1Fu : c;
          // The sequence must end inside the string, so one cut off at the end is not read past
          // its last byte.
          bool valid = extra > 0 && i + static_cast<std::size_t>(extra) < value.size() + 0;
          for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(value[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3Fu);
          }
          // A byte that starts no well-formed sequence stands for the character of the same
          // number, and the bytes after it are looked at afresh.
          if (!valid) {
            cp = c;
            extra = 0;
          }
          // Skips the continuation bytes; the loop's own increment steps over the lead byte.
          i += static_cast<std::size_t>(extra);
          char buf[16];
          if (cp > 0xFFFF) {
            const std::uint32_t v = cp - 0x10000;
            std::snprintf(buf, sizeof buf, "\\u%04x\\u%04x", 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF));
          } else {
            std::snprintf(buf, sizeof buf, "\\u%04x", cp);
          }
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

// Normalises the literal first so that equal spellings share one constant: +1,5 and 1.5 both give
// N_1_5, and -.5 becomes -0.5 and then N_M0_5. Trailing zeros are kept, so 1.0 and 1.00 have
// separate constants. The name is recorded in the context under the normalised text.
std::string number_constant(const std::string& literal, TranslationContext& context) {
  std::string text = literal;
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  std::replace(text.begin(), text.end(), ',', '.');
  if (!text.empty() && text[0] == '.') text.insert(0, "0");
  if (text.size() > 1 && text[0] == '-' && text[1] == '.') text.insert(1, "0");
  auto found = context.number_constants.find(text);
  if (found != context.number_constants.end()) return found->second;
  std::string name = "N_";
  for (char c : text) name.push_back(c == '-' ? 'M' : c == '.' ? '_' : c);
  context.number_constants.emplace(text, name);
  return name;
}

// Only peeks, so the caller can still read the name afterwards. A name shared by a condition and a
// data item counts as the data item, and an unknown name gives false.
bool at_condition_name(const WordCursor& cursor, const TranslationContext& context) {
  const Word& word = cursor.peek();
  if (word.kind != WordKind::WORD) return false;
  bool condition = false;
  auto [begin, end] = context.data.by_name.equal_range(word.upper);
  for (auto it = begin; it != end; ++it) {
    if (context.data.items[static_cast<std::size_t>(it->second)].kind != FieldKind::CONDITION) return false;
    condition = true;
  }
  return condition;
}

Operand read_reference(WordCursor& cursor, TranslationContext& context, bool condition_names) {
  const Word& word = cursor.next();
  if (word.kind != WordKind::WORD) throw Untranslatable("expected a data name at '" + word.text + "'");
  const std::vector<std::string> qualifiers = read_qualifiers(cursor);
  Operand operand;
  // RETURN-CODE and index names are tried before the data items, so they win over an item of the
  // same name. Both return with item at -1 and take no subscripts or reference modification here.
  if (word.upper == "RETURN-CODE") {
    operand.java = "returnCode()";
    operand.numeric = true;
    return operand;
  }
  if (auto index = context.data.index_by_name.find(word.upper); index != context.data.index_by_name.end()) {
    operand.java = context.data.indexes[static_cast<std::size_t>(index->second)].java_name;
    operand.numeric = true;
    return operand;
  }
  const int found = find_item(context.data, word.upper, qualifiers, condition_names);
  if (found < 0) throw Untranslatable("unknown data name " + word.text);
  // A condition name stands for a test of the item it belongs to.
  const int item = condition_names ? context.data.items[static_cast<std::size_t>(found)].parent : found;
  if (item < 0) throw Untranslatable("condition name without an item: " + word.text);
  const LaidItem& laid = context.data.items[static_cast<std::size_t>(item)];
  if (laid.kind == FieldKind::UNSUPPORTED) throw Untranslatable("usage of " + word.text);
  operand.item = item;
  operand.java = laid.java_name;
  operand.base = laid.java_name;
  // Numeric-edited items count as numeric too, so decimal_of and numeric_receiver accept them.
  operand.numeric = laid.is_numeric() || laid.kind == FieldKind::NUMERIC_EDITED;
  if (cursor.peek_is("(") && cursor.peek().kind == WordKind::OPERATOR && !is_reference_modification(cursor)) {
    const std::vector<std::string> subscripts = read_subscripts(cursor, context);
    if (subscripts.size() != laid.dims.size()) throw Untranslatable("subscripts of " + word.text);
    std::string list;
    for (const std::string& s : subscripts) list += (list.empty() ? "" : ", ") + s;
    operand.java += ".at(" + list + ")";
    operand.subscripts = subscripts;
  } else if (!laid.dims.empty()) {
    // Also reached when a table item is followed directly by (start:length), since that
    // parenthesis is not taken as subscripts.
    throw Untranslatable(word.text + " needs subscripts");
  }
  if (condition_names) {
    // `java` still names the parent item, with its subscripts, while `item` now points at the
    // condition itself. The caller needs both to build the test.
    operand.item = found;
    return operand;
  }
  // Runs after the subscripts, so NAME (2) (1:3) becomes name.at(2).refMod(1, 3).
  if (cursor.peek_is("(") && cursor.peek().kind == WordKind::OPERATOR && is_reference_modification(cursor)) {
    operand.java = read_reference_modification(cursor, context, operand.java);
    // A slice is text even when the item is a number, and it no longer matches the item's layout,
    // so both facts are cleared. decimal_of then refuses it.
    operand.numeric = false;
    operand.item = -1;
  }
  return operand;
}

Operand read_operand(WordCursor& cursor, TranslationContext& context) {
  const Word& word = cursor.peek();
  if (word.kind == WordKind::NUMBER) {
    cursor.next();
    return Operand{OperandKind::NUMBER, number_constant(word.text, context), word.text, true};
  }
  if (word.kind == WordKind::LITERAL) {
    cursor.next();
    // `java` holds the escaped literal and `text` the raw value, so code that needs the characters
    // should use `text`.
    return Operand{word.all ? OperandKind::ALL_TEXT : OperandKind::TEXT, java_string(word.value), word.value, false};
  }
  if (word.is("ALL") && cursor.peek(1).kind == WordKind::LITERAL) {
    cursor.next();
    const Word& literal = cursor.next();
    return Operand{OperandKind::ALL_TEXT, java_string(literal.value), literal.value, false};
  }
  // ALL before a figurative constant changes nothing here, so it is skipped: ALL SPACES reads the
  // same as SPACES.
  if (word.is("ALL") && is_figurative(cursor.peek(1))) cursor.next();
  if (is_figurative(cursor.peek())) {
    const Word& fig = cursor.next();
    return Operand{OperandKind::FIGURATIVE, figurative_java(fig), fig.upper, false};
  }
  if (word.is("FUNCTION")) {
    cursor.next();
    return read_function(cursor, context);
  }
  if (word.kind == WordKind::OPERATOR) throw Untranslatable("unexpected '" + word.text + "'");
  return read_reference(cursor, context);
}

// The lowest level of precedence, folded from the left: A - B + C adds C to the difference.
// Multiplication is already bound inside read_term.
Operand read_arithmetic(WordCursor& cursor, TranslationContext& context) {
  Operand left = read_term(cursor, context);
  while ((cursor.peek_is("+") || cursor.peek_is("-")) && cursor.peek().kind == WordKind::OPERATOR) {
    const std::string op = cursor.next().upper == "+" ? "add" : "subtract";
    const Operand right = read_term(cursor, context);
    left =
        Operand{OperandKind::DECIMAL, "Num." + op + "(" + decimal_of(left) + ", " + decimal_of(right) + ")", "", true};
  }
  return left;
}

std::string decimal_of(const Operand& operand) {
  switch (operand.kind) {
    case OperandKind::NUMBER:
    case OperandKind::DECIMAL: return operand.java;
    case OperandKind::FIELD:
      if (!operand.numeric) throw Untranslatable("not a number: " + operand.java);
      return numeric_receiver(operand) + ".value()";
    case OperandKind::FIGURATIVE:
      // Covers ZERO, ZEROS and ZEROES. Other figurative constants have no numeric value and fall
      // through to the throw.
      if (operand.text.starts_with("ZERO")) return "BigDecimal.ZERO";
      break;
    default: break;
  }
  throw Untranslatable("not a number: " + operand.text);
}

std::string move_source(const Operand& operand) {
  switch (operand.kind) {
    case OperandKind::FIELD:
    case OperandKind::NUMBER:
    case OperandKind::TEXT:
    case OperandKind::FIGURATIVE:
    case OperandKind::DECIMAL: return operand.java;
    // The Java text of an ALL literal looks just like that of plain TEXT, so passing it on would
    // lose the repetition. Callers must deal with this kind before they come here.
    case OperandKind::ALL_TEXT: break;
  }
  throw Untranslatable("ALL literal here");
}

std::string numeric_receiver(const Operand& operand) {
  // The numeric flag alone is not enough: NUMBER and DECIMAL operands set it too, but their Java
  // is a BigDecimal and not a field.
  if (operand.kind != OperandKind::FIELD || !operand.numeric)
    throw Untranslatable("not a numeric item: " + operand.java);
  if (operand.item >= 0) return operand.java;
  return operand.java;
}

}  // namespace cobridge::runnable
