// Controls that cut their text to their width tell the whole text in a tooltip,
// and only while it is cut: a tooltip that repeats what is shown is noise.
#pragma once

#include <QString>

class QEvent;
class QWidget;

namespace cobridge {

// Answers a tooltip request to `control` with `whole` when `shown` is not all of
// it, and with no tooltip otherwise. Returns false for any other event.
bool answer_cut_text_tip(QWidget& control, QEvent& event, const QString& whole, const QString& shown);

}  // namespace cobridge
