// Every modal question the window asks (its warning and error boxes and the
// folder chooser) goes through one object, so that it can be replaced: tests
// record the boxes instead of blocking on them.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace cobridge {

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
  // The chosen folder, or nothing when the user cancels.
  virtual std::optional<QString> choose_folder(QWidget* parent, const QString& title, const QString& start) = 0;
};

// The platform's message boxes and folder chooser.
std::unique_ptr<Prompts> platform_prompts();

}  // namespace cobridge
