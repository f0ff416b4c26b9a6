/*
 * Leaves painting to the base class once there is something to fill, and otherwise draws groove
 * and text itself.
 */
#include "gui_progress_bar.hpp"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace cobridge {

void ProgressBar::paintEvent(QPaintEvent* event) {
  // Equal bounds, such as 0 and 0, are Qt's busy indicator, which has to keep its animation.
  const bool busy_indicator = minimum() == maximum();
  if (busy_indicator || value() > minimum()) {
    QProgressBar::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  option.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
  painter.drawControl(QStyle::CE_ProgressBarGroove, option);
  if (isTextVisible()) {
    option.rect = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
    painter.drawControl(QStyle::CE_ProgressBarLabel, option);
  }
}

}  // namespace cobridge
