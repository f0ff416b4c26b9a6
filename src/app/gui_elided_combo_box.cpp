#include "gui_elided_combo_box.hpp"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "gui_cut_text_tip.hpp"

namespace cobridge {
namespace {

// The style draws the label one pixel inside the edit field on either side.
constexpr int LABEL_INSET = 1;

}  // namespace

int ElidedComboBox::text_room() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  return field.width() - 2 * LABEL_INSET;
}

QString ElidedComboBox::shown_text() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, text_room());
}

void ElidedComboBox::showPopup() {
  // The list is at least as wide as the box; entries wider than that widen it.
  QAbstractItemView& list = *view();
  int width = list.sizeHintForColumn(0) + 2 * list.frameWidth();
  if (count() > maxVisibleItems()) width += list.verticalScrollBar()->sizeHint().width();
  list.setMinimumWidth(width);
  QComboBox::showPopup();
}

bool ElidedComboBox::event(QEvent* event) {
  if (answer_cut_text_tip(*this, *event, currentText(), shown_text())) return true;
  return QComboBox::event(event);
}

// As the drop-down paints itself, with the chosen entry cut to fit.
void ElidedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = shown_text();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace cobridge
