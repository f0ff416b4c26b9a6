// The window's look: the named fonts with the platform's fallbacks, the flat light
// theme, the dark log area and the colours of the five log tags.
#pragma once

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <optional>
#include <string_view>

#include "gui_conversion_run.hpp"

class QApplication;
class QPushButton;
class QTextEdit;
class QWidget;

namespace cobridge {

struct LogTagStyle {
  LogTag tag;
  std::string_view name;
  std::string_view colour;
  bool bold;
};

// One row per tag, in the order of LogTag.
extern const LogTagStyle LOG_TAG_STYLES[5];

inline constexpr std::string_view TITLE_COLOUR = "#2c3e50";

enum class UiStyle { TITLE, HEADER, RUN, FRAME_TITLE };

// "Segoe UI" in the style's size and weight; a sans-serif of the platform when absent.
QFont ui_font(UiStyle style);
// "Consolas" 9; another monospaced face of the platform when absent, the same one
// for every line of the log.
QFont log_font(bool bold = false);

// The character format of a log line in the tag; it records the tag so that the
// log can be read back line by line.
QTextCharFormat log_format(LogTag tag);
std::optional<LogTag> log_tag_of(const QTextCharFormat& format);

// The paragraph format of every log line: one line height whatever scripts the
// line holds. The faces that lend the glyphs of Chinese, Japanese, Thai and other
// scripts are taller than the log's own face, and each line would take the height
// of the tallest face it uses.
QTextBlockFormat log_block_format();

// The log area's colours: light text on a dark ground, a white cursor.
void style_log_area(QTextEdit& log);
// The flat, light theme for the whole application.
void apply_light_theme(QApplication& app);

// Width of n characters in the widget's font (the width of "0", as character
// widths are usually counted).
int char_width(const QWidget& widget, int n);

// Room between a push button's label and its border, on either side.
inline constexpr int BUTTON_TEXT_PADDING = 12;
// Makes the button at least `chars` characters wide, and wide enough for its
// label with BUTTON_TEXT_PADDING on either side; called again when the label
// changes.
void fit_button(QPushButton& button, int chars);

}  // namespace cobridge
