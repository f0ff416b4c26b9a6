// A one-line label that shows as much of its text as its width holds, cutting the
// text in the middle with an ellipsis: a long file path keeps its beginning and
// its file name. text() stays the whole text.
#pragma once

#include <QLabel>
#include <QString>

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
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace cobridge
