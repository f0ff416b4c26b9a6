/*
 * Writes Java literals and judges Java text, with both jobs drawing on the same identifier,
 * reserved-word and number-limit rules. The expression check has two layers: a lexer cuts the text
 * into coarse tokens on demand, and a state machine with a stack of open parentheses decides
 * whether each token may follow the one before. A form the lexer does not know becomes an invalid
 * token, and the first of these ends the check with false. No state survives a call: the lexer
 * lives for one check and only moves forward.
 */
#include "support/java_text.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge::java {
namespace {

// Sorted, for a binary search.
constexpr std::array<std::string_view, 55> RESERVED_WORDS = {
    "_",         "abstract",   "assert",  "boolean",    "break",        "byte",      "case",   "catch",
    "char",      "class",      "const",   "continue",   "default",      "do",        "double", "else",
    "enum",      "extends",    "false",   "final",      "finally",      "float",     "for",    "goto",
    "if",        "implements", "import",  "instanceof", "int",          "interface", "long",   "native",
    "new",       "null",       "package", "private",    "protected",    "public",    "return", "short",
    "static",    "strictfp",   "super",   "switch",     "synchronized", "this",      "throw",  "throws",
    "transient", "true",       "try",     "void",       "volatile",     "while",     "yield",
};

// Evaluated at compile time for the assertion below, since an unsorted table would make the binary
// search miss words silently. The strict comparison also refuses duplicates, and an empty entry
// left at the end by too large an array size.
constexpr bool sorted_words() {
  for (std::size_t i = 1; i < RESERVED_WORDS.size(); ++i) {
    if (!(RESERVED_WORDS[i - 1] < RESERVED_WORDS[i])) return false;
  }
  return true;
}
static_assert(sorted_words(), "reserved words are sorted");

// The Unicode version of the Java release the generated sources target (17):
// letters assigned later are not letters to its compiler.
bool known_to_java(char32_t cp) {
  UVersionInfo age;
  u_charAge(static_cast<UChar32>(cp), age);
  // ICU reports age 0.0 for an unassigned code point, which passes this test, so callers must also
  // ask for the identifier property, as both do.
  return age[0] < 13 || (age[0] == 13 && age[1] == 0);
}

bool is_ascii_identifier_part(char c) { return text::is_ascii_alnum(c) || c == '_' || c == '$'; }

}  // namespace

bool is_reserved_word(std::string_view word) {
  // The longest entry, "synchronized", has 12 letters, so longer words skip the search. Adding a
  // longer word to the table means raising this bound.
  if (word.empty() || word.size() > 12) return false;
  return std::binary_search(RESERVED_WORDS.begin(), RESERVED_WORDS.end(), word);
}

bool is_identifier_start(char32_t cp) {
  // ASCII is settled without ICU. A lone underscore passes here, and is_identifier refuses it
  // later because "_" is in the reserved table.
  if (cp < 0x80) return text::is_ascii_letter(static_cast<char>(cp)) || cp == '_' || cp == '$';
  const auto c = static_cast<UChar32>(cp);
  return u_isJavaIDStart(c) && known_to_java(cp);
}

bool is_identifier_part(char32_t cp) {
  if (cp < 0x80) return is_ascii_identifier_part(static_cast<char>(cp));
  const auto c = static_cast<UChar32>(cp);
  // ICU counts ignorable control and format characters as identifier parts, so they have to be
  // taken out explicitly; being invisible, they would let two different names look alike.
  return u_isJavaIDPart(c) && !u_isIDIgnorable(c) && known_to_java(cp);
}

// Empty text is refused before the first decode, which reads a byte without checking the length.
// Malformed UTF-8 decodes to U+FFFD, which is no identifier character, so it is refused as well.
bool is_identifier(std::string_view s) {
  if (s.empty() || is_reserved_word(s)) return false;
  std::size_t pos = 0;
  if (!is_identifier_start(text::next_code_point(s, pos))) return false;
  while (pos < s.size()) {
    if (!is_identifier_part(text::next_code_point(s, pos))) return false;
  }
  return true;
}

bool is_white_space(char32_t cp) { return cp == ' ' || cp == '\t' || cp == '\f' || cp == '\n' || cp == '\r'; }

std::string string_literal(std::string_view value) {
  std::string out;
  // Room for the text and its two quotes; escapes can make the result longer, and the string then
  // grows.
  out.reserve(value.size() + 2);
  out += '"';
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7F) {
      // Octal, never \u: a unicode escape is read before the literal is, so
      // \u000a would end the line inside it.
      out += '\\';
      // Always three digits, so that a digit following in the text is not taken into the escape: a
      // line feed before "7" gives \0127, read as \012 and then 7. The highest value written is
      // \177, within Java's limit of \377.
      out += static_cast<char>('0' + (c >> 6));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
    } else {
      // Bytes of 0x80 and above are copied as they are, which keeps multi-byte UTF-8 sequences
      // whole.
      out += ch;
    }
  }
  out += '"';
  return out;
}

namespace {

// -1, 0 or 1 as the decimal number `a` is below, equal to or above `b` (both
// without leading zeros).
int compare_digits(std::string_view a, std::string_view b) {
  // Without leading zeros the longer number is the larger one, and at equal length text order is
  // numeric order. A leading zero would break this: "010" would count as larger than "9" by its
  // length alone, but so would "007".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Limits for unsigned digits: the sign is never part of the text compared with them.
constexpr std::string_view INT_MAX_DIGITS = "2147483647";
constexpr std::string_view LONG_MAX_DIGITS = "9223372036854775807";

}  // namespace

std::string integer_literal(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return "0";
  const std::string_view value = digits.substr(first);
  // The smallest type is tried first: "0002147483647" gives 2147483647, "2147483648" gives
  // 2147483648L, and "9223372036854775808" becomes a BigDecimal. The digits are not checked here,
  // so the caller must pass nothing else.
  if (compare_digits(value, INT_MAX_DIGITS) <= 0) return std::string(value);
  if (compare_digits(value, LONG_MAX_DIGITS) <= 0) return std::string(value) + "L";
  return "new java.math.BigDecimal(\"" + std::string(value) + "\")";
}

namespace {

// The tokens the expression check tells apart.
enum class Token {
  END,
  INVALID,
  NAME,    // an identifier (not a reserved word)
  VALUE,   // a literal: number, string, character, true, false, null, this
  NEW,     // the keyword new
  UNARY,   // ! or ~ (only before an operand)
  SIGN,    // + or -: unary before an operand, binary after one
  BINARY,  // every other binary operator, assignment included
  OPEN,    // (
  CLOSE,   // )
  COMMA,   // ,
  DOT,     // .
};

// Holds a view, so the text must outlive the lexer. Each call of next() consumes one token; at the
// end it keeps returning END. After INVALID the position may be in the middle of a token, so the
// caller has to stop there.
class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  Token next() {
    skip_white_space();
    if (pos_ >= s_.size()) return Token::END;
    const char c = s_[pos_];
    // Tested before punctuation so that ".5" is one number and not a DOT followed by 5.
    if (text::is_ascii_digit(c) || (c == '.' && pos_ + 1 < s_.size() && text::is_ascii_digit(s_[pos_ + 1]))) {
      return number();
    }
    if (c == '"') return string();
    if (c == '\'') return character();
    std::size_t after = pos_;
    const char32_t cp = text::next_code_point(s_, after);
    if (is_identifier_start(cp)) return word();
    // Other characters outside ASCII end up here too, and their first byte falls to the default
    // case as INVALID; a no-break space between tokens is refused this way.
    return punctuation();
  }

 private:
  void skip_white_space() {
    while (pos_ < s_.size() && is_white_space(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }

  bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  std::size_t skip_digits(std::size_t i) const {
    while (i < s_.size() && text::is_ascii_digit(s_[i])) ++i;
    return i;
  }

  Token word() {
    const std::size_t start = pos_;
    text::next_code_point(s_, pos_);
    // Takes the longest run before looking at reserved words, so "newItem" is one NAME and not NEW
    // followed by a name.
    while (pos_ < s_.size()) {
      std::size_t after = pos_;
      if (!is_identifier_part(text::next_code_point(s_, after))) break;
      pos_ = after;
    }
    const std::string_view w = s_.substr(start, pos_ - start);
    if (!is_reserved_word(w)) return Token::NAME;
    if (w == "true" || w == "false" || w == "null" || w == "this") return Token::VALUE;
    if (w == "new") return Token::NEW;
    // Every other reserved word, such as class, super, int or instanceof, has no place in the
    // accepted forms.
    return Token::INVALID;
  }

  // Decimal integers (never with a leading zero), hexadecimal integers and
  // decimal floating-point numbers, each in the range Java accepts.
  Token number() {
    const std::size_t start = pos_;
    if (at('0') && pos_ + 1 < s_.size() && (s_[pos_ + 1] == 'x' || s_[pos_ + 1] == 'X')) {
      std::size_t i = pos_ + 2;
      while (i < s_.size() && text::is_ascii_hex_digit(s_[i])) ++i;
      const std::size_t count = i - pos_ - 2;
      pos_ = i;
      const bool is_long = at('L') || at('l');
      if (is_long) ++pos_;
      // A point would make it a hexadecimal floating-point number, never written.
      if (count == 0 || count > (is_long ? 16u : 8u) || at('.')) return Token::INVALID;
      return end_of_number();
    }
    // May be an empty run: for ".5" the whole part is empty and the fraction is "5".
    const std::size_t int_end = skip_digits(pos_);
    const std::string_view int_digits = s_.substr(start, int_end - start);
    pos_ = int_end;
    bool floating = false;
    std::string_view fraction;
    if (at('.')) {
      floating = true;
      const std::size_t frac_end = skip_digits(pos_ + 1);
      fraction = s_.substr(pos_ + 1, frac_end - pos_ - 1);
      pos_ = frac_end;
    }
    long exponent = 0;
    if (at('e') || at('E')) {
      floating = true;
      std::size_t i = pos_ + 1;
      bool negative = false;
      if (i < s_.size() && (s_[i] == '+' || s_[i] == '-')) negative = s_[i++] == '-';
      const std::size_t exp_end = skip_digits(i);
      if (exp_end == i) return Token::INVALID;
      // Stops accumulating once the value reaches 100000, so it stays below a million and cannot
      // overflow however many digits follow. The position still moves past all of them.
      for (std::size_t k = i; k < exp_end && exponent < 100000; ++k) exponent = exponent * 10 + (s_[k] - '0');
      if (negative) exponent = -exponent;
      pos_ = exp_end;
    }
    if (at('f') || at('F') || at('d') || at('D')) {
      floating = true;
      ++pos_;
    }
    // Decided before the leading-zero test, because that rule concerns whole numbers only: 007d is
    // a decimal floating-point literal, while 007 would be octal.
    if (floating) return in_double_range(int_digits, fraction, exponent) ? end_of_number() : Token::INVALID;
    if (int_digits.size() > 1 && int_digits.front() == '0') return Token::INVALID;
    const bool is_long = at('L') || at('l');
    if (is_long) ++pos_;
    // The sign is a token of its own, so the digits are compared without it and -2147483648 is
    // refused, although Java allows it.
    if (compare_digits(int_digits, is_long ? LONG_MAX_DIGITS : INT_MAX_DIGITS) > 0) return Token::INVALID;
    return end_of_number();
  }

  // Conservative: a number whose magnitude comes near the limits of a double is
  // refused, since the compiler rejects one that is too large or rounds to zero.
  static bool in_double_range(std::string_view int_digits, std::string_view fraction, long exponent) {
    const std::size_t first = int_digits.find_first_not_of('0');
    if (first != std::string_view::npos) return static_cast<long>(int_digits.size() - first) + exponent < 308;
    // With no digit other than zero anywhere, as in 0.0e999, the value is zero and the exponent
    // does not matter.
    const std::size_t nonzero = fraction.find_first_not_of('0');
    if (nonzero == std::string_view::npos) return true;  // zero
    return exponent - static_cast<long>(nonzero) > -320;
  }

  // A number must not run into a name (1ST is not a number followed by ST).
  Token end_of_number() {
    if (pos_ >= s_.size()) return Token::VALUE;
    std::size_t after = pos_;
    // This also refuses digit separators: in 1_000 the number stops at 1 and the underscore
    // continues a name.
    return is_identifier_part(text::next_code_point(s_, after)) ? Token::INVALID : Token::VALUE;
  }

  // Moves past one escape, for string and character literals alike. False when the text ends after
  // the backslash or the character is no known escape, which includes u.
  bool escape() {
    // pos_ is on the backslash.
    ++pos_;
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (std::string_view("btnfrs\"'\\").find(c) != std::string_view::npos) {
      ++pos_;
      return true;
    }
    if (c < '0' || c > '7') return false;
    // An octal escape ends at \377, so a first digit of 4 to 7 allows only one more: \400 is \40
    // followed by the character 0.
    const std::size_t max = c <= '3' ? 3 : 2;
    std::size_t n = 0;
    while (n < max && pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '7') {
      ++pos_;
      ++n;
    }
    return true;
  }

  Token string() {
    // Three quotes open a text block, which the generator never writes.
    if (s_.substr(pos_, 3) == "\"\"\"") return Token::INVALID;
    ++pos_;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '"') {
        ++pos_;
        return Token::VALUE;
      }
      if (c == '\n' || c == '\r') return Token::INVALID;
      if (c == '\\') {
        // The escape is consumed as a unit, so an escaped quote does not close the literal, and
        // neither does the second backslash of a pair escape the quote after it.
        if (!escape()) return Token::INVALID;
        continue;
      }
      ++pos_;
    }
    return Token::INVALID;
  }

  Token character() {
    ++pos_;
    if (pos_ >= s_.size()) return Token::INVALID;
    if (s_[pos_] == '\\') {
      if (!escape()) return Token::INVALID;
    } else {
      const char32_t cp = text::next_code_point(s_, pos_);
      // A quote here means the empty literal '', which Java does not have. Code points above
      // U+FFFF take two UTF-16 units and do not fit a char.
      if (cp == '\'' || cp == '\n' || cp == '\r' || cp > 0xFFFF) return Token::INVALID;
    }
    if (!at('\'')) return Token::INVALID;
    ++pos_;
    return Token::VALUE;
  }

  Token punctuation() {
    const char c = s_[pos_];
    // NUL stands in at the end of the text and matches none of the second characters tested below.
    const char d = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
    auto take = [&](std::size_t n, Token t) {
      pos_ += n;
      return t;
    };
    switch (c) {
      case '(': return take(1, Token::OPEN);
      case ')': return take(1, Token::CLOSE);
      case ',': return take(1, Token::COMMA);
      case '.': return d == '.' ? Token::INVALID : take(1, Token::DOT);
      case '!': return d == '=' ? take(2, Token::BINARY) : take(1, Token::UNARY);
      case '~': return take(1, Token::UNARY);
      case '=': return take(d == '=' ? 2 : 1, Token::BINARY);
      case '<':
      case '>':
        // Shifts and their assignments are never written.
        if (d == c) return Token::INVALID;
        return take(d == '=' ? 2 : 1, Token::BINARY);
      case '&':
      case '|':
        if (d == '=') return Token::INVALID;
        return take(d == c ? 2 : 1, Token::BINARY);
      case '+':
      case '-':
        // Java reads ++ and -- as single tokens, so splitting them into two signs would accept a
        // different meaning. With a blank between, as in "a - -b", they are two SIGN tokens and
        // pass.
        if (d == c || d == '=' || (c == '-' && d == '>')) return Token::INVALID;
        return take(1, Token::SIGN);
      case '*':
      case '%':
      case '^':
        if (d == '=') return Token::INVALID;
        return take(1, Token::BINARY);
      case '/':
        // Refusing both comment openers keeps a comment from hiding the rest of the text, or
        // whatever is written after it.
        if (d == '/' || d == '*' || d == '=') return Token::INVALID;
        return take(1, Token::BINARY);
      // Semicolons, brackets, braces, the question mark and the colon land here, so statements,
      // array access, lambdas with bodies and conditional expressions are refused.
      default: return Token::INVALID;
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// A unicode escape is read before anything else, in comments and literals too;
// the generator never writes one, so a backslash run of odd length before "u"
// means the text is not what it looks like.
bool has_unicode_escape(std::string_view s) {
  std::size_t pos = s.find('\\');
  while (pos != std::string_view::npos) {
    std::size_t end = pos;
    while (end < s.size() && s[end] == '\\') ++end;
    if ((end - pos) % 2 == 1 && end < s.size() && s[end] == 'u') return true;
    pos = s.find('\\', end);
  }
  return false;
}

}  // namespace

bool is_expression(std::string_view s) {
  if (has_unicode_escape(s)) return false;
  // AFTER_NAME and AFTER_VALUE differ only in that a name may be called. ARGUMENTS_START is
  // OPERAND plus an immediate ")", which is why f() passes but () and f(a,) do not. For f(a, -1)
  // the stack gets one true entry at "(", the comma and sign each lead back to OPERAND, and ")"
  // empties the stack before END.
  enum class State { OPERAND, ARGUMENTS_START, AFTER_NAME, AFTER_VALUE, MEMBER, NEW_TYPE, NEW_TYPE_NEXT };
  // Each open parenthesis: true for a call's argument list, false for a group.
  std::vector<bool> open;
  State state = State::OPERAND;
  Lexer lexer(s);
  // Terminates because every token but END moves the lexer forward, and END returns in every
  // state. The explicit stack replaces recursion, so deep nesting cannot exhaust the call stack.
  while (true) {
    const Token t = lexer.next();
    if (t == Token::INVALID) return false;
    switch (state) {
      case State::ARGUMENTS_START:
        if (t == Token::CLOSE) {
          // The stack cannot be empty here, since this state is entered only right after a push.
          open.pop_back();
          state = State::AFTER_VALUE;
          continue;
        }
        [[fallthrough]];
      case State::OPERAND:
        switch (t) {
          case Token::UNARY:
          case Token::SIGN: state = State::OPERAND; break;
          case Token::NAME: state = State::AFTER_NAME; break;
          case Token::VALUE: state = State::AFTER_VALUE; break;
          case Token::OPEN:
            open.push_back(false);
            state = State::OPERAND;
            break;
          case Token::NEW: state = State::NEW_TYPE; break;
          // END also arrives here, so an empty text and one that breaks off after an operator,
          // such as "a +", are refused.
          default: return false;
        }
        break;
      case State::MEMBER:
        // Only a plain name may follow the dot, so a.class and a.new are refused.
        if (t != Token::NAME) return false;
        state = State::AFTER_NAME;
        break;
      case State::NEW_TYPE:
        if (t != Token::NAME) return false;
        state = State::NEW_TYPE_NEXT;
        break;
      case State::NEW_TYPE_NEXT:
        if (t == Token::DOT) {
          state = State::NEW_TYPE;
        } else if (t == Token::OPEN) {
          open.push_back(true);
          state = State::ARGUMENTS_START;
        } else {
          // A type name must lead to an argument list, which leaves out array creation and type
          // arguments.
          return false;
        }
        break;
      case State::AFTER_NAME:
      case State::AFTER_VALUE:
        switch (t) {
          case Token::END: return open.empty();
          case Token::OPEN:
            // A value followed by "(" is no call, so (a)(b) and f()() are refused.
            if (state != State::AFTER_NAME) return false;
            open.push_back(true);
            state = State::ARGUMENTS_START;
            break;
          case Token::DOT: state = State::MEMBER; break;
          case Token::SIGN:
          case Token::BINARY: state = State::OPERAND; break;
          case Token::COMMA:
            // The innermost parenthesis decides: f(a, b) passes, while f((a, b)) is refused
            // because the comma stands in a group.
            if (open.empty() || !open.back()) return false;
            state = State::OPERAND;
            break;
          case Token::CLOSE:
            if (open.empty()) return false;
            open.pop_back();
            // A closed group or call counts as a value, so a member or operator may follow but a
            // name may not, which is what refuses a cast like (String) x.
            state = State::AFTER_VALUE;
            break;
          default: return false;
        }
        break;
    }
  }
}

}  // namespace cobridge::java
