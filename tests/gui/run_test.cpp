// Runs through the window: the worker's log lines and tags, cancellation between
// files, a language switch and Clear Log during a run, closing during a run.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <optional>

#include "gui_test_support.hpp"

namespace cobridge::testing {
namespace {

using WindowRun = WindowTest;
using Lines = std::vector<LogLine>;

// Short names for the two tags that recur in the tables of expected lines; the warning, success
// and error tags are spelled out where they occur.
constexpr LogTag info = LogTag::INFO;
constexpr LogTag header = LogTag::HEADER;

// For lines whose tail is not known beforehand, such as a count or an error text: the tag must
// match exactly, the text only up to the prefix. A line that is nothing but the prefix passes too,
// so a caller that needs more has to check the length itself.
bool starts_with(const LogLine& line, const std::string& prefix, LogTag tag) {
  return line.tag == tag && line.text.starts_with(prefix);
}

// What the window shows after a run, whether it went through, found no file or was cancelled: the
// bar stands at 100 in each case. Call it only once the run has ended. The status is passed in
// because it depends on the language, "Complete" or "完了".
void expect_idle_after_run(const CobolToJavaApp& w, const char* status) {
  EXPECT_EQ(w.status_label->text(), QString::fromUtf8(status));
  EXPECT_EQ(w.progress_bar->value(), 100);
  EXPECT_TRUE(w.convert_button->isEnabled());
  EXPECT_FALSE(w.cancel_button->isEnabled());
}

// One run over three inputs covers both outcomes: ALPHA has a record and SQL, BETA is a plain
// program, and GAMMA cannot be read. The failure must neither stop the batch nor keep the summary
// from being logged.
TEST_F(WindowRun, ConvertsTheTreeAndLogsEveryStepWithItsTag) {
  tree.write("in/ALPHA.cbl", alpha_program());
  tree.write("in/sub/BETA.cbl", cobol_program("BETA"));
  tree.folder("in/sub/deeper");
  // A link to nothing: its name makes it count among the 3 files found, but reading it fails.
  // Unlike a file without read permission, it also fails for a user with root rights.
  fs::create_symlink(tree.path("gone"), tree.path("in/sub/deeper/GAMMA.cbl"));
  const std::string in = tree.path("in").string();
  const std::string out = tree.path("out").string();
  // The spaces around both folders must be trimmed: the Input and Output lines expected below hold
  // the bare paths.
  set_folders("  " + in, out + " ");
  convert_and_wait();

  const Lines lines = log_lines(*window);
  // The lines are looked for in this order with gaps allowed. The table leaves out some that are
  // logged, such as the field and method counts between "Main class" and "Data classes", which are
  // checked separately below.
  EXPECT_TRUE(in_order(lines, {
                                  {RULE, header},
                                  {"COBOL to Java Migration - Starting", header},
                                  {RULE, header},
                                  {"Input:  " + in, info},
                                  {"Output: " + out, info},
                                  {"Found 3 COBOL file(s)", info},
                                  {"", header},
                                  {"--- Processing: ALPHA.cbl ---", header},
                                  {"  Parsing COBOL source...", info},
                                  {"  Vendor detected: IBM Enterprise COBOL (z/OS, AS/400)", info},
                                  {"  Program ID: ALPHA", info},
                                  {"  Working Storage items: 2", info},
                                  {"  Paragraphs: 2", info},
                                  {"  Sections: 0", info},
                                  {"  Files: 0", info},
                                  {"  EXEC SQL blocks: detected", info},
                                  {"  Applying OOP transformations...", info},
                                  {"  Main class: Alpha", info},
                                  {"  Data classes: 1", info},
                                  {"  Enum classes: 0", info},
                                  {"  Service classes: 0", info},
                                  {"  File handlers: 0", info},
                                  {"  Generating Java source files...", info},
                                  {"  Generated 2 Java class(es)", LogTag::SUCCESS},
                                  {"", header},
                                  {"--- Processing: sub/BETA.cbl ---", header},
                                  {"  Vendor detected: COBOL Standard (COBOL-85/2002/2014)", info},
                                  {"  Program ID: BETA", info},
                                  {"  Generated 1 Java class(es)", LogTag::SUCCESS},
                                  {"", header},
                                  {"--- Processing: sub/deeper/GAMMA.cbl ---", header},
                                  {"  Parsing COBOL source...", info},
                                  {"", header},
                                  {RULE, header},
                                  {"Migration Complete", header},
                                  {RULE, header},
                                  {"  Success: 2 file(s)", LogTag::SUCCESS},
                                  {"  Errors:  1 file(s)", LogTag::ERROR},
                                  {"Output: " + out, info},
                              }));
  // The ordered search cannot show that a line is missing elsewhere. One occurrence in the whole
  // log means that ALPHA logged it and BETA, which has no SQL line of its own, did not.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), LogLine{"  EXEC SQL blocks: detected", info}), 1);

  // The main class's own counts follow its name.
  auto main_class = std::find(lines.begin(), lines.end(), LogLine{"  Main class: Alpha", info});
  // Also covers a line that was not found: the distance is then 0 and the test stops before it
  // reads past the end. Three are needed, the line itself and the two after it.
  ASSERT_GE(std::distance(main_class, lines.end()), 3);
  EXPECT_TRUE(starts_with(main_class[1], "    Fields: ", info));
  EXPECT_TRUE(starts_with(main_class[2], "    Methods: ", info));

  // The unreadable file: its error line, then its trace, both in the error tag.
  auto gamma = std::find(lines.begin(), lines.end(), LogLine{"--- Processing: sub/deeper/GAMMA.cbl ---", header});
  // Four lines are needed: the file's header, the parsing line at index 1, the error at index 2
  // and the trace at index 3.
  ASSERT_GE(std::distance(gamma, lines.end()), 4);
  EXPECT_TRUE(starts_with(gamma[2], "  ERROR: ", LogTag::ERROR)) << gamma[2].text;
  // The prefix alone would pass the check above; a longer text shows that a reason follows it.
  EXPECT_GT(gamma[2].text.size(), std::string("  ERROR: ").size());
  EXPECT_TRUE(starts_with(gamma[3], "  ", LogTag::ERROR)) << gamma[3].text;
  EXPECT_NE(gamma[3].text.find("GAMMA.cbl"), std::string::npos) << gamma[3].text;

  // The package's parts become folders below the output folder, and the input's sub-folder goes in
  // front of them: sub/BETA.cbl ends up in out/sub/com/migrated.
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/com/migrated/Alpha.java")));
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/com/migrated/model/WsCustomer.java")));
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/sub/com/migrated/Beta.java")));
  EXPECT_EQ(java_files_below(tree.path("out")).size(), 3u);  // as many as the Generated lines count
  expect_idle_after_run(*window, "Complete");
}

TEST_F(WindowRun, NoMatchingFileLogsTheWarningAndFinishes) {
  tree.write("in/readme.txt", "not COBOL");
  // Extensions are matched by their exact case: .cbl and .CBL are in the list of the warning, .Cbl
  // is not, so this program is passed over although its content is COBOL.
  tree.write("in/PROG.Cbl", cobol_program("PROG"));
  const std::string in = tree.path("in").string();
  set_folders(in, tree.path("out").string());
  convert_and_wait();
  const Lines expected = {
      {RULE, header},
      {"COBOL to Java Migration - Starting", header},
      {RULE, header},
      {"Input:  " + in, info},
      {"Output: " + tree.path("out").string(), info},
      {"No COBOL files found with extensions: ['.cbl', '.cob', '.cobol', '.CBL', '.COB']", LogTag::WARNING},
  };
  // The whole log is compared here, not just an order of lines, so a "Found" line or a summary
  // after the warning would fail the test.
  EXPECT_EQ(log_lines(*window), expected);
  // The output folder is not created when there is nothing to convert.
  EXPECT_FALSE(fs::exists(tree.path("out")));
  expect_idle_after_run(*window, "Complete");

  // The log is kept across runs.
  convert_and_wait();
  // The second run adds the same 6 lines below the first, which makes 12.
  EXPECT_EQ(log_lines(*window).size(), 2 * expected.size());
}

TEST_F(WindowRun, CancelStopsBeforeTheNextFile) {
  tree.write("in/A.cbl", cobol_program("A"));
  tree.write("in/sub/B.cbl", cobol_program("B"));
  tree.write("in/sub/deeper/C.cbl", cobol_program("C"));
  set_folders(tree.path("in").string(), tree.path("out").string());
  // The first file is held until Cancel has set the flag. The request thus arrives while A is in
  // hand, however fast the machine is.
  hold_first_file([this] { return window->cancel_flag.load(); });
  click(window->convert_button);
  ASSERT_TRUE(wait_for_line({"--- Processing: A.cbl ---", header}));
  EXPECT_TRUE(held);
  EXPECT_EQ(window->status_label->text(), QString("Processing: A.cbl"));
  // The bar already counts the file in hand: the first of three gives 100 / 3, rounded down to 33,
  // though A is not finished.
  EXPECT_EQ(window->progress_bar->value(), 33);
  EXPECT_FALSE(window->convert_button->isEnabled());
  ASSERT_TRUE(window->cancel_button->isEnabled());

  click(window->cancel_button);
  // Waiting this way keeps handling events, which the window needs to show the worker's lines and
  // to end the run.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->is_running; }, 60000));
  const Lines lines = log_lines(*window);
  // The file in hand is completed, so its "Generated" line comes after the request, and only then
  // does the batch report that it was cancelled. The summary counts what was done until then.
  EXPECT_TRUE(in_order(lines, {
                                  {"--- Processing: A.cbl ---", header},
                                  {"Cancellation requested...", LogTag::WARNING},
                                  {"  Generated 1 Java class(es)", LogTag::SUCCESS},
                                  {"Conversion cancelled by user.", LogTag::WARNING},
                                  {"Migration Complete", header},
                                  {"  Success: 1 file(s)", LogTag::SUCCESS},
                                  {"Output: " + tree.path("out").string(), info},
                              }));
  EXPECT_FALSE(has_line(lines, {"--- Processing: sub/B.cbl ---", header}));
  // With no failed file the summary has no "Errors" line at all. The prefix is compared so that a
  // line with any number would be noticed.
  EXPECT_FALSE(
      std::any_of(lines.begin(), lines.end(), [](const LogLine& l) { return l.text.starts_with("  Errors:"); }));
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/com/migrated/A.java")));
  // Both B and C would write below out/sub, so its absence shows that neither was converted.
  EXPECT_FALSE(fs::exists(tree.path("out/sub")));
  expect_idle_after_run(*window, "Complete");
}

// The worker runs ahead of the log, as it does when files are small: the log is
// held back while the worker converts 25 files and is held at the 25th. Cancel
// must stop the batch after that file, and what the worker reported before the
// request must show above the request's line.
TEST_F(WindowRun, CancelStopsAfterTheFileInHandHoweverFarTheLogLags) {
  // With 60 files, 35 are still waiting when the 25th is held, enough for a worker that missed the
  // request to be seen running on.
  constexpr std::size_t FILES = 60;
  constexpr std::size_t HELD = 25;
  for (std::size_t i = 0; i < FILES; ++i) {
    // The numbers are not padded, so an order by name would put P10 before P2. The checks below
    // therefore count files and do not name them.
    tree.write("in/P" + std::to_string(i) + ".cbl", cobol_program("P" + std::to_string(i)));
  }
  set_folders(tree.path("in").string(), tree.path("out").string());
  // The worker stops at the start of the 25th file and goes on only when the flag is set, so 24
  // files are finished when Cancel is pressed.
  hold_file(HELD, [this] { return window->cancel_flag.load(); });
  click(window->convert_button);
  // No events are handled meanwhile: the worker's lines pile up.
  ASSERT_TRUE(wait_without_events([this] { return held.load(); }));
  ASSERT_EQ(started, HELD);
  click(window->cancel_button);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->is_running; }, 60000));

  EXPECT_EQ(started, HELD);  // nothing started after the request
  const Lines lines = log_lines(*window);
  const auto request = std::find(lines.begin(), lines.end(), LogLine{"Cancellation requested...", LogTag::WARNING});
  // The request's place splits the log for the checks below, so it has to exist before it serves
  // as the end of one range and the start of the other.
  ASSERT_NE(request, lines.end());
  auto is_header = [](const LogLine& line) { return line.text.starts_with("--- Processing: "); };
  // All 25 headers stand above the request although no event was handled before the click: the
  // waiting lines have to be shown before the request's own line is added.
  EXPECT_EQ(static_cast<std::size_t>(std::count_if(lines.begin(), request, is_header)), HELD);
  EXPECT_EQ(std::count_if(request, lines.end(), is_header), 0);
  EXPECT_TRUE(in_order(std::vector<LogLine>(request, lines.end()), {{"Cancellation requested...", LogTag::WARNING},
                                                                    {"  Generated 1 Java class(es)", LogTag::SUCCESS},
                                                                    {"Conversion cancelled by user.", LogTag::WARNING},
                                                                    {"Migration Complete", header},
                                                                    {"  Success: 25 file(s)", LogTag::SUCCESS}}));
  // Of the 25 "Generated" lines, 24 belong to files finished before the request; only that of the
  // held file may follow it.
  EXPECT_EQ(std::count_if(request, lines.end(), [](const LogLine& l) { return l.text.starts_with("  Generated"); }), 1);
  EXPECT_EQ(java_files_below(tree.path("out")).size(), HELD);
  expect_idle_after_run(*window, "Complete");
}

// Cancel takes one request per run: pressed again while the file in hand ends,
// it logs nothing more. The next run may be cancelled again.
TEST_F(WindowRun, CancelTakesOneRequestPerRun) {
  tree.write("in/A.cbl", cobol_program("A"));
  tree.write("in/sub/B.cbl", cobol_program("B"));
  set_folders(tree.path("in").string(), tree.path("out").string());
  // The test itself ends the hold here. If the cancel flag ended it, the first click would let the
  // worker go, and the later clicks might come after the end of the run. It is atomic because the
  // worker can read it while the test changes it.
  std::atomic<bool> release{false};
  hold_first_file([&] { return release.load(); });
  click(window->convert_button);
  ASSERT_TRUE(wait_for_line({"--- Processing: A.cbl ---", header}));
  ASSERT_TRUE(window->cancel_button->isEnabled());

  click(window->cancel_button);
  EXPECT_FALSE(window->cancel_button->isEnabled());
  click(window->cancel_button);
  window->cancel_button->click();  // also when clicked without the mouse
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->is_running; }, 60000));
  const Lines lines = log_lines(*window);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), LogLine{"Cancellation requested...", LogTag::WARNING}), 1);
  expect_idle_after_run(*window, "Complete");

  // Set back before the second run is started, so that the flag left over from the first run does
  // not count as a release.
  release = false;
  click(window->convert_button);
  // The button was disabled by the first run's request and must be usable again once a new run
  // starts. This run is then left to finish uncancelled.
  EXPECT_TRUE(window->cancel_button->isEnabled());
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->is_running; }, 60000));
}

// Switching the language after a run makes the window ready for the next: the
// status says so and the bar is empty again.
TEST_F(WindowRun, LanguageSwitchAfterARunEmptiesTheBar) {
  tree.write("in/A.cbl", cobol_program("A"));
  set_folders(tree.path("in").string(), tree.path("out").string());
  convert_and_wait();
  // Makes sure that the bar stands at 100 first, so that the 0 below can only come from the
  // language switch.
  expect_idle_after_run(*window, "Complete");
  window->language_box->setCurrentIndex(window->language_box->findText(QString::fromUtf8("Deutsch")));
  EXPECT_EQ(window->status_label->text(), QString("Bereit"));
  EXPECT_EQ(window->progress_bar->value(), 0);
}

TEST_F(WindowRun, LanguageSwitchAndClearLogDuringARun) {
  tree.write("in/A.cbl", cobol_program("A"));
  tree.write("in/sub/B.cbl", cobol_program("B"));
  set_folders(tree.path("in").string(), tree.path("out").string());
  // The first file is held until the language is Japanese: its header is logged in English, and
  // what follows in the new language.
  hold_first_file([this] { return window->i18n.lang() == "ja"; });
  click(window->convert_button);
  ASSERT_TRUE(wait_for_line({"--- Processing: A.cbl ---", header}));

  click(window->clear_log_button);
  // Clearing comes after the wait for A's header. While the worker is held it reports nothing
  // more, so the log stays empty until the switch.
  EXPECT_TRUE(log_lines(*window).empty());
  window->language_box->setCurrentIndex(1);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("COBOL→Java マイグレーションツール v1.1"));
  EXPECT_EQ(window->status_label->text(), QString("Processing: A.cbl"));  // a run keeps its status
  EXPECT_EQ(window->progress_bar->value(), 50);                           // and its bar

  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->is_running; }, 60000));
  const Lines lines = log_lines(*window);
  ASSERT_FALSE(lines.empty());
  // The first line after clearing is A's parsing line, not its header: cleared lines do not
  // return, and the run goes on from where it was.
  EXPECT_EQ(lines.front(), (LogLine{"  COBOLソースを解析中...", info}));
  EXPECT_TRUE(in_order(lines, {
                                  {"  ベンダー検出: COBOL Standard (COBOL-85/2002/2014)", info},
                                  {"  作業場所項目: 0", info},
                                  {"--- 処理中: sub/B.cbl ---", header},
                                  {"マイグレーション完了", header},
                                  {"  成功: 2 ファイル", LogTag::SUCCESS},
                              }));
  // A text is looked up when it is logged, not when the run starts; otherwise A's parsing line
  // would still be in English.
  EXPECT_FALSE(has_line(lines, {"  Parsing COBOL source...", info}));
  expect_idle_after_run(*window, "完了");
}

TEST_F(WindowRun, SettingsAreTakenAtTheStartEmptyPackageFallsBack) {
  tree.write("in/ALPHA.cbl", alpha_program());
  set_folders(tree.path("in").string(), tree.path("out").string());
  // Entry 4 is logged as "nec". A vendor chosen by hand is logged as such, without the line that
  // reports a detected one.
  window->vendor_box->setCurrentIndex(4);
  window->language_box->setCurrentIndex(1);
  window->package_edit->setText("   ");
  // Without data classes ALPHA gives 1 class where it gives 2 by default, and no model folder is
  // written.
  window->cb_classes->setChecked(false);
  convert_and_wait();

  const Lines lines = log_lines(*window);
  EXPECT_TRUE(in_order(
      lines, {{"  ベンダー: nec", info}, {"  データクラス: 0", info}, {"  1 個のJavaクラスを生成", LogTag::SUCCESS}}));
  const std::string java = read_text(tree.path("out/com/migrated/Alpha.java"));
  // Spaces alone count as an empty package, so the default com.migrated is used. On failure only
  // the first 80 characters are printed.
  EXPECT_TRUE(java.starts_with("package com.migrated;")) << java.substr(0, 80);
  EXPECT_FALSE(fs::exists(tree.path("out/com/migrated/model")));

  // A trimmed package of its own.
  window->package_edit->setText(" org.acme ");
  window->cb_classes->setChecked(true);
  convert_and_wait();
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/org/acme/Alpha.java")));
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/org/acme/model/WsCustomer.java")));
}

// Notes whether the file was written when the window was hidden.
class HideWatch final : public QObject {
 public:
  explicit HideWatch(fs::path file) : file_(std::move(file)) {}
  // Empty until the window is hidden, so "never hidden" can be told from "hidden before the file
  // was written", which is false.
  std::optional<bool> written_when_hidden;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the first hide counts; a later one, when the file may exist, must not overwrite the
    // answer.
    if (event->type() == QEvent::Hide && !written_when_hidden) written_when_hidden = fs::exists(file_);
    // Lets the event go on to the window; true would swallow it.
    return false;
  }

 private:
  fs::path file_;
};

// The window goes at once, and the file in hand is finished out of sight.
TEST_F(WindowRun, ClosingDuringARunFinishesTheCurrentFileFirst) {
  tree.write("in/A.cbl", cobol_program("A"));
  tree.write("in/sub/B.cbl", cobol_program("B"));
  set_folders(tree.path("in").string(), tree.path("out").string());
  // Nobody presses Cancel in this test, so closing has to set the flag itself, or the held worker
  // would never go on.
  hold_first_file([this] { return window->cancel_flag.load(); });
  click(window->convert_button);
  ASSERT_TRUE(wait_for_line({"--- Processing: A.cbl ---", header}));

  HideWatch watch(tree.path("out/com/migrated/A.java"));
  window->installEventFilter(&watch);
  // Closing returns only after the file in hand is written: the file is checked below without any
  // further wait.
  EXPECT_TRUE(window->close());
  // The window belongs to the fixture and outlives the local watch, so the filter is taken off as
  // soon as closing is over.
  window->removeEventFilter(&watch);
  // False means hidden while A.java was not yet written. A window hidden only after the file was
  // done would give true, and one never hidden an empty value; both fail.
  EXPECT_EQ(watch.written_when_hidden, std::optional<bool>(false));
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/com/migrated/A.java")));
  EXPECT_FALSE(fs::exists(tree.path("out/sub")));
}

}  // namespace
}  // namespace cobridge::testing
