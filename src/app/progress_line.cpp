/*
 * Keeps one line of progress on a terminal by writing over it. show has progress_text fit the text
 * to the width and returns to the line's start; shown_ holds the columns in use, so that the next
 * show or clear can blank what is left over. Widths are counted in columns, not bytes.
 */
#include "progress_line.hpp"

#include <sys/ioctl.h>
#include <unicode/uchar.h>
#include <unistd.h>

#include <ostream>
#include <vector>

#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr std::size_t DEFAULT_COLUMNS = 80;
constexpr std::string_view ELLIPSIS = "\u2026";

std::size_t column_width(char32_t cp) {
  const auto width =
      static_cast<UEastAsianWidth>(u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_EAST_ASIAN_WIDTH));
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

struct Glyph {
  char32_t cp;
  std::size_t width;
};

std::vector<Glyph> glyphs_of(std::string_view s) {
  std::vector<Glyph> glyphs;
  for (std::size_t pos = 0; pos < s.size();) {
    char32_t cp = text::next_code_point(s, pos);
    // A line feed or escape in a path would move the cursor and upset the column count.
    if (is_control(cp)) cp = U'?';
    glyphs.push_back({cp, column_width(cp)});
  }
  return glyphs;
}

}  // namespace

std::optional<std::size_t> terminal_columns(int fd) {
  if (::isatty(fd) != 1) return std::nullopt;
  winsize size{};
  // Some terminals report zero columns; the default then applies.
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return DEFAULT_COLUMNS;
}

std::string format_elapsed(std::chrono::seconds elapsed) {
  const long long total = elapsed.count() < 0 ? 0 : elapsed.count();
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  // 3725 seconds give "1:02:05", 65 seconds give "1:05".
  if (hours > 0) return std::to_string(hours) + ":" + two(minutes) + ":" + two(seconds);
  return std::to_string(minutes) + ":" + two(seconds);
}

ProgressText progress_text(std::size_t done, std::size_t total, std::chrono::seconds elapsed, std::string_view current,
                           std::size_t max_columns) {
  ProgressText out;
  out.text = "Converting " + std::to_string(done) + "/" + std::to_string(total) + "  " + format_elapsed(elapsed);
  out.columns = out.text.size();  // ASCII so far
  // Keep the last column free: writing into it wraps the line on some terminals.
  const std::size_t limit = max_columns > 0 ? max_columns - 1 : 0;
  // Passing this test leaves at least one column behind the two blanks, so the subtraction for
  // room cannot wrap around.
  if (current.empty() || out.columns + 2 >= limit) {
    if (out.columns > limit) out = {};  // too narrow for anything useful
    return out;
  }
  const std::vector<Glyph> glyphs = glyphs_of(current);
  // "Converting 3/10  0:05" takes 21 columns; of 80 that leaves 79 - 21 - 2 = 56. A path of 60
  // columns is cut to 55 behind the ellipsis.
  std::size_t room = limit - out.columns - 2;
  std::size_t width = 0;
  for (const Glyph& g : glyphs) width += g.width;
  std::size_t first = 0;
  bool cut = width > room;
  if (cut) {
    // Keep the end of the path (the file name), behind an ellipsis.
    if (room < 2) return out;
    room -= 1;
    while (first < glyphs.size() && width > room) width -= glyphs[first++].width;
  }
  out.text += "  ";
  out.columns += 2;
  if (cut) {
    out.text += ELLIPSIS;
    out.columns += 1;
  }
  for (std::size_t i = first; i < glyphs.size(); ++i) text::append_code_point(out.text, glyphs[i].cp);
  // The real width, not room: dropping a two-column glyph can leave one column unused.
  out.columns += width;
  return out;
}

void ProgressLine::show(std::size_t done, std::size_t total, std::chrono::seconds elapsed, std::string_view current) {
  const ProgressText line = progress_text(done, total, elapsed, current, columns_);
  std::string frame = "\r" + line.text;
  // Blanks cover the tail of a longer line before it; the text is then written again so that the
  // cursor ends right behind it.
  if (shown_ > line.columns) frame += std::string(shown_ - line.columns, ' ') + "\r" + line.text;
  terminal_ << frame << std::flush;
  shown_ = line.columns;
}

void ProgressLine::clear() {
  // Writes nothing when no line is showing, so repeated calls are harmless.
  if (shown_ == 0) return;
  terminal_ << "\r" << std::string(shown_, ' ') << "\r" << std::flush;
  shown_ = 0;
}

}  // namespace cobridge
