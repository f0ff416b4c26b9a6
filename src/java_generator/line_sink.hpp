// Where rendered lines go: a class file is written line by line straight into
// its text, each line built in place. Internal to the Java generator.
#pragma once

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

 private:
  LineSink& to_;
  std::string_view prefix_;
};

// The indentation unit: one nesting level.
inline constexpr std::string_view INDENT_UNIT = "    ";

// A nesting depth and the blanks that lead a line at it (four per level). Usual
// depths view one shared run of blanks; deeper ones hold their own.
class Indent {
 public:
  explicit Indent(int depth) : depth_(depth) {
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

 private:
  int depth_;
  std::string own_;
  std::string_view view_;
};

}  // namespace cobridge
