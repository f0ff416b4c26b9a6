// The window without a run: defaults, start checks, folder choosers, language
// switching and the log's own line format.
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRawFont>
#include <QTextLayout>
#include <map>
#include <optional>

#include "catalogue.hpp"
#include "gui_test_support.hpp"

namespace cobridge::testing {
namespace {

using Window = WindowTest;

// Decodes the literal as UTF-8, so expected texts such as 日本語 are compared as characters with what
// the widgets return, whatever the platform's own encoding.
QString q(const char* text) { return QString::fromUtf8(text); }

TEST_F(Window, OpensWithItsDefaults) {
  CobolToJavaApp& w = *window;
  EXPECT_EQ(w.windowTitle(), q("COBOL to Java Migration Tool v1.1"));
  EXPECT_EQ(w.size(), QSize(850, 750));
  EXPECT_EQ(w.minimumSize(), QSize(720, 620));
  EXPECT_EQ(w.heading_label->text(), q("COBOL to Java Migration Tool"));
  EXPECT_EQ(w.folders_frame->title(), q(" Folders "));

  // A wrong count stops the test here, because the rows read below rest on it: with 59 languages
  // the last one, Galego, sits at index 58.
  ASSERT_EQ(w.language_box->count(), 59);
  EXPECT_EQ(w.language_box->currentText(), q("English"));
  EXPECT_EQ(w.language_box->itemText(1), q("日本語"));
  EXPECT_EQ(w.language_box->itemText(58), q("Galego"));

  EXPECT_EQ(w.package_edit->text(), q("com.migrated"));
  EXPECT_EQ(w.extensions_edit->text(), q(".cbl,.cob,.cobol,.CBL,.COB"));
  // The whole list is gathered and compared at once, so an encoding that is missing, added or
  // moved fails. The order matters because index 0 is the default.
  QStringList encodings;
  for (int i = 0; i < w.encoding_box->count(); ++i) encodings << w.encoding_box->itemText(i);
  EXPECT_EQ(encodings, QStringList({"utf-8", "shift_jis", "euc-jp", "cp932", "iso-8859-1", "cp1252", "ascii"}));
  EXPECT_EQ(w.encoding_box->currentIndex(), 0);
  ASSERT_EQ(w.vendor_box->count(), 11);
  EXPECT_EQ(w.vendor_box->currentText(), q("Auto Detect"));
  EXPECT_EQ(w.vendor_box->itemText(10), q("GnuCOBOL (OpenCOBOL)"));

  // The boxes are walked as one array, and a failure prints the label of the box concerned, since
  // the line alone would not tell which of them is unchecked.
  const QCheckBox* boxes[] = {w.cb_getters, w.cb_bigdecimal, w.cb_javadoc,  w.cb_classes,
                              w.cb_enums,   w.cb_services,   w.cb_tostring, w.cb_filehandlers};
  for (const QCheckBox* box : boxes) EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
  EXPECT_EQ(w.cb_filehandlers->text(), q("Extract File Handlers"));

  EXPECT_TRUE(w.convert_button->isEnabled());
  EXPECT_FALSE(w.cancel_button->isEnabled());
  EXPECT_EQ(w.status_label->text(), q("Ready"));
  EXPECT_EQ(w.progress_bar->value(), 0);
  EXPECT_EQ(w.layoutDirection(), Qt::LeftToRight);
}

// Each case gets past the checks before the one it aims at, so the box shown tells which check
// stopped the start.
TEST_F(Window, StartChecksShowTheirBoxesAndStartNothing) {
  const std::string existing = tree.folder("in").string();
  const std::string missing = tree.path("no such folder").string();
  struct Case {
    std::string input, output;
    PromptRecord box;
  };
  // Blanks count as no entry: a field with only blanks and a tab gets the same box as an empty
  // one. The third case needs a filled input, or the output check would not be reached. The last
  // path is padded with blanks, and the box must name it without them.
  const Case cases[] = {
      {"", "out", {"warning", "Warning", "Please select a COBOL input folder."}},
      {" \t ", "out", {"warning", "Warning", "Please select a COBOL input folder."}},
      {existing, "  ", {"warning", "Warning", "Please select a Java output folder."}},
      {"  " + missing + " ",
       "out",
       {"error", "Error", QString::fromStdString("Input folder does not exist:\n" + missing)}},
  };
  for (const Case& c : cases) {
    // The record of shown boxes grows with each click, so it is emptied first; the count of 1
    // below then belongs to this case alone.
    prompts.shown.clear();
    set_folders(c.input, c.output);
    click(window->convert_button);
    // Exactly one box, so a failed check also ends the start and does not go on to the next check.
    // The assertion must come before shown[0] is read.
    ASSERT_EQ(prompts.shown.size(), 1u) << c.input;
    EXPECT_EQ(prompts.shown[0].kind, c.box.kind);
    EXPECT_EQ(prompts.shown[0].title, c.box.title);
    EXPECT_EQ(prompts.shown[0].text, c.box.text);
    // A refused start leaves the window idle: nothing runs, the button can be pressed again, and
    // not even a first log line has been written.
    EXPECT_FALSE(window->is_running);
    EXPECT_TRUE(window->convert_button->isEnabled());
    EXPECT_TRUE(window->log_text->document()->isEmpty());
  }

  // The boxes speak the window's language.
  window->language_box->setCurrentIndex(1);
  prompts.shown.clear();
  // Both folders are empty, yet one box is expected: the input check comes first and its box is
  // the only one.
  set_folders("", "");
  click(window->convert_button);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].title, q("警告"));
  EXPECT_EQ(prompts.shown[0].text, q("COBOL入力フォルダを選択してください。"));
}

TEST_F(Window, BrowseReplacesTheFieldOnlyWhenAFolderIsPicked) {
  window->input_edit->setText("before");
  // An empty optional plays the user who closes the chooser without picking, so the field must
  // keep its text.
  prompts.folder = std::nullopt;
  click(window->browse_input_button);
  EXPECT_EQ(window->input_edit->text(), q("before"));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].kind, "folder");
  EXPECT_EQ(prompts.shown[0].title, q("Select COBOL Source Folder"));
  EXPECT_EQ(prompts.shown[0].text, q("before"));  // the chooser starts at the field's folder

  prompts.folder = q("/picked/output");
  click(window->browse_output_button);
  EXPECT_EQ(window->output_edit->text(), q("/picked/output"));
  // The record is not cleared between the two clicks, so the output chooser is the last entry and
  // the input chooser still the first.
  EXPECT_EQ(prompts.shown.back().title, q("Select Java Output Folder"));
  // Each button writes to its own field only; picking the output folder must leave the input as it
  // was.
  EXPECT_EQ(window->input_edit->text(), q("before"));
}

TEST_F(Window, LanguageChangeRetitlesEverythingAndKeepsTheDialectPosition) {
  CobolToJavaApp& w = *window;
  // The position is set before the language changes. The dialect labels are then replaced by
  // Japanese ones, and the selection has to survive that by index, because the old label is no
  // longer in the list.
  w.vendor_box->setCurrentIndex(4);
  w.language_box->setCurrentIndex(1);  // 日本語
  EXPECT_EQ(w.i18n.lang(), "ja");
  EXPECT_EQ(w.windowTitle(), q("COBOL→Java マイグレーションツール v1.1"));
  EXPECT_EQ(w.language_label->text(), q("言語:"));
  EXPECT_EQ(w.browse_input_button->text(), q("参照..."));
  EXPECT_EQ(w.options_frame->title(), q(" オプション "));
  EXPECT_EQ(w.vendor_label->text(), q("COBOL方言:"));
  EXPECT_EQ(w.cb_getters->text(), q("Getter/Setter を生成"));
  EXPECT_EQ(w.convert_button->text(), q("変換実行"));
  EXPECT_EQ(w.status_label->text(), q("準備完了"));
  EXPECT_EQ(w.log_frame->title(), q(" 変換ログ "));
  EXPECT_EQ(w.vendor_box->itemText(0), q("自動検出"));
  EXPECT_EQ(w.vendor_box->itemText(3), q("富士通 NetCOBOL (PRIMERGY/PRIMEQUEST)"));
  EXPECT_EQ(w.vendor_box->currentIndex(), 4);
  EXPECT_EQ(w.vendor_box->currentText(), q("NEC ACOS COBOL (ACOS-4/ACOS-2)"));
  // dialect_code works from the label as shown in the current language. A label it does not know
  // gives "auto", the same answer as the real automatic entry, so the "nec" and "hitachi" checks
  // are the ones that prove the lookup works.
  EXPECT_EQ(w.dialect_code(w.vendor_box->currentText()), "nec");
  EXPECT_EQ(w.dialect_code(q("Auto Detect")), "auto");  // an unknown label
  EXPECT_EQ(w.dialect_code(q("自動検出")), "auto");
  EXPECT_EQ(w.dialect_code(q("日立 VOS3 COBOL / COBOL2002")), "hitachi");
  EXPECT_EQ(w.language_box->itemText(0), q("English"));  // native names never change

  // A language with only its title falls back to English for everything else.
  w.language_box->setCurrentIndex(w.language_box->findText(q("Bahasa Melayu")));
  EXPECT_EQ(w.i18n.lang(), "ms");
  // The window was Japanese just before, so "Convert" shows that the fallback goes to English and
  // does not leave the previous language's text standing.
  EXPECT_EQ(w.convert_button->text(), q("Convert"));
  EXPECT_EQ(w.vendor_box->currentIndex(), 4);
}

// One window goes through the languages in turn, so a left-to-right language that follows a
// right-to-left one also checks that the mirroring is undone.
TEST_F(Window, RightToLeftLanguagesMirrorTheLayout) {
  for (int i = 0; i < window->language_box->count(); ++i) {
    window->language_box->setCurrentIndex(i);
    const std::string code = window->i18n.lang();
    const bool rtl = code == "ar" || code == "he" || code == "fa" || code == "ur";
    EXPECT_EQ(window->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight) << code;
    // The button stands for the child widgets: the direction has to reach them, not only the
    // window itself.
    EXPECT_EQ(window->convert_button->layoutDirection(), window->layoutDirection()) << code;
  }
}

TEST_F(Window, LogLinesCarryTimeStampAndTagColours) {
  const LogTag tags[] = {LogTag::INFO, LogTag::SUCCESS, LogTag::WARNING, LogTag::ERROR, LogTag::HEADER};
  // The tag's number goes into the message, which ties the enum's order to the expected lines:
  // INFO is 0 and HEADER is 4.
  for (LogTag tag : tags) window->_log(QString("tag %1").arg(static_cast<int>(tag)), tag);
  // Without a tag the line counts as INFO.
  window->_log("untagged");
  window->_log("\nheading", LogTag::HEADER);

  // Seven calls give eight lines, because the leading line break in the last message leaves an
  // empty HEADER line that holds just the stamp, with "heading" on the line after it.
  const std::vector<LogLine> expected = {
      {"tag 0", LogTag::INFO},   {"tag 1", LogTag::SUCCESS}, {"tag 2", LogTag::WARNING}, {"tag 3", LogTag::ERROR},
      {"tag 4", LogTag::HEADER}, {"untagged", LogTag::INFO}, {"", LogTag::HEADER},       {"heading", LogTag::HEADER},
  };
  EXPECT_EQ(log_lines(*window), expected);
  // The stamp stays alone on its line, followed by one blank.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n\\[\\d\\d:\\d\\d:\\d\\d\\] \\nheading\\n?$"))
                  .match(window->log_text->toPlainText())
                  .hasMatch())
      << window->log_text->toPlainText().toStdString();

  // The colours stand in the order of the tags, so index i is both the tag's number and the block
  // its message was written to.
  const char* colours[] = {"#4ec9b0", "#6a9955", "#dcdcaa", "#f44747", "#569cd6"};
  QTextBlock block = window->log_text->document()->begin();
  for (int i = 0; i < 5; ++i, block = block.next()) {
    // The first fragment of a block starts with the time stamp, so this reads the format the stamp
    // is drawn in. Bold is expected at index 4 alone, the HEADER line.
    QTextCharFormat format = block.begin().fragment().charFormat();
    EXPECT_EQ(format.foreground().color(), QColor(colours[i])) << i;
    EXPECT_EQ(format.font().bold(), i == 4) << i;
    EXPECT_EQ(format.font().pointSize(), 9);
  }

  window->_clear_log();
  EXPECT_TRUE(log_lines(*window).empty());
}

// Every language fits the window at its minimum size: no two controls overlap,
// every control lies inside the window, and none is squeezed below the size its
// text needs.
TEST_F(Window, EveryLanguageFitsTheMinimumSize) {
  CobolToJavaApp& w = *window;
  w.resize(w.minimumSize());
  const std::vector<QWidget*> controls = all_controls(w);
  for (int i = 0; i < w.language_box->count(); ++i) {
    w.language_box->setCurrentIndex(i);
    // A layout request climbs one level of nested layouts per pass.
    for (int pass = 0; pass < 8; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const std::string language = w.i18n.lang();
    // If the window had grown to make room for longer texts, the checks below would no longer say
    // anything about the minimum size, so the test stops.
    ASSERT_EQ(w.size(), w.minimumSize()) << language;
    std::vector<QRect> places;
    for (QWidget* control : controls) {
      // Controls sit in nested frames, each with its own coordinates. Mapping the corner to the
      // window puts the rectangles in one system, where they can be compared with each other and
      // with the window.
      const QRect place(control->mapTo(&w, QPoint(0, 0)), control->size());
      places.push_back(place);
      const std::string name =
          control->metaObject()->className() + std::string(" ") + control->property("text").toString().toStdString();
      EXPECT_TRUE(w.rect().contains(place)) << language << ": " << name << " lies outside the window";
      // A minimum set on the control wins over the one its contents ask for.
      const QSize hint = control->minimumSizeHint();
      // Width and height are decided separately. A minimum of 0 means that none was set, so the
      // hint counts: a control with a minimum width of 120 and no minimum height needs 120 by its
      // hint's height.
      const QSize needed(control->minimumWidth() > 0 ? control->minimumWidth() : hint.width(),
                         control->minimumHeight() > 0 ? control->minimumHeight() : hint.height());
      EXPECT_GE(place.width(), needed.width()) << language << ": " << name << " is cut";
      EXPECT_GE(place.height(), needed.height()) << language << ": " << name << " is cut";
    }
    // Starting b after a visits each pair once and does not compare a control with itself.
    // Rectangles that merely touch share no pixel and pass.
    for (std::size_t a = 0; a < controls.size(); ++a) {
      for (std::size_t b = a + 1; b < controls.size(); ++b) {
        EXPECT_FALSE(places[a].intersects(places[b]))
            << language << ": " << controls[a]->metaObject()->className() << " "
            << controls[a]->property("text").toString().toStdString() << " overlaps "
            << controls[b]->metaObject()->className() << " " << controls[b]->property("text").toString().toStdString();
      }
    }
  }
}

// A long file name is cut in the middle: the status keeps its width, its start
// and the file's own name.
TEST_F(Window, StatusCutsALongFileNameInTheMiddle) {
  MiddleElidedLabel& status = *window->status_label;
  // Taken before any text is set, so the check at the end shows that a long name does not widen
  // the label.
  const int width = status.width();
  status.setText(q("Processing: A.cbl"));
  EXPECT_EQ(status.shown_text(), status.text());

  // The name has 153 characters: 12 for the prefix, 6 times 20 for the folders and 21 for the
  // file. That is meant to be far more than the label can hold.
  const QString name = q("Processing: ") + q("accounts/receivable/").repeated(6) + q("MONTHLY-STATEMENT.cbl");
  status.setText(name);
  QCoreApplication::processEvents();
  const QString shown = status.shown_text();
  // Only the drawn text is cut; text() still returns the full name.
  EXPECT_EQ(status.text(), name);
  // The ellipsis must occur exactly once, because the two section calls split the shown text there
  // into what stands before and after it.
  ASSERT_EQ(shown.count(QChar(0x2026)), 1) << shown.toStdString();
  const QString head = shown.section(QChar(0x2026), 0, 0);
  const QString tail = shown.section(QChar(0x2026), 1);
  EXPECT_TRUE(head.startsWith(q("Processing: acc"))) << shown.toStdString();
  EXPECT_TRUE(tail.endsWith(q("STATEMENT.cbl"))) << shown.toStdString();
  // Both pieces must be unchanged parts of the name, so the cut leaves characters out but does not
  // alter those it keeps.
  EXPECT_TRUE(name.startsWith(head) && name.endsWith(tail)) << shown.toStdString();
  EXPECT_LE(status.fontMetrics().horizontalAdvance(shown), status.contentsRect().width());
  EXPECT_EQ(status.width(), width);
  EXPECT_FALSE(window->grab().isNull());  // paints the cut text
}

// Whatever script a message begins with, its time stamp is drawn in the log's one
// font, so the messages of all lines start in the same column: every log text of
// every language, and messages that begin in Japanese or Chinese.
TEST_F(Window, LogTimeStampsLineUpWhateverTheMessageScript) {
  // One set of values serves all log texts. A text is filled only when each of its placeholders
  // has a value, so this holds all seven names the catalogue uses.
  const NamedArgs args = {{"count", 3}, {"path", "/in"}, {"file", "A.cbl"},  {"vendor", "ibm"},
                          {"id", "A"},  {"name", "A"},   {"ext", "['.cbl']"}};
  for (const Language& language : LANGUAGES) {
    // A separate translator per language supplies the texts, so the window keeps its own language
    // and layout while the log fills up.
    const I18n i18n(language.code);
    for (const CatalogueRow& row : rows_en()) {
      if (row.key.starts_with("log_")) window->_log(QString::fromStdString(i18n.t(row.key, args)));
    }
  }
  // Headings are drawn bold, which can lead to another choice of font, so the messages are logged
  // both plain and as headings.
  for (LogTag tag : {LogTag::INFO, LogTag::HEADER}) {
    for (const char* message : {"COBOLソースを解析中...", "正在解析COBOL源代码...", "한국어", "Разбор"}) {
      window->_log(q(message), tag);
    }
  }
  QCoreApplication::processEvents();

  // Two brackets, eight characters of time and one blank make 11, so the message starts at
  // position 11 of the line.
  constexpr int STAMP = 11;  // "[hh:mm:ss] "
  QTextDocument* document = window->log_text->document();
  // emplace keeps the first line seen for a family, so a failure names one example line for each
  // font.
  std::map<QString, std::string> families;  // a family the stamps are drawn in, and a line drawn with it
  std::optional<qreal> column;
  for (QTextBlock block = document->begin(); block.isValid() && !block.text().isEmpty(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block);  // lays the block out
    QTextLayout* layout = block.layout();
    ASSERT_GT(layout->lineCount(), 0);
    // A stamp drawn in more than one font gives several runs, and each family goes into the map.
    // This comes before right-to-left lines are skipped, so their stamps are checked for the font
    // too.
    for (const QGlyphRun& run : layout->glyphRuns(0, STAMP)) {
      families.emplace(run.rawFont().familyName(), block.text().toStdString());
    }
    if (block.text().isRightToLeft()) continue;  // laid out from the right
    // The position just after the stamp is where the message begins. The first left-to-right line
    // sets the column, and later ones may differ from it by half a pixel at most, which allows for
    // rounding.
    const qreal x = layout->lineAt(0).cursorToX(STAMP);
    if (!column) column = x;
    EXPECT_NEAR(x, *column, 0.5) << block.text().toStdString();
  }
  std::string drawn_in;
  for (const auto& [family, line] : families) drawn_in += family.toStdString() + " (" + line + ") ";
  EXPECT_EQ(families.size(), 1u) << drawn_in;
}

}  // namespace
}  // namespace cobridge::testing
