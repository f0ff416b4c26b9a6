// A read-only drop-down whose chosen entry, when it is longer than the box is
// wide, is cut at its end with an ellipsis ("…", at the left in a right-to-left
// window) and shown whole in a tooltip; the list that drops down is as wide as
// its longest entry. The plain drop-down clips the text at the edge instead, and
// in a right-to-left window loses its start.
#pragma once

#include <QComboBox>
#include <QString>

class QEvent;
class QPaintEvent;

namespace cobridge {

class ElidedComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // The width the chosen entry may take, and the entry as drawn in it.
  int text_room() const;
  QString shown_text() const;

  void showPopup() override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace cobridge
