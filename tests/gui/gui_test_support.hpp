// Driving the window in tests: recorded message boxes, the log read back line by
// line with its tags, and waiting for runs.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_test_support.hpp"
#include "gui_app.hpp"
#include "gui_style.hpp"

namespace cobridge::testing {

struct PromptRecord {
  std::string kind;  // "warning", "error" or "folder"
  QString title;
  QString text;
};

// What the window asked; the answer the folder chooser gives.
struct PromptScript {
  std::vector<PromptRecord> shown;
  std::optional<QString> folder;
};

class RecordingPrompts final : public Prompts {
 public:
  explicit RecordingPrompts(PromptScript& script) : script_(script) {}
  void warning(QWidget*, const QString& title, const QString& text) override {
    script_.shown.push_back({"warning", title, text});
  }
  void error(QWidget*, const QString& title, const QString& text) override {
    script_.shown.push_back({"error", title, text});
  }
  std::optional<QString> choose_folder(QWidget*, const QString& title, const QString& start) override {
    script_.shown.push_back({"folder", title, start});
    return script_.folder;
  }

 private:
  PromptScript& script_;
};

// One line of the log without its time stamp. A message that began with a line
// feed shows as an empty line followed by the message; the lines of a message
// that holds line feeds (a trace) follow its first line without a stamp.
struct LogLine {
  std::string text;
  std::optional<LogTag> tag;
  bool operator==(const LogLine&) const = default;
};

inline void PrintTo(const LogLine& line, std::ostream* os) {
  static const char* const NAMES[] = {"info", "success", "warning", "error", "header"};
  *os << '"' << line.text << "\" [" << (line.tag ? NAMES[static_cast<int>(*line.tag)] : "none") << "]";
}

inline std::vector<LogLine> log_lines(const CobolToJavaApp& window) {
  static const QRegularExpression STAMP(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
  std::vector<LogLine> lines;
  const QTextDocument* document = window.log_text->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QString text = block.text();
    if (text.isEmpty() && !block.next().isValid()) break;  // the empty block after the last line feed
    std::optional<LogTag> tag;
    if (block.begin() != block.end()) tag = log_tag_of(block.begin().fragment().charFormat());
    QRegularExpressionMatch stamp = STAMP.match(text);
    if (stamp.hasMatch()) text = text.mid(stamp.capturedLength());
    lines.push_back({text.toStdString(), tag});
  }
  return lines;
}

inline bool has_line(const std::vector<LogLine>& lines, const LogLine& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// The wanted lines occur in this order (other lines may come between).
inline ::testing::AssertionResult in_order(const std::vector<LogLine>& lines, const std::vector<LogLine>& wanted) {
  auto at = lines.begin();
  for (const LogLine& line : wanted) {
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) {
      std::ostringstream message;
      PrintTo(line, &message);
      return ::testing::AssertionFailure() << "missing or out of order: " << message.str();
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// Every control of the window, top to bottom.
inline std::vector<QWidget*> all_controls(const CobolToJavaApp& w) {
  return {
      w.heading_label,
      w.language_label,
      w.language_box,
      w.input_folder_label,
      w.input_edit,
      w.browse_input_button,
      w.output_folder_label,
      w.output_edit,
      w.browse_output_button,
      w.package_name_label,
      w.package_edit,
      w.encoding_label,
      w.encoding_box,
      w.extensions_label,
      w.extensions_edit,
      w.vendor_label,
      w.vendor_box,
      w.cb_getters,
      w.cb_bigdecimal,
      w.cb_javadoc,
      w.cb_classes,
      w.cb_enums,
      w.cb_services,
      w.cb_tostring,
      w.cb_filehandlers,
      w.convert_button,
      w.cancel_button,
      w.clear_log_button,
      w.progress_bar,
      w.status_label,
      w.log_text,
  };
}

// Lets the layouts take new texts' sizes: a layout request climbs one level of
// nested layouts per pass.
inline void settle_layouts() {
  for (int pass = 0; pass < 8; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

inline const std::string RULE(60, '=');

// A program with two top-level items, a group, two paragraphs and embedded SQL.
inline std::string alpha_program() {
  return "       IDENTIFICATION DIVISION.\n"
         "       PROGRAM-ID. ALPHA.\n"
         "       DATA DIVISION.\n"
         "       WORKING-STORAGE SECTION.\n"
         "       01 WS-COUNT PIC 9(3) VALUE 0.\n"
         "       01 WS-CUSTOMER.\n"
         "          05 WS-NAME PIC X(20).\n"
         "          05 WS-AMOUNT PIC 9(5)V99.\n"
         "       PROCEDURE DIVISION.\n"
         "       MAIN-PARA.\n"
         "           EXEC SQL SELECT NAME INTO :WS-NAME FROM CUST END-EXEC.\n"
         "           PERFORM CALC-PARA.\n"
         "           STOP RUN.\n"
         "       CALC-PARA.\n"
         "           ADD 1 TO WS-COUNT.\n";
}

// A shown window with recorded prompts, over a scratch tree.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<CobolToJavaApp>();
    window->set_prompts(std::make_unique<RecordingPrompts>(prompts));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override { window.reset(); }

  void set_folders(const std::string& input, const std::string& output) {
    window->input_edit->setText(QString::fromStdString(input));
    window->output_edit->setText(QString::fromStdString(output));
  }
  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Clicks Convert and waits until the run has finished on the UI thread.
  void convert_and_wait() {
    click(window->convert_button);
    ASSERT_TRUE(window->is_running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->is_running; }, 60000));
  }
  // Holds the worker before file number `position` until `release` holds (or a
  // minute has passed); `started` follows the files the worker starts.
  void hold_file(std::size_t position, std::function<bool()> release) {
    window->before_file = [this, position, release = std::move(release)](std::size_t file) {
      started = file;
      if (file != position) return;
      held = true;
      wait_without_events(release);
    };
  }
  void hold_first_file(std::function<bool()> release) { hold_file(1, std::move(release)); }
  // Waits (a minute at most) without handling any event meanwhile.
  static bool wait_without_events(const std::function<bool()>& done) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool wait_for_line(const LogLine& line) {
    return QTest::qWaitFor([&] { return has_line(log_lines(*window), line); }, 60000);
  }

  TempTree tree;
  PromptScript prompts;
  std::unique_ptr<CobolToJavaApp> window;
  std::atomic<bool> held{false};
  std::atomic<std::size_t> started{0};
};

}  // namespace cobridge::testing
