#include "gui_app.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "driver/run_defaults.hpp"
#include "gui_elided_combo_box.hpp"
#include "gui_progress_bar.hpp"
#include "gui_style.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr std::string_view ENCODINGS[] = {
    DEFAULT_ENCODING, "shift_jis", "euc-jp", "cp932", "iso-8859-1", "cp1252", "ascii",
};

// The catalogue key of a dialect setting's label in the dialect box.
std::string dialect_label_key(std::string_view code) { return "vendor_" + std::string(code); }

struct OptionBox {
  QCheckBox* CobolToJavaApp::*box;
  bool TransformOptions::*field;
  std::string_view label_key;
};

// The eight check boxes, top to bottom.
const OptionBox OPTION_BOXES[] = {
    {&CobolToJavaApp::cb_getters, &TransformOptions::generate_getters_setters, "opt_getters_setters"},
    {&CobolToJavaApp::cb_bigdecimal, &TransformOptions::use_big_decimal, "opt_big_decimal"},
    {&CobolToJavaApp::cb_javadoc, &TransformOptions::generate_javadoc, "opt_javadoc"},
    {&CobolToJavaApp::cb_classes, &TransformOptions::extract_data_classes, "opt_extract_classes"},
    {&CobolToJavaApp::cb_enums, &TransformOptions::extract_enums, "opt_extract_enums"},
    {&CobolToJavaApp::cb_services, &TransformOptions::group_related_paragraphs, "opt_extract_services"},
    {&CobolToJavaApp::cb_tostring, &TransformOptions::generate_toString, "opt_toString"},
    {&CobolToJavaApp::cb_filehandlers, &TransformOptions::extract_file_handlers, "opt_file_handlers"},
};

struct ButtonWidth {
  QPushButton* CobolToJavaApp::*button;
  int chars;  // the least width, in characters
};

// Every push button, refitted to its label whenever the language changes.
const ButtonWidth BUTTON_WIDTHS[] = {
    {&CobolToJavaApp::browse_input_button, 0}, {&CobolToJavaApp::browse_output_button, 0},
    {&CobolToJavaApp::convert_button, 20},     {&CobolToJavaApp::cancel_button, 12},
    {&CobolToJavaApp::clear_log_button, 12},
};

// Languages written right to left; the window mirrors its layout for them.
constexpr std::string_view RIGHT_TO_LEFT[] = {"ar", "he", "fa", "ur"};

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string utf8(const QString& text) { return text.toStdString(); }

// A group frame whose title has its own font while its contents keep the body
// font; returns the contents' layout.
template <typename Layout>
Layout* frame_layout(QGroupBox& frame, int margin, const QFont& body) {
  frame.setFont(ui_font(UiStyle::FRAME_TITLE));
  auto* outer = new QVBoxLayout(&frame);
  outer->setContentsMargins(margin, margin, margin, margin);
  auto* contents = new QWidget(&frame);
  // Marked as set in full, or the contents would inherit the title's weight.
  QFont explicit_body = body;
  explicit_body.setResolveMask(QFont::AllPropertiesResolved);
  contents->setFont(explicit_body);
  outer->addWidget(contents);
  auto* layout = new Layout(contents);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

// Text fields and drop-downs sized in characters, as in the layout's description.
void fix_chars(QComboBox& box, int n) {
  box.setMinimumContentsLength(n);
  box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

// The option fields are `OPTION_FIELD_CHARS` characters wide where the window has
// room for them, and give way down to `OPTION_FIELD_LEAST_CHARS` where a language's
// labels and check boxes need the room, at the window's smallest size.
constexpr int OPTION_FIELD_CHARS = 30;
constexpr int OPTION_FIELD_LEAST_CHARS = 16;

// Called once the field sits in the window, with the window's font and style.
void fit_option_field(QWidget& field, int widest) {
  const int frame = widest - char_width(field, OPTION_FIELD_CHARS);  // borders, margins, a drop-down's arrow
  field.setMinimumWidth(char_width(field, OPTION_FIELD_LEAST_CHARS) + frame);
  field.setMaximumWidth(widest);
  field.setSizePolicy(QSizePolicy::Expanding, field.sizePolicy().verticalPolicy());
}
void fit_option_field(QLineEdit& field) {
  field.ensurePolished();
  fit_option_field(field, char_width(field, OPTION_FIELD_CHARS) + 12);
}
void fit_option_field(QComboBox& box) {
  box.ensurePolished();
  fix_chars(box, OPTION_FIELD_CHARS);
  fit_option_field(box, box.minimumSizeHint().width());
}

// Hands every report of the worker to the UI thread, in order.
class PostingReporter final : public RunReporter {
 public:
  PostingReporter(CobolToJavaApp& window, UpdateQueue& updates) : window_(&window), updates_(updates) {}

  void log(std::string message, LogTag tag) override {
    updates_.post([w = window_, m = qtext(message), tag] { w->_log(m, tag); });
  }
  void progress(double percent) override {
    updates_.post([w = window_, percent] { w->progress_bar->setValue(qRound(percent)); });
  }
  void status(std::string text) override {
    updates_.post([w = window_, s = qtext(text)] { w->status_label->setText(s); });
  }

 private:
  CobolToJavaApp* window_;
  UpdateQueue& updates_;
};

}  // namespace

CobolToJavaApp::CobolToJavaApp(QWidget* parent)
    : QMainWindow(parent), i18n("en"), prompts_(platform_prompts()), updates_(*this) {
  resize(850, 750);
  setMinimumSize(720, 620);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(12, 12, 12, 12);
  outer->setSpacing(0);
  _build_heading(*outer);
  outer->addSpacing(10);
  _build_folders(*outer);
  outer->addSpacing(8);
  _build_options(*outer);
  outer->addSpacing(8);
  _build_buttons(*outer);
  _build_log(*outer);
  _apply_language();
}

CobolToJavaApp::~CobolToJavaApp() { _stop_worker(); }

void CobolToJavaApp::_build_heading(QVBoxLayout& outer) {
  auto* row = new QHBoxLayout;
  heading_label = new QLabel;
  heading_label->setFont(ui_font(UiStyle::TITLE));
  QPalette palette = heading_label->palette();
  palette.setColor(QPalette::WindowText, QColor(qtext(TITLE_COLOUR)));
  heading_label->setPalette(palette);
  language_label = new QLabel;
  language_box = new ElidedComboBox;
  for (const Language& language : LANGUAGES) {
    language_box->addItem(qtext(language.native_name));
    language_map.emplace(qtext(language.native_name), std::string(language.code));
  }
  fix_chars(*language_box, 12);
  language_box->setCurrentIndex(0);
  connect(language_box, &QComboBox::currentIndexChanged, this, [this] { _on_language_change(); });
  // The window's rows are stacked without spacing; the label keeps its distance
  // from the box.
  row->setSpacing(6);
  row->addWidget(heading_label);
  row->addStretch(1);
  row->addWidget(language_label);
  row->addWidget(language_box);
  outer.addLayout(row);
}

void CobolToJavaApp::_build_folders(QVBoxLayout& outer) {
  folders_frame = new QGroupBox;
  auto* grid = frame_layout<QGridLayout>(*folders_frame, 10, font());
  grid->setHorizontalSpacing(8);
  auto add_row = [&](int row, QLabel*& label, QLineEdit*& field, QPushButton*& button,
                     void (CobolToJavaApp::*browse)()) {
    label = new QLabel;
    label->setFont(ui_font(UiStyle::HEADER));
    field = new QLineEdit;
    // Sixty characters at the opening size; the column takes every extra pixel.
    field->setMinimumWidth(char_width(*field, 30));
    button = new QPushButton;
    connect(button, &QPushButton::clicked, this, [this, browse] { (this->*browse)(); });
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(button, row, 2);
  };
  add_row(0, input_folder_label, input_edit, browse_input_button, &CobolToJavaApp::_browse_input);
  add_row(1, output_folder_label, output_edit, browse_output_button, &CobolToJavaApp::_browse_output);
  grid->setColumnStretch(1, 1);
  outer.addWidget(folders_frame);
}

void CobolToJavaApp::_build_options(QVBoxLayout& outer) {
  options_frame = new QGroupBox;
  // One grid: labels as wide as their texts, fields, then the check boxes beside
  // the fields' rows. The fields' column takes the room first, up to the fields'
  // widest widths, and the check boxes' column takes what they leave, so that the
  // check boxes keep beside the fields at every width.
  auto* grid = frame_layout<QGridLayout>(*options_frame, 10, font());
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  package_name_label = new QLabel;
  package_edit = new QLineEdit(qtext(DEFAULT_PACKAGE));
  encoding_label = new QLabel;
  encoding_box = new QComboBox;
  for (std::string_view encoding : ENCODINGS) encoding_box->addItem(qtext(encoding));
  fix_chars(*encoding_box, 15);
  extensions_label = new QLabel;
  extensions_edit = new QLineEdit(qtext(DEFAULT_EXTENSIONS));
  vendor_label = new QLabel;
  vendor_box = new ElidedComboBox;
  const std::pair<QLabel*, QWidget*> rows[] = {
      {package_name_label, package_edit},
      {encoding_label, encoding_box},
      {extensions_label, extensions_edit},
      {vendor_label, vendor_box},
  };
  for (int row = 0; row < 4; ++row) {
    rows[row].first->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    grid->addWidget(rows[row].first, row, 0);
    grid->addWidget(rows[row].second, row, 1);
  }
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(1, 1);

  auto* boxes = new QVBoxLayout;
  boxes->setSpacing(2);
  for (const OptionBox& option : OPTION_BOXES) {
    auto* box = new QCheckBox;
    box->setChecked(true);
    this->*option.box = box;
    boxes->addWidget(box, 0, Qt::AlignLeading);
  }
  boxes->addStretch(1);
  auto* beside = new QHBoxLayout;  // 20 pixels from the fields, mirrored with the layout
  beside->setSpacing(0);
  beside->addSpacing(20 - grid->horizontalSpacing());
  beside->addLayout(boxes);
  beside->addStretch(1);
  grid->addLayout(beside, 0, 2, 5, 1);
  outer.addWidget(options_frame);

  fit_option_field(*package_edit);
  fit_option_field(*extensions_edit);
  fit_option_field(*vendor_box);
  encoding_box->ensurePolished();
  encoding_box->setMaximumWidth(encoding_box->minimumSizeHint().width());
}

void CobolToJavaApp::_build_buttons(QVBoxLayout& outer) {
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  convert_button = new QPushButton;
  convert_button->setFont(ui_font(UiStyle::RUN));
  cancel_button = new QPushButton;
  cancel_button->setEnabled(false);
  clear_log_button = new QPushButton;
  connect(convert_button, &QPushButton::clicked, this, [this] { _start_conversion(); });
  connect(cancel_button, &QPushButton::clicked, this, [this] { _cancel_conversion(); });
  connect(clear_log_button, &QPushButton::clicked, this, [this] { _clear_log(); });
  buttons->addWidget(convert_button);
  buttons->addWidget(cancel_button);
  buttons->addStretch(1);
  buttons->addWidget(clear_log_button);
  outer.addLayout(buttons);
  outer.addSpacing(8);

  auto* progress_row = new QHBoxLayout;
  progress_bar = new ProgressBar;
  progress_bar->setRange(0, 100);
  progress_bar->setValue(0);
  progress_bar->setTextVisible(false);
  status_label = new MiddleElidedLabel;
  // The bar and the status share the row, so that a file's name with its
  // sub-folder shows whole; the status is never narrower than 30 characters.
  // Neither width follows the texts, or the bar would jump from file to file.
  status_label->setMinimumWidth(char_width(*status_label, 30));
  for (QWidget* half : {static_cast<QWidget*>(progress_bar), static_cast<QWidget*>(status_label)}) {
    half->setSizePolicy(QSizePolicy::Ignored, half->sizePolicy().verticalPolicy());
  }
  progress_row->setSpacing(8);
  progress_row->addWidget(progress_bar, 1);
  progress_row->addWidget(status_label, 1);
  outer.addLayout(progress_row);
  outer.addSpacing(4);
}

void CobolToJavaApp::_build_log(QVBoxLayout& outer) {
  log_frame = new QGroupBox;
  auto* layout = frame_layout<QVBoxLayout>(*log_frame, 5, font());
  // A rich text area, as the plain one ignores a fixed line height.
  log_text = new QTextEdit;
  log_text->setReadOnly(true);
  log_text->setAcceptRichText(false);
  log_text->setUndoRedoEnabled(false);
  log_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  log_text->setLineWrapMode(QTextEdit::WidgetWidth);
  log_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  style_log_area(*log_text);
  layout->addWidget(log_text);
  outer.addWidget(log_frame, 1);
}

void CobolToJavaApp::set_prompts(std::unique_ptr<Prompts> prompts) { prompts_ = std::move(prompts); }

std::string CobolToJavaApp::dialect_code(const QString& label) const {
  auto found = vendor_map.find(label);
  return found == vendor_map.end() ? std::string(AUTO_DIALECT) : found->second;
}

void CobolToJavaApp::_apply_language() {
  auto t = [this](std::string_view key) { return qtext(i18n.t(key)); };
  setWindowTitle(t("app_title"));
  heading_label->setText(t("app_heading"));
  language_label->setText(t("language_label"));

  folders_frame->setTitle(t("folders_frame"));
  input_folder_label->setText(t("input_folder_label"));
  output_folder_label->setText(t("output_folder_label"));
  browse_input_button->setText(t("browse_button"));
  browse_output_button->setText(t("browse_button"));

  options_frame->setTitle(t("options_frame"));
  package_name_label->setText(t("package_name_label"));
  encoding_label->setText(t("encoding_label"));
  extensions_label->setText(t("extensions_label"));
  vendor_label->setText(t("vendor_label"));

  {
    const int position = std::max(vendor_box->currentIndex(), 0);
    const QSignalBlocker quiet(vendor_box);
    vendor_box->clear();
    vendor_map.clear();
    for (std::string_view code : DIALECT_SETTINGS) {
      QString label = t(dialect_label_key(code));
      vendor_box->addItem(label);
      vendor_map.emplace(label, std::string(code));
    }
    vendor_box->setCurrentIndex(position);
  }

  for (const OptionBox& option : OPTION_BOXES) (this->*option.box)->setText(t(option.label_key));

  convert_button->setText(t("convert_button"));
  cancel_button->setText(t("cancel_button"));
  clear_log_button->setText(t("clear_log_button"));
  for (const ButtonWidth& width : BUTTON_WIDTHS) fit_button(*(this->*width.button), width.chars);
  if (!is_running) {
    // Ready for a run: no bar left over from the last one.
    status_label->setText(t("status_ready"));
    progress_bar->setValue(0);
  }
  log_frame->setTitle(t("log_frame"));

  const std::string code = i18n.lang();
  const bool rtl = std::find(std::begin(RIGHT_TO_LEFT), std::end(RIGHT_TO_LEFT), code) != std::end(RIGHT_TO_LEFT);
  setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

void CobolToJavaApp::_on_language_change() {
  auto found = language_map.find(language_box->currentText());
  i18n.set_lang(found == language_map.end() ? std::string_view("en") : std::string_view(found->second));
  qt_translation_.switch_to(i18n.lang());
  _apply_language();
}

void CobolToJavaApp::_browse_input() {
  if (auto folder = prompts_->choose_folder(this, qtext(i18n.t("browse_input_title")), input_edit->text())) {
    input_edit->setText(*folder);
  }
}

void CobolToJavaApp::_browse_output() {
  if (auto folder = prompts_->choose_folder(this, qtext(i18n.t("browse_output_title")), output_edit->text())) {
    output_edit->setText(*folder);
  }
}

RunSettings CobolToJavaApp::_collect_settings(std::string input, std::string output) const {
  RunSettings settings;
  settings.input = std::move(input);
  settings.output = std::move(output);
  settings.package = utf8(package_edit->text());
  settings.encoding = utf8(encoding_box->currentText());
  settings.extensions = utf8(extensions_edit->text());
  settings.dialect = dialect_code(vendor_box->currentText());
  for (const OptionBox& option : OPTION_BOXES) settings.switches.*option.field = (this->*option.box)->isChecked();
  return settings;
}

void CobolToJavaApp::_start_conversion() {
  if (is_running) return;
  std::string input(text::trim(utf8(input_edit->text())));
  std::string output(text::trim(utf8(output_edit->text())));
  auto t = [this](std::string_view key, const NamedArgs& args = {}) { return qtext(i18n.t(key, args)); };
  if (input.empty()) {
    prompts_->warning(this, t("warn_title"), t("warn_no_input"));
    return;
  }
  if (output.empty()) {
    prompts_->warning(this, t("warn_title"), t("warn_no_output"));
    return;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(utf8_path(input), ec)) {
    prompts_->error(this, t("error_title"), t("error_no_input_dir", {{"path", input}}));
    return;
  }

  RunSettings settings = _collect_settings(std::move(input), std::move(output));
  // The previous worker has posted its finish and is ending.
  if (worker_.joinable()) worker_.join();
  is_running = true;
  cancel_flag = false;
  convert_button->setEnabled(false);
  cancel_button->setEnabled(true);
  progress_bar->setValue(0);
  worker_ = std::thread([this, settings = std::move(settings)] {
    _run_conversion(settings);
    updates_.post([this] { _finish(); });
  });
}

void CobolToJavaApp::_cancel_conversion() {
  // One request per run: the button stays off until the next run starts.
  cancel_button->setEnabled(false);
  cancel_flag = true;
  // What the worker reported before it could see the request goes above it; at
  // most the rest of the file in hand follows it.
  updates_.run_pending();
  if (!is_running) return;  // the run had ended before the request
  _log(qtext(i18n.t("log_cancel_request")), LogTag::WARNING);
}

void CobolToJavaApp::_run_conversion(const RunSettings& settings) {
  PostingReporter reporter(*this, updates_);
  run_conversion(settings, i18n, cancel_flag, reporter, before_file);
}

void CobolToJavaApp::_finish() {
  is_running = false;
  convert_button->setEnabled(true);
  cancel_button->setEnabled(false);
  status_label->setText(qtext(i18n.t("status_complete")));
  progress_bar->setValue(100);
}

void CobolToJavaApp::_clear_log() { log_text->clear(); }

void CobolToJavaApp::_log(const QString& message, LogTag tag) {
  const QString line = QLatin1Char('[') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                       QStringLiteral("] ") + message + QLatin1Char('\n');
  QTextCursor cursor(log_text->document());
  cursor.movePosition(QTextCursor::End);
  // The lines the text begins take this paragraph's format.
  cursor.setBlockFormat(log_block_format());
  cursor.insertText(line, log_format(tag));
  QScrollBar* bar = log_text->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void CobolToJavaApp::_stop_worker() {
  if (!worker_.joinable()) return;
  cancel_flag = true;
  worker_.join();
}

void CobolToJavaApp::closeEvent(QCloseEvent* event) {
  // The window goes at once; the file in hand is finished out of sight, as the
  // window could not repaint meanwhile.
  hide();
  _stop_worker();
  QMainWindow::closeEvent(event);
}

}  // namespace cobridge
