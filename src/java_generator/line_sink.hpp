// Where rendered lines go: a class file is written line by line straight into
// its text, each line built in place. Internal to the Java generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "java_generator/java_line_map.hpp"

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

  // The COBOL line that the lines opened from now on are made from (0: none).
  virtual void set_source_line(std::uint32_t line) { source_line_ = line; }
  std::uint32_t source_line() const { return source_line_; }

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
  std::uint32_t source_line_ = 0;
};

// Lines joined by "\n" into one text, without a line end after the last. When
// given `origins`, it notes the COBOL line of each line opened and of each
// statement kept as a comment.
class TextSink final : public LineSink {
 public:
  explicit TextSink(std::string& text, ClassLineOrigins* origins = nullptr) : text_(text), origins_(origins) {}
  std::string& open_line() override {
    if (started_) text_ += '\n';
    started_ = true;
    ++lines_;
    if (origins_ && source_line() != 0) note_line();
    return text_;
  }
  void note_statement_as_comment() override {
    LineSink::note_statement_as_comment();
    if (origins_ && source_line() != 0) origins_->comment_statement_lines.push_back(source_line());
  }

 private:
  void note_line() {
    JavaLineMap& runs = origins_->line_map;
    if (!runs.empty()) {
      JavaLineRun& last = runs.back();
      if (last.last + 1 == lines_ && last.cobol_line == source_line()) {
        last.last = lines_;
        return;
      }
    }
    runs.push_back({lines_, lines_, source_line()});
  }

  std::string& text_;
  ClassLineOrigins* origins_;
  std::uint32_t lines_ = 0;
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
  void set_source_line(std::uint32_t line) override {
    LineSink::set_source_line(line);
    to_.set_source_line(line);
  }

 private:
  LineSink& to_;
  std::string_view prefix_;
};

// Sets the sink's COBOL line for the lines written while it lives (a line of
// 0, unknown, keeps the one around it), and puts the one before back after.
class SourceLineScope {
 public:
  SourceLineScope(LineSink& out, std::uint32_t line) : out_(out), before_(out.source_line()) {
    if (line != 0) out_.set_source_line(line);
  }
  ~SourceLineScope() { out_.set_source_line(before_); }
  SourceLineScope(const SourceLineScope&) = delete;
  SourceLineScope& operator=(const SourceLineScope&) = delete;

 private:
  LineSink& out_;
  std::uint32_t before_;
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
