#include "gui_qt_translation.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace cobridge {

bool QtTranslation::switch_to(std::string_view code) {
  translator_.reset();
  auto next = std::make_unique<QTranslator>();
  // The locale finds the file for a bare language code: "zh" is qt_zh_CN.qm,
  // "pt" qt_pt_BR.qm.
  const QLocale locale(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
  if (!next->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  QCoreApplication::installTranslator(next.get());
  translator_ = std::move(next);
  return true;
}

}  // namespace cobridge
