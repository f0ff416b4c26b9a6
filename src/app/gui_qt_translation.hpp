// Qt's own texts (the buttons of message boxes, the folder chooser) in the
// window's language, from the translations that Qt ships (Debian package
// qt6-translations-l10n). Installed in the application while it lives.
#pragma once

#include <QTranslator>
#include <memory>
#include <string_view>

namespace cobridge {

class QtTranslation {
 public:
  // Puts Qt's translation for the language code ("de", "zh", ...) in place of
  // the one before. Returns false, leaving Qt's texts in English, when Qt has
  // none for it.
  bool switch_to(std::string_view code);

 private:
  std::unique_ptr<QTranslator> translator_;  // its destructor uninstalls it
};

}  // namespace cobridge
