/*
 * Puts Qt's static modal dialogs behind the Prompts interface; each call blocks until the user
 * closes the dialog.
 */
#include "gui_prompts.hpp"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace cobridge {
namespace {

class PlatformPrompts final : public Prompts {
 public:
  void warning(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox::warning(parent, title, text);
  }
  void error(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox::critical(parent, title, text);
  }
  std::optional<QString> choose_folder(QWidget* parent, const QString& title, const QString& start) override {
    QString folder = QFileDialog::getExistingDirectory(parent, title, start);
    // getExistingDirectory() returns an empty string on cancel; turning it into nullopt means
    // callers never receive an empty folder.
    if (folder.isEmpty()) return std::nullopt;
    // Qt answers with forward slashes, so on Windows C:/in becomes C:\in.
    return QDir::toNativeSeparators(folder);
  }
};

}  // namespace

std::unique_ptr<Prompts> platform_prompts() { return std::make_unique<PlatformPrompts>(); }

}  // namespace cobridge
