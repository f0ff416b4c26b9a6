// A one-line label that shows as much of its text as its width holds, cutting the
// text in the middle with an ellipsis: a long file path keeps its beginning and
// its file name. text() stays the whole text, and the tooltip shows it while it
// is cut.
#pragma once

#include <QLabel>
#include <QString>

class QEvent;
class QPaintEvent;

namespace cobridge {

class MiddleElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // The text as drawn at the label's present width.
  QString shown_text() const;

  // As narrow as an ellipsis: the text never widens the layout.
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace cobridge
