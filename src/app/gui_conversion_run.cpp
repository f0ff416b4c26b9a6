/*
 * Runs a whole batch for the window and reports it as log lines, progress and status.
 * run_conversion wraps run_batch, which discovers the sources and converts them one by one,
 * stopping between files when the cancel flag is set. During each conversion a FileLog turns the
 * pipeline's events into catalogue texts, which reach the reporter through the LogLines shared by
 * the run. The pipeline, output folders and class registry also last for the whole run.
 */
#include "gui_conversion_run.hpp"

#include <exception>
#include <string_view>
#include <vector>

#include "driver/conversion_pipeline.hpp"
#include "driver/file_conversion.hpp"
#include "driver/run_defaults.hpp"
#include "driver/source_discovery.hpp"
#include "java_generator/class_file_output.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// Reports one catalogue text; the language is read once per line.
class LogLines {
 public:
  // Keeps references only, so both objects must outlive it. Since the catalogue is consulted on
  // each call, a language switched during the run shows from the next text on.
  LogLines(const I18n& i18n, RunReporter& reporter) : i18n_(i18n), reporter_(reporter) {}

  void key(std::string_view key, LogTag tag, const NamedArgs& args = {}) { reporter_.log(i18n_.t(key, args), tag); }
  void count(std::string_view key, std::size_t n) { key_with(key, "count", n); }
  void text(std::string message, LogTag tag) { reporter_.log(std::move(message), tag); }
  std::string t(std::string_view key, const NamedArgs& args = {}) const { return i18n_.t(key, args); }

 private:
  void key_with(std::string_view key, const char* name, std::size_t n) {
    reporter_.log(i18n_.t(key, {{name, n}}), LogTag::INFO);
  }

  const I18n& i18n_;
  RunReporter& reporter_;
};

// The trace ends in a line feed of its own; the log adds one per line.
std::string trace_text(const std::exception_ptr& failure, const std::filesystem::path& where, std::string_view step) {
  // All trailing line feeds are removed, not just one, and an empty trace is left alone. The
  // indent goes before the first line only.
  std::string trace = failure_trace(failure, where, step);
  while (!trace.empty() && trace.back() == '\n') trace.pop_back();
  return "  " + trace;
}

// Logs each step of a file in the window's words, as it happens.
class FileLog final : public ConversionObserver {
 public:
  // Both references must stay valid while the file is converted; run_batch creates one FileLog per
  // file, inside the loop.
  FileLog(LogLines& lines, const SourceFile& file) : lines_(lines), file_(file) {}

  void started(const SourceFile&) override { lines_.key("log_parsing", LogTag::INFO); }
  void dialect_detected(VendorType vendor) override {
    lines_.key("log_vendor_detected", LogTag::INFO, {{"vendor", vendor_label(vendor)}});
  }
  void dialect_chosen(std::string_view code) override {
    lines_.key("log_vendor_set", LogTag::INFO, {{"vendor", std::string(code)}});
  }
  void program_facts(const CobolProgram& program) override {
    lines_.key("log_program_id", LogTag::INFO, {{"id", program.program_id.empty() ? "(unknown)" : program.program_id}});
    lines_.count("log_ws_items", program.working_storage.size());
    lines_.count("log_paragraphs", program.paragraphs.size());
    lines_.count("log_sections", program.sections.size());
    lines_.count("log_files", program.files.size());
    // The program records only whether such statements occur, so the word "detected" fills the
    // place of a number.
    if (program.has_exec_sql) lines_.key("log_exec_sql", LogTag::INFO, {{"count", "detected"}});
    if (program.has_exec_cics) lines_.key("log_exec_cics", LogTag::INFO, {{"count", "detected"}});
    if (program.has_exec_dli) lines_.key("log_exec_dli", LogTag::INFO);
    if (program.has_class_id) lines_.key("log_oo_cobol", LogTag::INFO);
    if (!program.screen_section.empty()) lines_.count("log_screen_section", program.screen_section.size());
  }
  void transforming() override { lines_.key("log_transforming", LogTag::INFO); }
  void transformed(const JavaProject& project) override {
    // The main class may be absent; its name, field and method lines are then left out, while the
    // class counts below are logged even when zero.
    if (project.main_class) {
      lines_.key("log_main_class", LogTag::INFO, {{"name", project.main_class->name}});
      lines_.count("log_fields", project.main_class->fields.size());
      lines_.count("log_methods", project.main_class->methods.size());
    }
    lines_.count("log_data_classes", project.data_classes.size());
    lines_.count("log_enum_classes", project.enum_classes.size());
    lines_.count("log_service_classes", project.service_classes.size());
    lines_.count("log_file_handlers", project.file_handler_classes.size());
  }
  void procedure_not_converted() override {
    lines_.text(std::string(PROCEDURE_NOT_CONVERTED_WARNING), LogTag::WARNING);
  }
  void generating() override { lines_.key("log_generating", LogTag::INFO); }
  void class_renamed(const ClassRename& rename) override {
    std::string warning = class_rename_warning(rename);
    // Removes exactly one character, so it relies on the warning being non-empty and ending in a
    // single line feed.
    warning.pop_back();  // the log ends each line itself
    lines_.text(std::move(warning), LogTag::WARNING);
  }
  void succeeded(std::size_t classes) override { lines_.key("log_generated", LogTag::SUCCESS, {{"count", classes}}); }
  void failed(const std::exception_ptr& failure, std::string_view step) override {
    lines_.text("  ERROR: " + failure_message(failure), LogTag::ERROR);
    lines_.text(trace_text(failure, file_.path, step), LogTag::ERROR);
  }

 private:
  LogLines& lines_;
  const SourceFile& file_;
};

void run_batch(const RunSettings& settings, const std::atomic<bool>& cancel_flag, LogLines& lines,
               RunReporter& reporter, const FileHook& before_file) {
  lines.text(RULE_LINE, LogTag::HEADER);
  lines.key("log_starting", LogTag::HEADER);
  lines.text(RULE_LINE, LogTag::HEADER);
  lines.key("log_input", LogTag::INFO, {{"path", settings.input}});
  lines.key("log_output", LogTag::INFO, {{"path", settings.output}});

  const std::vector<std::string> extensions = split_extensions(settings.extensions);
  const std::vector<SourceFile> files = discover_sources(utf8_path(settings.input), extensions);
  // With no sources the run ends here, before the pipeline is built and without the closing
  // summary.
  if (files.empty()) {
    lines.key("log_no_files", LogTag::WARNING, {{"ext", format_extension_list(extensions)}});
    return;
  }
  lines.key("log_found_files", LogTag::INFO, {{"count", files.size()}});

  // Unlike the command line, a failed dialect detection fails its file.
  ConversionPipeline pipeline(
      {settings.encoding, run_options(settings), utf8_path(settings.output), {}, DetectionFailure::FAIL_FILE});
  // Temporaries left by an interrupted earlier run are not output: each folder
  // this run writes into is cleared of them once the run's writes are done.
  StaleTemporarySweep stale_temporaries;
  // Shared by every file of the run, as is the registry below, so each conversion works with what
  // earlier ones left there.
  OutputFolders output_folders(utf8_path(settings.output));
  // No program replaces a class file that an earlier one of the run wrote.
  ClassRegistry registry;
  std::size_t success_count = 0;
  std::size_t error_count = 0;
  const std::size_t n = files.size();
  for (std::size_t i = 1; i <= n; ++i) {
    // Checked only between files, so the file in hand is always completed. Leaving by break rather
    // than return keeps the sweep and the summary for a cancelled run.
    if (cancel_flag.load()) {
      lines.key("log_cancelled", LogTag::WARNING);
      break;
    }
    const SourceFile& file = files[i - 1];
    const std::string name = display_name(file);
    // Sent before the file is converted: with four files the bar shows 25, 50, 75 and 100,
    // reaching 100 while the last one is still in work.
    reporter.progress(static_cast<double>(i) / static_cast<double>(n) * 100.0);
    reporter.status(lines.t("status_processing", {{"file", name}}));
    lines.text("\n" + lines.t("log_processing", {{"file", name}}), LogTag::HEADER);
    // The hook gets the number counted from 1. It runs after the cancel check, so a cancel
    // requested inside it takes effect at the next file.
    if (before_file) before_file(i);
    FileLog log(lines, file);
    // Made anew for each file, but over the run's registry, which carries the names from one file
    // to the next.
    ClassNaming naming(registry);
    const FileResult result = convert_file(pipeline, file, log, {&output_folders, {}, &naming, &registry});
    // Noted whether or not the file converted, because a failed file may already have written some
    // classes.
    stale_temporaries.note_written(result.written);
    // The conditional selects the counter itself, which is then incremented. Files skipped by a
    // cancel are in neither count.
    ++(result.converted() ? success_count : error_count);
  }

  stale_temporaries.sweep(&output_folders);

  lines.text("\n" + RULE_LINE, LogTag::HEADER);
  lines.key("log_migration_complete", LogTag::HEADER);
  lines.text(RULE_LINE, LogTag::HEADER);
  lines.key("log_success", LogTag::SUCCESS, {{"count", success_count}});
  if (error_count > 0) lines.key("log_errors", LogTag::ERROR, {{"count", error_count}});
  lines.key("log_output", LogTag::INFO, {{"path", settings.output}});
}

}  // namespace

// Going through u8string marks the bytes as UTF-8. A path built from a plain string would be read
// in the system's code page on Windows, which breaks names outside it.
std::filesystem::path utf8_path(std::string_view value) {
  return std::filesystem::path(std::u8string(value.begin(), value.end()));
}

// Starts from the check boxes' switches, then sets the package and the dialect from their own
// settings. A package of blanks only, such as "  ", trims to nothing and becomes DEFAULT_PACKAGE.
TransformOptions run_options(const RunSettings& settings) {
  TransformOptions options = settings.switches;
  std::string_view package = text::trim(settings.package);
  options.package_name = std::string(package.empty() ? DEFAULT_PACKAGE : package);
  options.vendor_type = settings.dialect;
  return options;
}

// Lets no exception out, because the window calls it on a std::thread, where an escaping exception
// would end the process. Failures that FileLog reports are counted and the loop goes on; one that
// leaves run_batch, for example from discovering the sources, ends the batch and is logged here as
// fatal.
void run_conversion(const RunSettings& settings, const I18n& i18n, const std::atomic<bool>& cancel_flag,
                    RunReporter& reporter, const FileHook& before_file) {
  LogLines lines(i18n, reporter);
  try {
    run_batch(settings, cancel_flag, lines, reporter, before_file);
  } catch (...) {
    std::exception_ptr failure = std::current_exception();
    // Building or logging the message can itself throw, so the report has a guard of its own.
    try {
      lines.text("Fatal error: " + failure_message(failure), LogTag::ERROR);
      lines.text(trace_text(failure, utf8_path(settings.input), "conversion"), LogTag::ERROR);
    } catch (...) {
      // Nothing is left to report with; the window still finishes the run.
    }
  }
}

}  // namespace cobridge
