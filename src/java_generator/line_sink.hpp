// Where rendered lines go: a class file is written line by line straight into
// its text, each line built in place. Internal to the Java generator.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

class LineSink {
 public:
  // Starts a new line and returns the buffer that its text is appended to; the
  // buffer is valid until the next line is started.
  virtual std::string& open_line() = 0;

  // Notes a statement that reached the Java only as a comment holding its text,
  // manual work that the TODO lines alone do not tell from a translated one.
  virtual void note_statement_as_comment() { ++statements_as_comments_; }
  std::size_t statements_as_comments() const { return statements_as_comments_; }

  // One line: the parts in order.
  void line(std::initializer_list<std::string_view> parts) {
    std::string& out = open_line();
    for (std::string_view p : parts) out += p;
  }
  void line(std::string_view text) { open_line() += text; }
  void lines(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) open_line() += l;
  }

 protected:
  ~LineSink() = default;

 private:
  std::size_t statements_as_comments_ = 0;
};

// Lines joined by "\n" into one text, without a line end after the last.
class TextSink final : public LineSink {
 public:
  explicit TextSink(std::string& text) : text_(text) {}
  std::string& open_line() override {
    if (started_) text_ += '\n';
    started_ = true;
    return text_;
  }

 private:
  std::string& text_;
  bool started_ = false;
};

// Every line of another sink, led by a fixed prefix (a nested class's indent).
class PrefixSink final : public LineSink {
 public:
  PrefixSink(LineSink& to, std::string_view prefix) : to_(to), prefix_(prefix) {}
  std::string& open_line() override {
    std::string& out = to_.open_line();
    out += prefix_;
    return out;
  }
  void note_statement_as_comment() override { to_.note_statement_as_comment(); }

 private:
  LineSink& to_;
  std::string_view prefix_;
};

// The indentation unit: one nesting level.
inline constexpr std::string_view INDENT_UNIT = "    ";

// What encloses a statement's lines in the Java: the loops of in-line PERFORMs,
// which EXIT PERFORM leaves or continues, and their counters.
struct BlockContext {
  bool in_loop = false;            // inside the body of an in-line PERFORM
  int loop_depth = 0;              // the depth of that PERFORM's first line
  bool break_needs_label = false;  // a plain break would not leave that loop (a switch or an inner loop is between)
  bool cycle_leaves = false;       // the in-line PERFORM is a plain block: ending its pass leaves it
  int counted_loops = 0;           // in-line counted loops around, each with a counter of its own
};

// A nesting depth and the blanks that lead a line at it (four per level), with
// the blocks around it. Usual depths view one shared run of blanks; deeper ones
// hold their own.
class Indent {
 public:
  explicit Indent(int depth, BlockContext context = {}) : depth_(depth), context_(context) {
    static constexpr std::size_t SHARED = 64 * INDENT_UNIT.size();
    static const std::string blanks(SHARED, ' ');
    const std::size_t width = depth > 0 ? static_cast<std::size_t>(depth) * INDENT_UNIT.size() : 0;
    if (width <= SHARED) {
      view_ = std::string_view(blanks).substr(0, width);
    } else {
      own_.assign(width, ' ');
      view_ = own_;
    }
  }
  Indent(const Indent&) = delete;
  Indent& operator=(const Indent&) = delete;

  operator std::string_view() const { return view_; }
  std::string_view view() const { return view_; }
  int depth() const { return depth_; }
  const BlockContext& context() const { return context_; }

 private:
  int depth_;
  BlockContext context_;
  std::string own_;
  std::string_view view_;
};

}  // namespace cobridge
