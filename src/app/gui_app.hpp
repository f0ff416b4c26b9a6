// CobolToJavaApp: the desktop window. The user picks the folders and options,
// starts a batch that runs on a worker thread, follows the coloured log and the
// progress bar, and may cancel between files. Every text comes from the
// catalogue in the language chosen in the window.
//
// Widgets and handlers are public so that tests can drive the window. Handlers
// run on the UI thread, except _run_conversion, which is the worker's body.
#pragma once

#include <QMainWindow>
#include <QString>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gui_conversion_run.hpp"
#include "gui_elided_combo_box.hpp"
#include "gui_elided_label.hpp"
#include "gui_progress_bar.hpp"
#include "gui_prompts.hpp"
#include "gui_qt_translation.hpp"
#include "gui_update_queue.hpp"
#include "i18n/i18n.hpp"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace cobridge {

class CobolToJavaApp : public QMainWindow {
  Q_OBJECT

 public:
  explicit CobolToJavaApp(QWidget* parent = nullptr);
  // Stops a running worker after its current file and waits for it.
  ~CobolToJavaApp() override;

  // Replaces the message boxes and the folder chooser.
  void set_prompts(std::unique_ptr<Prompts> prompts);

  void _apply_language();
  void _on_language_change();
  void _browse_input();
  void _browse_output();
  void _start_conversion();
  void _cancel_conversion();
  void _run_conversion(const RunSettings& settings);
  void _finish();
  void _clear_log();
  void _log(const QString& message, LogTag tag = LogTag::INFO);

  // The dialect code of a label of the dialect box; "auto" for an unknown label.
  std::string dialect_code(const QString& label) const;

  I18n i18n;
  std::atomic<bool> is_running{false};
  std::atomic<bool> cancel_flag{false};
  // Called by the worker before each file (see FileHook); set before a run starts.
  FileHook before_file;

  QLabel* heading_label = nullptr;
  QLabel* language_label = nullptr;
  ElidedComboBox* language_box = nullptr;

  QGroupBox* folders_frame = nullptr;
  QLabel* input_folder_label = nullptr;
  QLabel* output_folder_label = nullptr;
  QLineEdit* input_edit = nullptr;
  QLineEdit* output_edit = nullptr;
  QPushButton* browse_input_button = nullptr;
  QPushButton* browse_output_button = nullptr;

  QGroupBox* options_frame = nullptr;
  QLabel* package_name_label = nullptr;
  QLabel* encoding_label = nullptr;
  QLabel* extensions_label = nullptr;
  QLabel* vendor_label = nullptr;
  QLineEdit* package_edit = nullptr;
  QComboBox* encoding_box = nullptr;
  QLineEdit* extensions_edit = nullptr;
  ElidedComboBox* vendor_box = nullptr;

  QCheckBox* cb_getters = nullptr;
  QCheckBox* cb_bigdecimal = nullptr;
  QCheckBox* cb_javadoc = nullptr;
  QCheckBox* cb_classes = nullptr;
  QCheckBox* cb_enums = nullptr;
  QCheckBox* cb_services = nullptr;
  QCheckBox* cb_tostring = nullptr;
  QCheckBox* cb_filehandlers = nullptr;

  QPushButton* convert_button = nullptr;
  QPushButton* cancel_button = nullptr;
  QPushButton* clear_log_button = nullptr;
  ProgressBar* progress_bar = nullptr;
  MiddleElidedLabel* status_label = nullptr;

  QGroupBox* log_frame = nullptr;
  QTextEdit* log_text = nullptr;

  // Native language name to code, and translated dialect label to code (rebuilt
  // with every language).
  std::map<QString, std::string> language_map;
  std::map<QString, std::string> vendor_map;

 protected:
  // Closing during a run hides the window at once, then stops the worker after
  // its current file, so that no file is left half written, and waits for it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void _build_heading(QVBoxLayout& outer);
  void _build_folders(QVBoxLayout& outer);
  void _build_options(QVBoxLayout& outer);
  void _build_buttons(QVBoxLayout& outer);
  void _build_log(QVBoxLayout& outer);
  RunSettings _collect_settings(std::string input, std::string output) const;
  void _stop_worker();

  std::unique_ptr<Prompts> prompts_;
  QtTranslation qt_translation_;  // Qt's own texts in the window's language
  UpdateQueue updates_;           // the worker's reports, on their way to the UI thread
  std::thread worker_;
};

}  // namespace cobridge
