// A one-line progress display for a terminal: files done of total, elapsed time and
// the current file, redrawn in place with a carriage return and erased at the end.
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace cobridge {

// The width of the terminal on file descriptor `fd`, or nothing when `fd` is not a
// terminal.
std::optional<std::size_t> terminal_columns(int fd);

// "0:07", "12:34", "1:02:03".
std::string format_elapsed(std::chrono::seconds elapsed);

struct ProgressText {
  std::string text;
  std::size_t columns = 0;  // terminal columns the text takes
};

// "Converting 12/340  0:07  hr/PAYROLL.cbl", cut to fewer than `max_columns` columns
// (a full line would wrap on some terminals) by shortening the file's path from
// the left. Control characters of the path show as "?", so a file name cannot
// drive the terminal.
ProgressText progress_text(std::size_t done, std::size_t total, std::chrono::seconds elapsed, std::string_view current,
                           std::size_t max_columns);

class ProgressLine {
 public:
  ProgressLine(std::ostream& terminal, std::size_t columns) : terminal_(terminal), columns_(columns) {}
  ~ProgressLine() { clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void show(std::size_t done, std::size_t total, std::chrono::seconds elapsed, std::string_view current);
  // Erases the line, so that other output starts on a clean line.
  void clear();

 private:
  std::ostream& terminal_;
  std::size_t columns_;
  std::size_t shown_ = 0;  // columns of the line on screen; 0 when none
};

}  // namespace cobridge
