// The worker's batch on its own: a failure outside the per-file guard ends the run
// with the fatal lines instead of escaping the worker thread.
#include <stdexcept>

#include "gui_test_support.hpp"

namespace cobridge::testing {
namespace {

class RecordingReporter final : public RunReporter {
 public:
  void log(std::string message, LogTag tag) override { lines.push_back({std::move(message), tag}); }
  // The fault the test plants: the first progress report throws, and progress belongs to the
  // batch, not to the conversion of one file.
  void progress(double) override { throw std::runtime_error("progress bar gone"); }
  void status(std::string) override {}

  std::vector<LogLine> lines;
};

TEST(ConversionRun, FailureOutsideTheFileGuardIsReportedAsFatal) {
  TempTree tree;
  tree.write("in/A.cbl", cobol_program("A"));
  RunSettings settings;
  settings.input = tree.path("in").string();
  settings.output = tree.path("out").string();
  settings.encoding = "utf-8";
  settings.extensions = ".cbl";
  settings.dialect = "auto";
  I18n i18n;
  std::atomic<bool> cancel{false};
  RecordingReporter reporter;
  // Runs on the test's own thread, without a window or worker, so an exception that got out would
  // fail this test directly.
  run_conversion(settings, i18n, cancel, reporter);

  // The size is unsigned: with fewer than two lines, size() - 2 would wrap round to a huge index.
  ASSERT_GE(reporter.lines.size(), 2u);
  const LogLine& fatal = reporter.lines[reporter.lines.size() - 2];
  const LogLine& trace = reporter.lines.back();
  EXPECT_EQ(fatal, (LogLine{"Fatal error: progress bar gone", LogTag::ERROR}));
  EXPECT_EQ(trace.tag, LogTag::ERROR);
  EXPECT_TRUE(trace.text.starts_with("  ")) << trace.text;
  EXPECT_NE(trace.text.find("progress bar gone"), std::string::npos) << trace.text;
  EXPECT_FALSE(has_line(reporter.lines, {"Migration Complete", LogTag::HEADER}));
  // The run has to end before the output folder is created, so a fatal error this early leaves
  // nothing on disk.
  EXPECT_FALSE(fs::exists(tree.path("out")));
}

}  // namespace
}  // namespace cobridge::testing
