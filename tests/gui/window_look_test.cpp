// How the window looks in every language at its smallest size: texts too long
// for their controls, the room around labels and button labels, the log's line
// height and the empty progress bar; and Qt's own texts in the window's language.
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

#include "gui_test_support.hpp"

namespace cobridge::testing {
namespace {

using WindowLook = WindowTest;

QString q(const char* text) { return QString::fromUtf8(text); }

constexpr QChar ELLIPSIS(0x2026);

// The tooltip that the control shows when the mouse rests on it; empty for none.
QString tool_tip_of(QWidget& control) {
  QToolTip::hideText();  // a shown tip fades out first
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
  const QPoint centre = control.rect().center();
  QHelpEvent request(QEvent::ToolTip, centre, control.mapToGlobal(centre));
  QCoreApplication::sendEvent(&control, &request);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void show_language(CobolToJavaApp& w, const char* native) {
  const int index = w.language_box->findText(q(native));
  ASSERT_GE(index, 0) << native;
  w.language_box->setCurrentIndex(index);
  settle_layouts();
}

// The chosen entry of a drop-down either shows whole, or cut at its end with an
// ellipsis, and never wider than the box has room for.
void expect_fits_or_is_cut(const ElidedComboBox& box, const std::string& where) {
  const QString whole = box.currentText();
  const QString shown = box.shown_text();
  const QFontMetrics metrics = box.fontMetrics();
  EXPECT_LE(metrics.horizontalAdvance(shown), box.text_room()) << where << ": " << shown.toStdString();
  if (shown == whole) return;
  EXPECT_GT(metrics.horizontalAdvance(whole), box.text_room()) << where << ": cut though it fits";
  ASSERT_TRUE(shown.endsWith(ELLIPSIS)) << where << ": " << shown.toStdString();
  EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << where << ": " << shown.toStdString();
}

TEST_F(WindowLook, DropDownEntriesTooLongForTheBoxAreCutWithAnEllipsis) {
  CobolToJavaApp& w = *window;
  w.resize(w.minimumSize());
  for (int i = 0; i < w.language_box->count(); ++i) {
    w.language_box->setCurrentIndex(i);
    settle_layouts();
    const std::string language = w.i18n.lang();
    expect_fits_or_is_cut(*w.language_box, language + " language box");
    for (int entry = 0; entry < w.vendor_box->count(); ++entry) {
      w.vendor_box->setCurrentIndex(entry);
      expect_fits_or_is_cut(*w.vendor_box, language + " dialect " + std::to_string(entry));
    }
  }

  // The longest dialect names are cut, and keep their start, also right to left.
  struct Case {
    const char* language;
    const char* start;
  };
  for (const Case& c : {Case{"English", "Fujitsu NetCOBOL ("}, Case{"العربية", "Fujitsu"}}) {
    show_language(w, c.language);
    w.vendor_box->setCurrentIndex(3);
    const QString shown = w.vendor_box->shown_text();
    EXPECT_TRUE(shown.endsWith(ELLIPSIS)) << c.language << ": " << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(q(c.start))) << c.language << ": " << shown.toStdString();
  }
}

TEST_F(WindowLook, CutTextsShowWholeInTheirToolTipAndOnlyThen) {
  CobolToJavaApp& w = *window;
  w.resize(w.minimumSize());
  settle_layouts();
  w.vendor_box->setCurrentIndex(3);
  EXPECT_EQ(tool_tip_of(*w.vendor_box), q("Fujitsu NetCOBOL (PRIMERGY/PRIMEQUEST)"));
  w.vendor_box->setCurrentIndex(0);
  EXPECT_EQ(tool_tip_of(*w.vendor_box), QString());

  const QString long_status = q("Processing: ") + q("accounts/receivable/").repeated(6) + q("MONTHLY-STATEMENT.cbl");
  w.status_label->setText(long_status);
  EXPECT_EQ(tool_tip_of(*w.status_label), long_status);
  w.status_label->setText(q("Processing: A.cbl"));
  EXPECT_EQ(tool_tip_of(*w.status_label), QString());
}

// The list that drops down shows every entry whole, however narrow the box.
TEST_F(WindowLook, DropDownListIsAsWideAsItsLongestEntry) {
  CobolToJavaApp& w = *window;
  w.resize(w.minimumSize());
  for (const char* language : {"English", "العربية", "Deutsch"}) {
    show_language(w, language);
    for (ElidedComboBox* box : {w.vendor_box, w.language_box}) {
      box->showPopup();
      QAbstractItemView& list = *box->view();
      ASSERT_TRUE(QTest::qWaitFor([&] { return list.isVisible(); }, 5000));
      EXPECT_GE(list.viewport()->width(), list.sizeHintForColumn(0)) << language;
      box->hidePopup();
    }
  }
}

// The status shares the row with the bar: a file in a sub-folder shows whole.
TEST_F(WindowLook, StatusShowsAFileInASubFolderWholeInEveryLanguage) {
  CobolToJavaApp& w = *window;
  w.resize(w.minimumSize());
  for (const Language& language : LANGUAGES) {
    w.language_box->setCurrentIndex(w.language_box->findText(QString::fromUtf8(language.native_name.data())));
    settle_layouts();
    const std::string status = w.i18n.t("status_processing", {{"file", "receivable/MONTHLY-STATEMENT.cbl"}});
    w.status_label->setText(QString::fromStdString(status));
    EXPECT_EQ(w.status_label->shown_text(), w.status_label->text()) << language.code;
  }
}

// Controls side by side keep apart (the language label touched its drop-down),
// and every button's label keeps its padding from the border.
TEST_F(WindowLook, ControlsKeepApartAndButtonLabelsHavePadding) {
  CobolToJavaApp& w = *window;
  w.resize(w.minimumSize());
  const std::vector<QWidget*> controls = all_controls(w);
  const std::vector<QPushButton*> buttons = {w.browse_input_button, w.browse_output_button, w.convert_button,
                                             w.cancel_button, w.clear_log_button};
  constexpr int LEAST_GAP = 6;
  for (int i = 0; i < w.language_box->count(); ++i) {
    w.language_box->setCurrentIndex(i);
    settle_layouts();
    const std::string language = w.i18n.lang();
    std::vector<QRect> places;
    for (QWidget* control : controls) places.emplace_back(control->mapTo(&w, QPoint(0, 0)), control->size());
    for (std::size_t a = 0; a < controls.size(); ++a) {
      for (std::size_t b = a + 1; b < controls.size(); ++b) {
        const QRect& one = places[a];
        const QRect& other = places[b];
        const bool side_by_side = one.top() <= other.bottom() && other.top() <= one.bottom();
        if (!side_by_side) continue;
        const int gap = std::max(other.left() - one.right(), one.left() - other.right()) - 1;
        EXPECT_GE(gap, LEAST_GAP) << language << ": " << controls[a]->metaObject()->className() << " "
                                  << controls[a]->property("text").toString().toStdString() << " and "
                                  << controls[b]->metaObject()->className() << " "
                                  << controls[b]->property("text").toString().toStdString();
      }
    }
    for (QPushButton* button : buttons) {
      const int label = button->fontMetrics().horizontalAdvance(button->text());
      EXPECT_GE((button->width() - label) / 2, BUTTON_TEXT_PADDING)
          << language << ": " << button->text().toStdString() << " is " << button->width() << " px wide";
    }
  }
}

// The faces that lend Chinese, Japanese, Korean, Thai or Devanagari glyphs are
// taller than the log's own: every line still takes one height.
TEST_F(WindowLook, EveryLogLineHasOneHeightWhateverItsScript) {
  for (const Language& language : LANGUAGES) {
    const I18n i18n(language.code);
    window->_log(QString::fromStdString(i18n.t("log_starting")), LogTag::HEADER);
    window->_log(QString::fromStdString(i18n.t("log_parsing")));
  }
  for (const char* message : {"COBOLソースを解析中...", "正在解析", "한국어", "ภาษาไทย", "हिन्दी", "မြန်မာ", "עברית"}) {
    window->_log(q(message), LogTag::INFO);
    window->_log(q("\n") + q(message), LogTag::HEADER);
  }
  window->_log("  ERROR: Latin only", LogTag::ERROR);

  QTextDocument& document = *window->log_text->document();
  QAbstractTextDocumentLayout& layout = *document.documentLayout();
  layout.documentSize();
  QCoreApplication::processEvents();
  const qreal height = log_block_format().lineHeight();
  ASSERT_GT(height, 0);
  int lines = 0;
  for (QTextBlock block = document.begin(); block.next().isValid(); block = block.next()) {
    const qreal step = layout.blockBoundingRect(block.next()).top() - layout.blockBoundingRect(block).top();
    const int line_count = block.layout()->lineCount();
    EXPECT_EQ(step, line_count * height) << block.text().toStdString();
    lines += line_count;
  }
  EXPECT_GT(lines, 2 * static_cast<int>(std::size(LANGUAGES)));
}

// The largest difference of one colour channel between two pictures of a size.
int largest_difference(const QImage& one, const QImage& other) {
  int largest = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QColor a = one.pixelColor(x, y);
      const QColor b = other.pixelColor(x, y);
      largest = std::max(
          {largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    }
  }
  return largest;
}

// Only the groove shows while nothing is done: no sliver of a filled part at
// the end where filling starts, on the right in a right-to-left window.
TEST_F(WindowLook, AnEmptyProgressBarLooksTheSameBothWays) {
  CobolToJavaApp& w = *window;
  w.resize(w.minimumSize());
  ASSERT_EQ(w.progress_bar->value(), 0);
  show_language(w, "English");
  const QImage left_to_right = w.progress_bar->grab().toImage();
  // The style shades the rounded corners a shade differently on either side.
  constexpr int CORNER_SHADING = 8;
  for (const char* language : {"العربية", "עברית"}) {
    show_language(w, language);
    const QImage right_to_left = w.progress_bar->grab().toImage();
    ASSERT_EQ(right_to_left.size(), left_to_right.size()) << language;
    EXPECT_LE(largest_difference(right_to_left.mirrored(true, false), left_to_right), CORNER_SHADING) << language;
  }
  // A bar with progress still draws its filled part.
  w.progress_bar->setValue(50);
  EXPECT_GT(largest_difference(w.progress_bar->grab().toImage().mirrored(true, false), left_to_right), CORNER_SHADING);
}

// Qt's own buttons and dialogs (the folder chooser, message boxes) speak the
// window's language where Qt has a translation, and English where it has none.
TEST_F(WindowLook, QtsOwnTextsFollowTheWindowsLanguage) {
  struct Case {
    const char* language;
    const char* cancel;
    const char* look_in;  // the folder chooser's label
  };
  const Case cases[] = {
      {"Deutsch", "Abbrechen", "Suchen in:"},    {"Français", "Annuler", "Voir dans :"},
      {"日本語", "キャンセル", "アドレス:"},     {"中文", "取消", "查找范围："},
      {"Português", "Cancelar", "Procurar em:"}, {"العربية", "ألغِ", "اعثر في:"},
      {"हिन्दी", "Cancel", "Look in:"},  // Qt has no Hindi
      {"English", "Cancel", "Look in:"},
  };
  for (const Case& c : cases) {
    show_language(*window, c.language);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), q(c.look_in)) << c.language;
    QMessageBox box(QMessageBox::Warning, "", "", QMessageBox::Ok | QMessageBox::Cancel, window.get());
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), q(c.cancel)) << c.language;
  }
}

}  // namespace
}  // namespace cobridge::testing
