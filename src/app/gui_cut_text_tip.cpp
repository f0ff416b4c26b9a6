/*
 * Compares the drawn text with the whole text and either shows a tooltip or withdraws it.
 */
#include "gui_cut_text_tip.hpp"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace cobridge {

bool answer_cut_text_tip(QWidget& control, QEvent& event, const QString& whole, const QString& shown) {
  if (event.type() != QEvent::ToolTip) return false;
  if (shown == whole) {
    // Closes a tip left from when the text was still cut.
    QToolTip::hideText();
    event.ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent&>(event).globalPos(), whole, &control);
  }
  return true;
}

}  // namespace cobridge
