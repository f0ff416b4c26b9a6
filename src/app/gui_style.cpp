#include "gui_style.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTextFormat>
#include <algorithm>
#include <cmath>

namespace cobridge {
namespace {

// Where a log line's tag is kept inside its character format.
constexpr int LOG_TAG_PROPERTY = QTextFormat::UserProperty + 1;

// Monospace faces for the log, by platform: Windows, macOS, then the common ones
// of Linux distributions.
constexpr std::string_view LOG_FAMILIES[] = {"Consolas", "Menlo", "DejaVu Sans Mono", "Liberation Mono",
                                             "Noto Sans Mono"};
// Monospace faces for the scripts those lack (Chinese, Japanese, Korean).
constexpr std::string_view LOG_FALLBACK_FAMILIES[] = {"Noto Sans Mono CJK JP", "Noto Sans Mono CJK SC",
                                                      "Noto Sans Mono CJK KR"};

QColor colour(std::string_view hex) { return QColor(QString::fromLatin1(hex.data(), static_cast<int>(hex.size()))); }

}  // namespace

const LogTagStyle LOG_TAG_STYLES[5] = {
    {LogTag::INFO, "info", "#4ec9b0", false},       {LogTag::SUCCESS, "success", "#6a9955", false},
    {LogTag::WARNING, "warning", "#dcdcaa", false}, {LogTag::ERROR, "error", "#f44747", false},
    {LogTag::HEADER, "header", "#569cd6", true},
};

QFont ui_font(UiStyle style) {
  struct Size {
    int points;
    bool bold;
  };
  static constexpr Size SIZES[] = {{14, true}, {10, true}, {10, true}, {9, true}};
  const Size size = SIZES[static_cast<int>(style)];
  QFont font(QStringLiteral("Segoe UI"), size.points, size.bold ? QFont::Bold : QFont::Normal);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont log_font(bool bold) {
  QFont font(QStringLiteral("Consolas"), 9, bold ? QFont::Bold : QFont::Normal);
  // The first of these faces that is installed draws every line, whatever script
  // the line begins with, and the others lend the glyphs it lacks. A face chosen
  // by style hint alone would be chosen anew for each script: a line beginning in
  // Japanese would get a Japanese face, time stamp included, and its columns would
  // not line up with the others. The platform's fixed face closes the list, so
  // that some named face is always there.
  QStringList families;
  for (std::string_view family : LOG_FAMILIES)
    families << QString::fromLatin1(family.data(), static_cast<int>(family.size()));
  families << QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  for (std::string_view family : LOG_FALLBACK_FAMILIES) {
    families << QString::fromLatin1(family.data(), static_cast<int>(family.size()));
  }
  font.setFamilies(families);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

QTextCharFormat log_format(LogTag tag) {
  const LogTagStyle& style = LOG_TAG_STYLES[static_cast<int>(tag)];
  QTextCharFormat format;
  format.setForeground(colour(style.colour));
  format.setFont(log_font(style.bold));
  format.setProperty(LOG_TAG_PROPERTY, static_cast<int>(tag));
  return format;
}

std::optional<LogTag> log_tag_of(const QTextCharFormat& format) {
  if (!format.hasProperty(LOG_TAG_PROPERTY)) return std::nullopt;
  int value = format.intProperty(LOG_TAG_PROPERTY);
  if (value < 0 || value > static_cast<int>(LogTag::HEADER)) return std::nullopt;
  return static_cast<LogTag>(value);
}

QTextBlockFormat log_block_format() {
  QTextBlockFormat format;
  // The log's own face sets the height, for bold lines too.
  const qreal height = std::max(QFontMetricsF(log_font()).lineSpacing(), QFontMetricsF(log_font(true)).lineSpacing());
  format.setLineHeight(std::ceil(height), QTextBlockFormat::FixedHeight);
  return format;
}

void style_log_area(QTextEdit& log) {
  log.setFont(log_font());
  QPalette palette = log.palette();
  palette.setColor(QPalette::Base, colour("#1e1e1e"));
  palette.setColor(QPalette::Text, colour("#d4d4d4"));
  palette.setColor(QPalette::Highlight, colour("#264f78"));
  palette.setColor(QPalette::HighlightedText, colour("#d4d4d4"));
  // The cursor is painted in the viewport's foreground colour.
  palette.setColor(QPalette::BrightText, Qt::white);
  log.setPalette(palette);
  log.viewport()->setForegroundRole(QPalette::BrightText);
}

void apply_light_theme(QApplication& app) {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    app.setStyle(fusion);
    app.setPalette(fusion->standardPalette());
  }
}

int char_width(const QWidget& widget, int n) { return widget.fontMetrics().horizontalAdvance(QLatin1Char('0')) * n; }

void fit_button(QPushButton& button, int chars) {
  const int label = button.fontMetrics().horizontalAdvance(button.text());
  button.setMinimumWidth(std::max(char_width(button, chars), label + 2 * BUTTON_TEXT_PADDING));
}

}  // namespace cobridge
