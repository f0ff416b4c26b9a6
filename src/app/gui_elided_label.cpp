#include "gui_elided_label.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace cobridge {

QString MiddleElidedLabel::shown_text() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize MiddleElidedLabel::minimumSizeHint() const {
  const QMargins margins = contentsMargins();
  return {fontMetrics().horizontalAdvance(QChar(0x2026)) + margins.left() + margins.right(),
          QLabel::minimumSizeHint().height()};
}

void MiddleElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment), palette(), isEnabled(), shown_text(),
                        foregroundRole());
}

}  // namespace cobridge
