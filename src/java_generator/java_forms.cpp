#include "java_forms.hpp"

#include <array>
#include <optional>
#include <vector>

#include "cobol_literals.hpp"
#include "cobol_parser/naming.hpp"
#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

enum class Kind : unsigned char {
  SPACE,
  WORD,    // a name or a COBOL word from the text
  CALLEE,  // a Java name written here that takes an argument list (an intrinsic)
  VALUE,   // a literal, number or constant
  RESULT,  // Java text written here that stands for a value (a call with its arguments)
  OPEN,    // ( or the opening of a substring call
  CLOSE,
  COMMA,  // a comma or semicolon
  COLON,
  DOT,
  OP,
  OTHER,  // anything Java has no place for; left as written
};

struct Tok {
  Kind kind;
  std::string text;      // as written into the Java
  std::string_view raw;  // the source text, by which COBOL words are recognised
};

using Toks = std::vector<Tok>;

constexpr std::size_t NONE = static_cast<std::size_t>(-1);

// Letters, digits, "_" and "$", and every character beyond ASCII that is not
// white space: a name with a character Java does not accept is still one name,
// made valid as a whole.
bool is_word_code_point(char32_t cp) {
  if (cp < 0x80) return text::is_ascii_alnum(static_cast<char>(cp)) || cp == '_' || cp == '$';
  return !text::is_space(cp);
}

bool all_digits(std::string_view s) {
  for (char c : s) {
    if (!text::is_ascii_digit(c)) return false;
  }
  return !s.empty();
}

bool has_lower_ascii(std::string_view s) {
  for (char c : s) {
    if (c >= 'a' && c <= 'z') return true;
  }
  return false;
}

bool iequals_ascii(std::string_view s, std::string_view upper) {
  return s.size() == upper.size() && text::has_ascii_word_at(s, 0, upper);
}

bool word_is(const Tok& t, std::string_view upper) { return t.kind == Kind::WORD && iequals_ascii(t.raw, upper); }

bool op_is(const Tok& t, std::string_view op) { return t.kind == Kind::OP && t.text == op; }

bool is_relation(const Tok& t) {
  if (t.kind != Kind::OP) return false;
  const std::string& o = t.text;
  return o == "=" || o == "==" || o == "!=" || o == "<" || o == ">" || o == "<=" || o == ">=";
}

bool is_connective(const Tok& t) { return op_is(t, "&&") || op_is(t, "||"); }

bool ends_operand(const Tok& t) {
  return t.kind == Kind::WORD || t.kind == Kind::CALLEE || t.kind == Kind::VALUE || t.kind == Kind::RESULT ||
         t.kind == Kind::CLOSE;
}

std::string negated(std::string_view op) {
  if (op == "=" || op == "==") return "!=";
  if (op == "!=") return "==";
  if (op == "<") return ">=";
  if (op == ">") return "<=";
  if (op == "<=") return ">";
  return "<";  // >=
}

// Java accepts only the blank, tab, form feed and line ends between tokens.
std::string java_white_space(std::string_view s) {
  std::string out;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t start = pos;
    const char32_t cp = text::next_code_point(s, pos);
    if (java::is_white_space(cp)) {
      out.append(s.substr(start, pos - start));
    } else {
      out += ' ';
    }
  }
  return out;
}

// A word as a Java name: a COBOL name through the naming rules; a word the
// earlier rewrites already wrote only made valid (true, false and null stay).
std::string word_text(std::string_view w, bool cobol_names) {
  if (cobol_names) return java_member_name(w);
  if (w == "true" || w == "false" || w == "null") return std::string(w);
  return java_identifier(w);
}

class Tokenizer {
 public:
  Tokenizer(std::string_view s, const FormOptions& o) : s_(s), o_(o) {}

  Toks run() {
    while (i_ < s_.size()) step();
    return std::move(out_);
  }

 private:
  char32_t peek(std::size_t at, std::size_t& after) const {
    after = at;
    return text::next_code_point(s_, after);
  }

  void step() {
    const char c = s_[i_];
    std::size_t next = 0;
    const char32_t cp = peek(i_, next);
    if (c == POWER_CALL_MARK) return push(Kind::CALLEE, i_ + 1, "Math.pow");
    if (text::is_space(cp)) return space();
    if (c == '\'' || c == '"') return literal();
    if (is_word_code_point(cp)) return word(next);
    if (c == '.' && (out_.empty() || !ends_operand(out_.back()))) {
      if (const std::size_t length = floating_literal_length(s_, i_)) {
        return push(Kind::VALUE, i_ + length, std::string(s_.substr(i_, length)));
      }
    }
    if (c == '.' && i_ + 1 < s_.size() && text::is_ascii_digit(s_[i_ + 1]) &&
        (out_.empty() || out_.back().raw.data() + out_.back().raw.size() != s_.data() + i_ ||
         !ends_operand(out_.back()))) {
      // A decimal without integer digits (.5).
      std::size_t end = i_ + 1;
      while (end < s_.size() && text::is_ascii_digit(s_[end])) ++end;
      return push(Kind::VALUE, end, std::string(s_.substr(i_, end - i_)));
    }
    punctuation(next);
  }

  void push(Kind kind, std::size_t end, std::string text) {
    out_.push_back({kind, std::move(text), s_.substr(i_, end - i_)});
    i_ = end;
  }

  void space() {
    std::size_t end = i_;
    while (end < s_.size()) {
      std::size_t after = 0;
      if (!text::is_space(peek(end, after))) break;
      end = after;
    }
    push(Kind::SPACE, end, java_white_space(s_.substr(i_, end - i_)));
  }

  void literal() {
    std::size_t start = i_;
    // A prefix (X, N, NX ...) was read as a word that ends at the quote.
    if (!out_.empty() && out_.back().kind == Kind::WORD &&
        out_.back().raw.data() + out_.back().raw.size() == s_.data() + i_) {
      const std::size_t prefix = literal_prefix_length(s_, i_);
      if (prefix > 0 && prefix == out_.back().raw.size()) {
        start = i_ - prefix;
        out_.pop_back();
      }
    }
    const std::size_t end = literal_end(s_, i_);
    const std::string_view lit = s_.substr(start, end - start);
    const std::optional<std::string> java = java_literal(lit);
    out_.push_back({java ? Kind::VALUE : Kind::OTHER, java ? *java : std::string(lit), lit});
    i_ = end;
  }

  void word(std::size_t end) {
    while (end < s_.size()) {
      std::size_t after = 0;
      const char32_t d = peek(end, after);
      if (is_word_code_point(d)) {
        end = after;
        continue;
      }
      // In a COBOL name a hyphen between two word characters joins them.
      std::size_t after_next = 0;
      if (o_.cobol_names && d == '-' && after < s_.size() && is_word_code_point(peek(after, after_next))) {
        end = after;
        continue;
      }
      break;
    }
    const std::string_view w = s_.substr(i_, end - i_);
    if (all_digits(w)) {
      // A floating-point literal is one value, the sign of its exponent included
      // (2.0E-3 is no subtraction and no hyphenated name).
      if (const std::size_t length = floating_literal_length(s_, i_)) {
        return push(Kind::VALUE, i_ + length, std::string(s_.substr(i_, length)));
      }
      if (end + 1 < s_.size() && s_[end] == '.' && text::is_ascii_digit(s_[end + 1])) {
        std::size_t frac = end + 1;
        while (frac < s_.size() && text::is_ascii_digit(s_[frac])) ++frac;
        return push(Kind::VALUE, frac, std::string(s_.substr(i_, frac - i_)));
      }
      return push(Kind::VALUE, end, java::integer_literal(w));
    }
    if (o_.cobol_names) {
      if (const auto value = java_figurative(w)) return push(Kind::VALUE, end, std::string(*value));
    }
    if (o_.condition && iequals_ascii(w, "AND")) return push(Kind::OP, end, "&&");
    if (o_.condition && iequals_ascii(w, "OR")) return push(Kind::OP, end, "||");
    push(Kind::WORD, end, word_text(w, o_.cobol_names));
  }

  void punctuation(std::size_t next) {
    static constexpr std::array<std::string_view, 8> PAIRS = {"==", "!=", "<=", ">=", "<>", "&&", "||", "**"};
    const std::string_view two = s_.substr(i_, 2);
    for (std::string_view p : PAIRS) {
      if (two == p) return push(Kind::OP, i_ + 2, std::string(p));
    }
    const char c = s_[i_];
    switch (c) {
      case '(': return push(Kind::OPEN, i_ + 1, "(");
      case ')': return push(Kind::CLOSE, i_ + 1, ")");
      case ',':
      case ';': return push(Kind::COMMA, i_ + 1, ",");
      case ':': return push(Kind::COLON, i_ + 1, ":");
      case '.': return push(Kind::DOT, i_ + 1, ".");
      default: break;
    }
    if (std::string_view("=<>+-*/!&|^%").find(c) != std::string_view::npos) {
      return push(Kind::OP, i_ + 1, std::string(1, c));
    }
    push(Kind::OTHER, next, std::string(s_.substr(i_, next - i_)));
  }

  std::string_view s_;
  const FormOptions& o_;
  std::size_t i_ = 0;
  Toks out_;
};

std::size_t next_significant(const Toks& t, std::size_t i) {
  while (i < t.size() && t[i].kind == Kind::SPACE) ++i;
  return i;
}

const Tok* last_significant(const Toks& out) {
  for (std::size_t k = out.size(); k > 0; --k) {
    if (out[k - 1].kind != Kind::SPACE) return &out[k - 1];
  }
  return nullptr;
}

bool follows_operand(const Toks& out) {
  const Tok* p = last_significant(out);
  return p != nullptr && ends_operand(*p);
}

// Whether the simple condition ends at `i`: the end, a connective or a closing
// parenthesis.
bool ends_condition(const Toks& t, std::size_t i) {
  return i >= t.size() || is_connective(t[i]) || t[i].kind == Kind::CLOSE;
}

// THEN is noise; EQUALS and <> are relations.
Toks drop_noise(Toks in, bool condition) {
  Toks out;
  out.reserve(in.size());
  for (Tok& t : in) {
    if (word_is(t, "THEN")) {
      if (!out.empty() && out.back().kind == Kind::SPACE) out.pop_back();
      continue;
    }
    if (condition && word_is(t, "EQUALS")) t = {Kind::OP, "==", t.raw};
    if (op_is(t, "<>")) t.text = "!=";
    out.push_back(std::move(t));
  }
  return out;
}

struct Rewrite {
  std::vector<Tok> tokens;
  std::size_t end;  // the first input token after the phrase
};

// [IS] [NOT] relation [TO], the relation being a sign or GREATER [THAN] [OR
// EQUAL], LESS [THAN] [OR EQUAL], EQUAL: one Java operator. A != that the word
// rules made of IS NOT counts as NOT when a relation follows it.
std::optional<Rewrite> relation_at(const Toks& t, std::size_t i) {
  std::size_t j = i;
  bool negate = false;
  if (word_is(t[j], "IS")) j = next_significant(t, j + 1);
  auto starts_relation = [&](std::size_t k) {
    return k < t.size() &&
           (is_relation(t[k]) || word_is(t[k], "GREATER") || word_is(t[k], "LESS") || word_is(t[k], "EQUAL"));
  };
  if (j < t.size() && (word_is(t[j], "NOT") || op_is(t[j], "!="))) {
    const std::size_t k = next_significant(t, j + 1);
    if (starts_relation(k)) {
      negate = true;
      j = k;
    }
  }
  if (!starts_relation(j)) return std::nullopt;
  std::string op;
  if (t[j].kind == Kind::OP) {
    op = t[j].text;
    j = next_significant(t, j + 1);
  } else if (word_is(t[j], "EQUAL")) {
    op = "==";
    j = next_significant(t, j + 1);
  } else {
    op = word_is(t[j], "GREATER") ? ">" : "<";
    j = next_significant(t, j + 1);
    if (j < t.size() && word_is(t[j], "THAN")) j = next_significant(t, j + 1);
    if (j < t.size() && (op_is(t[j], "||") || word_is(t[j], "OR"))) {
      const std::size_t k = next_significant(t, j + 1);
      if (k < t.size() && (op_is(t[k], "==") || op_is(t[k], "=") || word_is(t[k], "EQUAL"))) {
        op += "=";
        j = next_significant(t, k + 1);
      }
    }
  }
  if (j < t.size() && word_is(t[j], "TO")) j = next_significant(t, j + 1);
  if (negate) op = negated(op);
  Rewrite r{{{Kind::OP, op, {}}}, j};
  // The spaces before the next token stay with it.
  while (r.end > i + 1 && t[r.end - 1].kind == Kind::SPACE) --r.end;
  return r;
}

bool is_class_word(const Tok& t) {
  if (t.kind != Kind::WORD) return false;
  std::string compact;
  for (char c : t.raw) {
    if (c != '-') compact += text::ascii_upper(c);
  }
  return compact == "NUMERIC" || compact == "ALPHABETIC" || compact == "ALPHABETICLOWER" ||
         compact == "ALPHABETICUPPER" || compact == "KANJI" || compact == "DBCS";
}

// [IS] [NOT] class or sign: NUMERIC and the other classes test for a value
// (!= null, as IS NUMERIC does), POSITIVE, NEGATIVE and ZERO compare with 0.
std::optional<Rewrite> class_or_sign_at(const Toks& t, std::size_t i) {
  std::size_t j = i;
  bool is = false;
  bool negate = false;
  if (word_is(t[j], "IS")) {
    is = true;
    j = next_significant(t, j + 1);
  }
  if (j < t.size() && word_is(t[j], "NOT")) {
    negate = true;
    j = next_significant(t, j + 1);
  }
  if (j >= t.size()) return std::nullopt;
  std::string op;
  std::string_view value = "0";
  if (is_class_word(t[j])) {
    op = "!=";
    value = "null";
  } else if (word_is(t[j], "POSITIVE")) {
    op = ">";
  } else if (word_is(t[j], "NEGATIVE")) {
    op = "<";
  } else if (t[j].kind == Kind::VALUE && t[j].text == "0" && (is || negate || !all_digits(t[j].raw))) {
    op = "==";  // ZERO, which the word rules made 0
  } else {
    return std::nullopt;
  }
  const std::size_t end = next_significant(t, j + 1);
  if (!ends_condition(t, end)) return std::nullopt;
  if (negate) op = negated(op);
  return Rewrite{{{Kind::OP, op, {}}, {Kind::SPACE, " ", {}}, {Kind::VALUE, std::string(value), {}}}, j + 1};
}

Toks rewrite_relations(const Toks& in) {
  Toks out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const Tok& t = in[i];
    // A ZERO after an operand is a sign test too (X ZERO).
    const bool candidate = t.kind == Kind::OP || t.kind == Kind::WORD || (t.kind == Kind::VALUE && !all_digits(t.raw));
    if (candidate && follows_operand(out)) {
      std::optional<Rewrite> r = class_or_sign_at(in, i);
      if (!r) r = relation_at(in, i);
      if (r) {
        for (Tok& k : r->tokens) out.push_back(std::move(k));
        i = r->end;
        continue;
      }
    }
    out.push_back(t);
    ++i;
  }
  return out;
}

// A = 1 OR 2 and A > B AND < C: after a connective, a relation without a
// subject, or a lone literal or number followed by the next connective, takes
// the subject (and relation) of the relation before it at the same level. A
// lone name is not expanded: it may be a condition name.
Toks expand_abbreviations(const Toks& in) {
  constexpr std::size_t MAX_SUBJECT_TOKENS = 16;
  struct Level {
    std::size_t start = 0;  // where the current simple condition starts in `out`
    Toks subject;
    std::string op;
  };
  std::vector<Level> levels(1);
  Toks out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Tok& t = in[i];
    if (t.kind == Kind::OPEN) {
      out.push_back(t);
      levels.push_back({out.size(), {}, {}});
      continue;
    }
    if (t.kind == Kind::CLOSE) {
      if (levels.size() > 1) levels.pop_back();
      out.push_back(t);
      continue;
    }
    Level& level = levels.back();
    if (is_relation(t)) {
      std::size_t from = level.start;
      std::size_t to = out.size();
      while (from < to && out[from].kind == Kind::SPACE) ++from;
      while (to > from && out[to - 1].kind == Kind::SPACE) --to;
      level.subject.clear();
      if (to > from && to - from <= MAX_SUBJECT_TOKENS) {
        level.subject.assign(out.begin() + static_cast<std::ptrdiff_t>(from),
                             out.begin() + static_cast<std::ptrdiff_t>(to));
        level.op = t.text;
      }
      out.push_back(t);
      continue;
    }
    out.push_back(t);
    if (!is_connective(t)) continue;
    level.start = out.size();
    if (level.subject.empty()) continue;
    const std::size_t j = next_significant(in, i + 1);
    if (j >= in.size()) continue;
    const bool relation_follows = is_relation(in[j]);
    const bool value_alone = in[j].kind == Kind::VALUE && ends_condition(in, next_significant(in, j + 1));
    if (!relation_follows && !value_alone) continue;
    for (std::size_t k = i + 1; k < j; ++k) out.push_back(in[k]);
    for (const Tok& s : level.subject) out.push_back(s);
    out.push_back({Kind::SPACE, " ", {}});
    if (value_alone) {
      out.push_back({Kind::OP, level.op, {}});
      out.push_back({Kind::SPACE, " ", {}});
    }
    i = j - 1;
  }
  return out;
}

// A NOT inside a condition negates the simple condition after it, up to the next
// connective or closing parenthesis of its level.
Toks wrap_negations(const Toks& in) {
  std::vector<std::size_t> pending(1, 0);
  Toks out;
  out.reserve(in.size());
  // The closing parentheses go before the white space that precedes the
  // connective or parenthesis that ends the negated condition.
  auto close_pending = [&] {
    if (pending.back() == 0) return;
    std::optional<Tok> space;
    if (!out.empty() && out.back().kind == Kind::SPACE) {
      space = std::move(out.back());
      out.pop_back();
    }
    for (; pending.back() > 0; --pending.back()) out.push_back({Kind::CLOSE, ")", {}});
    if (space) out.push_back(std::move(*space));
  };
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Tok& t = in[i];
    if (word_is(t, "NOT")) {
      out.push_back({Kind::OP, "!", {}});
      out.push_back({Kind::OPEN, "(", {}});
      ++pending.back();
      i = next_significant(in, i + 1) - 1;
      continue;
    }
    if (t.kind == Kind::OPEN) {
      out.push_back(t);
      pending.push_back(0);
      continue;
    }
    if (t.kind == Kind::CLOSE || is_connective(t)) close_pending();
    if (t.kind == Kind::CLOSE && pending.size() > 1) pending.pop_back();
    out.push_back(t);
  }
  while (true) {
    close_pending();
    if (pending.size() == 1) break;
    pending.pop_back();
  }
  return out;
}

// A OF B IN C: the qualified name c.b.a.
Toks qualify_names(const Toks& in) {
  Toks out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Tok& t = in[i];
    if (t.kind != Kind::WORD) {
      out.push_back(t);
      continue;
    }
    // LENGTH OF and ADDRESS OF are special registers, not qualified names: the
    // length is the intrinsic's, and the reference to an item is what stands
    // for its address in Java.
    const bool length_of = word_is(t, "LENGTH");
    const bool address_of = word_is(t, "ADDRESS");
    std::vector<const Tok*> chain{&t};
    std::size_t last = i;
    while (true) {
      const std::size_t q = next_significant(in, last + 1);
      if (q >= in.size() || !(word_is(in[q], "OF") || word_is(in[q], "IN"))) break;
      const std::size_t name = next_significant(in, q + 1);
      if (name >= in.size() || in[name].kind != Kind::WORD) break;
      chain.push_back(&in[name]);
      last = name;
    }
    if (chain.size() == 1) {
      out.push_back(t);
      continue;
    }
    std::string joined;
    for (std::size_t k = chain.size(); k > (length_of || address_of ? 1 : 0); --k) {
      if (!joined.empty()) joined += '.';
      joined += chain[k - 1]->text;
    }
    if (length_of) {
      out.push_back({Kind::RESULT, std::string(INTRINSICS_CLASS) + ".length(" + joined + ")", {}});
    } else {
      out.push_back({Kind::WORD, std::move(joined), {}});
    }
    i = last;
  }
  return out;
}

// For each "(": where its ")" is and where its first colon outside inner
// parentheses is (NONE when there is none).
struct Groups {
  std::vector<std::size_t> close;
  std::vector<std::size_t> colon;
};

Groups find_groups(const Toks& t) {
  Groups g{std::vector<std::size_t>(t.size(), NONE), std::vector<std::size_t>(t.size(), NONE)};
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Kind::OPEN) {
      open.push_back(i);
    } else if (t[i].kind == Kind::CLOSE && !open.empty()) {
      g.close[open.back()] = i;
      open.pop_back();
    } else if (t[i].kind == Kind::COLON && !open.empty() && g.colon[open.back()] == NONE) {
      g.colon[open.back()] = i;
    }
  }
  return g;
}

std::string function_name(const Tok& name, bool cobol_names) {
  if (cobol_names || !has_lower_ascii(name.raw)) return java_member_name(name.raw);
  return name.text;
}

// Intrinsic function calls, ALL literals, reference modification, and the commas
// between arguments and subscripts; a comma elsewhere is a separator.
Toks write_calls(const Toks& in, bool cobol_names) {
  const Groups groups = find_groups(in);
  enum class Group { PLAIN, ARGUMENTS, SUBSTRING };
  struct Open {
    Group kind;
    std::size_t colon;
  };
  std::vector<Open> open;
  Toks out;
  out.reserve(in.size());
  const std::string intrinsics = std::string(INTRINSICS_CLASS) + ".";

  // Two operands side by side in an argument list or a subscript are two
  // arguments: FUNCTION MAX(A B) and T(I J).
  auto emit = [&](Tok t) {
    const bool starts_operand =
        t.kind == Kind::WORD || t.kind == Kind::CALLEE || t.kind == Kind::VALUE || t.kind == Kind::RESULT;
    if (starts_operand && !open.empty() && open.back().kind == Group::ARGUMENTS && !out.empty() &&
        out.back().kind == Kind::SPACE) {
      const Tok* p = last_significant(out);
      if (p != nullptr && ends_operand(*p)) {
        Tok space = std::move(out.back());
        out.pop_back();
        out.push_back({Kind::COMMA, ",", {}});
        out.push_back(std::move(space));
      }
    }
    out.push_back(std::move(t));
  };
  auto drop_trailing_space = [&] {
    while (!out.empty() && out.back().kind == Kind::SPACE) out.pop_back();
  };

  for (std::size_t i = 0; i < in.size(); ++i) {
    const Tok& t = in[i];
    if (word_is(t, "FUNCTION")) {
      const std::size_t name = next_significant(in, i + 1);
      if (name < in.size() && in[name].kind == Kind::WORD) {
        emit({Kind::CALLEE, intrinsics + function_name(in[name], cobol_names), {}});
        const std::size_t after = next_significant(in, name + 1);
        const bool arguments = after < in.size() && in[after].kind == Kind::OPEN && groups.colon[after] == NONE;
        if (arguments) {
          i = after - 1;
        } else {
          out.back().kind = Kind::RESULT;
          out.back().text += "()";
          i = name;
        }
        continue;
      }
    }
    if (word_is(t, "ALL")) {
      const std::size_t value = next_significant(in, i + 1);
      if (value < in.size() && in[value].kind == Kind::VALUE) {
        emit({Kind::RESULT, intrinsics + "all(" + in[value].text + ")", {}});
        i = value;
        continue;
      }
    }
    if (t.kind == Kind::OPEN) {
      const Tok* p = last_significant(out);
      const bool callable = p != nullptr && (p->kind == Kind::WORD || p->kind == Kind::CALLEE);
      if (groups.colon[i] != NONE && p != nullptr && ends_operand(*p)) {
        drop_trailing_space();
        out.push_back({Kind::OPEN, ".substring(", {}});
        open.push_back({Group::SUBSTRING, groups.colon[i]});
        i = next_significant(in, i + 1) - 1;
      } else {
        out.push_back(t);
        open.push_back({callable ? Group::ARGUMENTS : Group::PLAIN, NONE});
      }
      continue;
    }
    if (t.kind == Kind::COLON && !open.empty() && open.back().kind == Group::SUBSTRING && open.back().colon == i) {
      drop_trailing_space();
      const std::size_t after = next_significant(in, i + 1);
      const bool no_length = after < in.size() && in[after].kind == Kind::CLOSE;
      out.push_back({Kind::RESULT, no_length ? " - 1" : " - 1).substring(0, ", {}});
      i = after - 1;
      continue;
    }
    if (t.kind == Kind::CLOSE) {
      if (!open.empty()) {
        if (open.back().kind == Group::SUBSTRING) drop_trailing_space();
        open.pop_back();
      }
      out.push_back(t);
      continue;
    }
    if (t.kind == Kind::COMMA && (open.empty() || open.back().kind == Group::PLAIN)) {
      out.push_back({Kind::SPACE, " ", {}});
      continue;
    }
    emit(t);
  }
  return out;
}

std::string render(const Toks& t) {
  std::string out;
  for (const Tok& k : t) out += k.text;
  return std::string(text::trim(out));
}

}  // namespace

std::string java_forms(std::string_view text, FormOptions options) {
  Toks t = drop_noise(Tokenizer(text, options).run(), options.condition);
  if (options.condition) t = wrap_negations(expand_abbreviations(rewrite_relations(t)));
  return render(write_calls(qualify_names(t), options.cobol_names));
}

}  // namespace cobridge
