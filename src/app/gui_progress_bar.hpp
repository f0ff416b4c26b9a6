// A progress bar that draws nothing but its groove while it is empty. The light
// theme's style draws the edge of the filled part even at 0 %: a one-pixel
// sliver at the end where filling starts, which shows at the right in a
// right-to-left window.
#pragma once

#include <QProgressBar>

class QPaintEvent;

namespace cobridge {

class ProgressBar : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace cobridge
