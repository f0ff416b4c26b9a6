/*
 * Checks the progress line at three levels: the text built for a given width, the bytes written to
 * a terminal, and a whole batch run with and without it. An in-memory stream takes the terminal's
 * place, and screen_line replays its carriage returns so that the assertions see what a reader
 * would see. The last test starts the program itself, with standard error not being a terminal.
 */
#include "progress_line.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "app/batch_test_support.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using namespace std::chrono_literals;
using testing::cobol_program;
using testing::ProcessResult;
using testing::run_batch_in_process;
using testing::TempTree;
namespace fs = std::filesystem;

// What a terminal line shows after the bytes were written to it: a carriage
// return goes back to the first column, everything else overwrites in place.
std::u32string screen_line(const std::string& bytes) {
  // Holds one element per code point, whatever its display width, so columns here are characters;
  // that suits the narrow names replayed below. The loop advances through next_code_point, which
  // moves pos.
  std::u32string line;
  std::size_t column = 0;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const char32_t cp = text::next_code_point(bytes, pos);
    if (cp == U'\r') {
      column = 0;
      continue;
    }
    EXPECT_NE(cp, U'\n') << "the progress line never starts a new line";
    if (column < line.size()) {
      line[column] = cp;
    } else {
      line.push_back(cp);
    }
    ++column;
  }
  return line;
}

TEST(ProgressLine, TextFitsTheTerminalAndKeepsTheFileName) {
  struct Case {
    std::size_t done, total;
    std::chrono::seconds elapsed;
    std::string current;
    std::size_t columns;
    std::string text;
    std::size_t width;
  };
  // The text leaves one column free: a path cut for 36 columns ends at 35, and 20 columns of text
  // do not fit a terminal of 20.
  const Case cases[] = {
      {3, 40, 7s, "hr/PAYROLL.cbl", 80, "Converting 3/40  0:07  hr/PAYROLL.cbl", 37},
      {0, 40, 3723s, "", 80, "Converting 0/40  1:02:03", 24},
      {12, 340, 754s, "very/long/folder/PAYROLL.cbl", 36, "Converting 12/340  12:34  \u2026ROLL.cbl", 35},
      // Wide characters take two columns; a cut never splits one.
      {1, 9, 0s, "\u8ACB\u6C42/\u8ACB\u6C42\u66F8.cbl", 30, "Converting 1/9  0:00  \u2026\u66F8.cbl", 29},
      // A file name cannot move the cursor or colour the terminal.
      {1, 9, 0s, "a\x1b[31m\rb\n.cbl", 80, "Converting 1/9  0:00  a?[31m?b?.cbl", 35},
      {1, 9, 0s, "PAYROLL.cbl", 22, "Converting 1/9  0:00", 20},  // no room for the path
      {1, 9, 0s, "PAYROLL.cbl", 20, "", 0},                       // nor for the count
  };
  for (const Case& c : cases) {
    const ProgressText line = progress_text(c.done, c.total, c.elapsed, c.current, c.columns);
    EXPECT_EQ(line.text, c.text) << c.current << " in " << c.columns;
    EXPECT_EQ(line.columns, c.width) << c.current << " in " << c.columns;
  }
}

TEST(ProgressLine, ShowsOverTheLastLineAndLeavesItBlank) {
  std::ostringstream terminal;
  {
    ProgressLine progress(terminal, 80);
    progress.show(1, 2, 0s, "sub/A-LONGER-NAME.cbl");
    progress.show(2, 2, 1s, "B.cbl");
    // The first path has 17 + 4 characters and the second 5, so 16 spaces must follow the new
    // text; without them the tail of the longer name would stay on screen.
    EXPECT_EQ(screen_line(terminal.str()),
              U"Converting 2/2  0:01  B.cbl" + std::u32string(std::string("A-LONGER-NAME.cbl").size() + 4 - 5, U' '));
  }  // erased when it goes away
  EXPECT_EQ(screen_line(terminal.str()).find_first_not_of(U' '), std::u32string::npos);
}

TEST(ProgressLine, BatchConsoleIsTheSameWithItAndWithoutIt) {
  TempTree tree;
  for (const char* name : {"A", "B", "C", "D", "E"})
    tree.write(std::string("in/sub/") + name + ".cbl", cobol_program(name));
  const std::vector<std::string> args{"-i", tree.path("in").string(), "-o", tree.path("out").string()};
  const ProcessResult plain = run_batch_in_process(args);

  std::ostringstream terminal;
  ProgressLine progress(terminal, 100);
  // Same arguments as the plain run, so progress text leaking into the batch's own output or
  // errors shows up as a difference.
  const ProcessResult shown = run_batch_in_process(args, &progress);
  EXPECT_EQ(shown.out, plain.out);
  EXPECT_EQ(shown.err, plain.err);
  EXPECT_NE(terminal.str().find("Converting 0/5  0:00  sub/"), std::string::npos) << terminal.str();
  EXPECT_NE(terminal.str().find("Converting 5/5  "), std::string::npos);
  EXPECT_EQ(screen_line(terminal.str()).find_first_not_of(U' '), std::u32string::npos);

  // A batch of a few files shows nothing.
  fs::remove(tree.path("in/sub/A.cbl"));
  // Three of the five sources remain, too few for a line, although the stream is as wide as
  // before.
  fs::remove(tree.path("in/sub/B.cbl"));
  std::ostringstream quiet;
  ProgressLine unused(quiet, 100);
  run_batch_in_process(args, &unused);
  EXPECT_EQ(quiet.str(), "");
}

TEST(ProgressLine, NothingWhenStandardErrorIsNotATerminal) {
  // Six sources are more than the five that show a line above, so an empty standard error here
  // comes from the missing terminal and not from a small batch.
  TempTree tree;
  for (const char* name : {"A", "B", "C", "D", "E", "F"})
    tree.write(std::string("in/") + name + ".cbl", cobol_program(name));
  const ProcessResult result =
      testing::run_binary({"-i", tree.path("in").string(), "-o", tree.path("out").string()}, tree);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(terminal_columns(-1).has_value());
}

}  // namespace
}  // namespace cobridge
