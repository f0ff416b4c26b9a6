/*
 * Works out the cut text afresh from the present width for each paint and event, so no stored copy
 * can go stale after a resize.
 */
#include "gui_elided_label.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "gui_cut_text_tip.hpp"

namespace cobridge {

QString MiddleElidedLabel::shown_text() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize MiddleElidedLabel::minimumSizeHint() const {
  const QMargins margins = contentsMargins();
  // The margins are added because shown_text() cuts to contentsRect(), which excludes them.
  return {fontMetrics().horizontalAdvance(QChar(0x2026)) + margins.left() + margins.right(),
          QLabel::minimumSizeHint().height()};
}

bool MiddleElidedLabel::event(QEvent* event) {
  if (answer_cut_text_tip(*this, *event, text(), shown_text())) return true;
  return QLabel::event(event);
}

void MiddleElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Swaps left and right in a right-to-left layout, since the text is drawn here without QLabel's
  // help.
  const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment), palette(), isEnabled(), shown_text(),
                        foregroundRole());
}

}  // namespace cobridge
