#include "exponentiation.hpp"

#include <algorithm>
#include <vector>

#include "cobol_literals.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr std::size_t NONE = std::string_view::npos;

// One parenthesis level of the scan. Operands are tracked as byte spans of the
// input, so the rewrite is a list of insertions and never copies a group.
struct Level {
  std::size_t open = NONE;  // position of the "(" (NONE at the top)
  bool attached = false;    // subscript or argument list of the operand before it
  std::size_t op_start = NONE;
  std::size_t op_end = 0;
  bool attachable = false;         // a "(" next belongs to the operand (names, calls)
  bool qualifying = false;         // OF or IN seen: the next name continues the operand
  std::size_t prefix = NONE;       // unary signs or FUNCTION waiting for their operand
  std::size_t chain_start = NONE;  // base of a pending **, whose exponent is the operand
  std::size_t base_end = 0;
};

// Insertions into the input, ordered by position; at one position a closing
// parenthesis comes before a separator, and a separator before an opening call.
struct Edit {
  enum Kind { CLOSE = 0, SEPARATOR = 1, OPEN = 2 };
  std::size_t pos;
  Kind kind;
  std::size_t end;  // separator: the replaced text [pos, end)
};

class PowerScan {
 public:
  PowerScan(std::string_view s, std::string_view callee) : s_(s), callee_(callee) { levels_.emplace_back(); }

  std::string run() {
    std::size_t i = 0;
    while (i < s_.size()) i = step(i);
    while (levels_.size() > 1) close_group(s_.size());
    finish(levels_.back());
    return render();
  }

 private:
  std::size_t step(std::size_t i) {
    const char c = s_[i];
    Level& level = levels_.back();
    if (c == '*' && i + 1 < s_.size() && s_[i + 1] == '*') {
      power(level);
      return i + 2;
    }
    if (c == '"' || c == '\'') {
      const std::size_t close = s_.find(c, i + 1);
      const std::size_t end = close == NONE ? s_.size() : close + 1;
      operand(level, i, end, false);
      return end;
    }
    if (c == '(') {
      const bool attach = level.op_start != NONE && level.attachable && !level.qualifying;
      levels_.push_back(Level{.open = i, .attached = attach});
      return i + 1;
    }
    if (c == ')' && levels_.size() > 1) {
      close_group(i + 1);
      return i + 1;
    }
    if (c == '.' && i + 1 < s_.size() && s_[i + 1] >= '0' && s_[i + 1] <= '9') return word(level, i);
    std::size_t next = i;
    const char32_t cp = text::next_code_point(s_, next);
    if (text::is_word_char(cp)) return word(level, i);
    if (text::is_space(cp)) return next;
    if ((c == '+' || c == '-') && level.op_start == NONE) {
      if (level.prefix == NONE) level.prefix = i;  // a unary sign
      return next;
    }
    finish(level);  // an operator or any other sign ends the operand
    return next;
  }

  // A word: a number (digits with a decimal point) or a name, or one of the words
  // that join operands (OF, IN, FUNCTION).
  std::size_t word(Level& level, std::size_t start) {
    // A floating-point literal is one number, the sign of its exponent included.
    if (const std::size_t length = floating_literal_length(s_, start)) {
      operand(level, start, start + length, false);
      return start + length;
    }
    std::size_t end = start;
    bool number = true;
    while (end < s_.size()) {
      std::size_t next = end;
      const char32_t cp = text::next_code_point(s_, next);
      const bool digit_after_point = cp == U'.' && number && next < s_.size() && s_[next] >= '0' && s_[next] <= '9';
      // In a COBOL name a hyphen between two word characters joins them (WS-A).
      std::size_t after_hyphen = next;
      const bool joining_hyphen =
          cp == U'-' && end > start && next < s_.size() && text::is_word_char(text::next_code_point(s_, after_hyphen));
      if (!text::is_word_char(cp) && !digit_after_point && !joining_hyphen) break;
      if (cp != U'.' && (cp < U'0' || cp > U'9')) number = false;
      end = next;
    }
    const std::string_view w = s_.substr(start, end - start);
    const bool joins = text::iequals(w, "OF") || text::iequals(w, "IN");
    if (joins && level.op_start != NONE && level.attachable && !level.qualifying) {
      level.qualifying = true;
      level.op_end = end;
    } else if (text::iequals(w, "FUNCTION")) {
      if (level.op_start != NONE) finish(level);
      if (level.prefix == NONE) level.prefix = start;
    } else if (level.qualifying && !number) {
      level.qualifying = false;
      level.op_end = end;
    } else {
      operand(level, start, end, !number);
    }
    return end;
  }

  // A complete primary: a second one side by side with the first ends the first.
  void operand(Level& level, std::size_t start, std::size_t end, bool attachable) {
    if (level.op_start != NONE) finish(level);
    level.op_start = level.prefix != NONE ? level.prefix : start;
    level.prefix = NONE;
    level.op_end = end;
    level.attachable = attachable;
  }

  void power(Level& level) {
    if (level.op_start == NONE) {
      finish(level);
      return;
    }
    if (level.chain_start != NONE) {
      pow_call(level);  // left grouping: the call so far is the next base
    } else {
      level.chain_start = level.op_start;
    }
    level.base_end = level.op_end;
    level.op_start = NONE;
    level.attachable = false;
    level.qualifying = false;
  }

  void pow_call(const Level& level) {
    edits_.push_back({level.chain_start, Edit::OPEN, 0});
    edits_.push_back({level.base_end, Edit::SEPARATOR, level.op_start});
    edits_.push_back({level.op_end, Edit::CLOSE, 0});
  }

  void finish(Level& level) {
    if (level.chain_start != NONE && level.op_start != NONE) pow_call(level);
    level.chain_start = NONE;
    level.op_start = NONE;
    level.prefix = NONE;
    level.attachable = false;
    level.qualifying = false;
  }

  void close_group(std::size_t end) {
    finish(levels_.back());
    const Level group = levels_.back();
    levels_.pop_back();
    Level& parent = levels_.back();
    if (group.attached) {
      parent.op_end = end;
    } else {
      operand(parent, group.open, end, false);
    }
  }

  std::string render() {
    std::stable_sort(edits_.begin(), edits_.end(),
                     [](const Edit& a, const Edit& b) { return a.pos != b.pos ? a.pos < b.pos : a.kind < b.kind; });
    std::string out;
    out.reserve(s_.size() + edits_.size() * 4);
    std::size_t copied = 0;
    for (const Edit& e : edits_) {
      out.append(s_.substr(copied, e.pos - copied));
      copied = e.pos;
      switch (e.kind) {
        case Edit::OPEN:
          out += callee_;
          out += '(';
          break;
        case Edit::CLOSE: out += ')'; break;
        case Edit::SEPARATOR:
          out += ", ";
          copied = e.end;
          break;
      }
    }
    out.append(s_.substr(copied));
    return out;
  }

  std::string_view s_;
  std::string_view callee_;
  std::vector<Level> levels_;
  std::vector<Edit> edits_;
};

}  // namespace

std::string rewrite_exponentiation(std::string_view expr, std::string_view callee) {
  if (expr.find("**") == std::string_view::npos) return std::string(expr);
  return PowerScan(expr, callee).run();
}

}  // namespace cobridge
