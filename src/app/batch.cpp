#include "batch.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>

#include "console_file.hpp"
#include "driver/conversion_pipeline.hpp"
#include "driver/file_conversion.hpp"
#include "driver/run_defaults.hpp"
#include "html_report.hpp"
#include "java_generator/class_file_output.hpp"
#include "migration_report.hpp"
#include "runnable_support.hpp"
#include "support/ordered_pool.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// Files ready or in hand per worker ahead of the console: enough to keep every
// worker busy while one large program is converted, few enough to bound memory (a
// ready file holds its console lines and class names; its texts are written out).
constexpr std::size_t WINDOW_PER_WORKER = 8;

bool lies_within(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

// Every way out of a batch after its banner goes through here, so that the
// reports (when asked for) are written whatever the outcome. Also the batch's clock.
class BatchEnd {
 public:
  BatchEnd(const CliOptions& options, std::optional<MigrationReport>& report, std::optional<HtmlReport>& html,
           std::ostream& err)
      : options_(options), report_(report), html_(html), err_(err), start_(steady_clock::now()) {}

  int operator()(int status, std::string_view error = {}) {
    const steady_clock::duration duration = steady_clock::now() - start_;
    int end_status = status;
    if (report_) {
      try {
        write_report(options_.report, report_->finish(status, duration, error));
      } catch (...) {
        err_ << PROGRAM_NAME << ": cannot write the report " << options_.report << ": "
             << failure_message(std::current_exception()) << "\n";
        if (status == 0) end_status = 1;
      }
    }
    if (html_) {
      try {
        html_->finish(status, duration, error);
      } catch (...) {
        err_ << PROGRAM_NAME << ": cannot write the HTML report " << options_.html_report << ": "
             << failure_message(std::current_exception()) << "\n";
        if (status == 0) end_status = 1;
      }
    }
    return end_status;
  }

  std::chrono::seconds elapsed() const {
    return std::chrono::duration_cast<std::chrono::seconds>(steady_clock::now() - start_);
  }

 private:
  const CliOptions& options_;
  std::optional<MigrationReport>& report_;
  std::optional<HtmlReport>& html_;
  std::ostream& err_;
  steady_clock::time_point start_;
};

// Puts the file's staged classes in place and claims them. A failure to put one
// in place fails the file (when nothing else did) and keeps what was put before.
void commit_staged(ConsoleFile& converted, ClassRegistry& registry, const std::string& program) {
  FileResult& result = converted.result;
  try {
    converted.staged.commit();
  } catch (...) {
    result.written.resize(std::min(result.written.size(), converted.staged.committed()));
    if (result.converted()) {
      result.failure = std::current_exception();
      result.failed_step = "generate";
    }
  }
  std::vector<ClassFile> files = converted.staged.files();
  files.resize(std::min(files.size(), result.written.size()));
  registry.claim(files, program);
  registry.adopt(converted.naming_decisions);
}

}  // namespace

std::size_t batch_workers(int jobs, const std::vector<SourceFile>& files, const fs::path& input,
                          const fs::path& output) {
  std::size_t workers = jobs > 0 ? static_cast<std::size_t>(jobs) : std::thread::hardware_concurrency();
  workers = std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(files.size(), 1));
  if (workers == 1) return 1;
  std::error_code ec;
  const fs::path real_input = fs::weakly_canonical(input, ec);
  if (ec) return 1;
  const fs::path real_output = fs::weakly_canonical(output, ec);
  if (ec || output.empty()) return 1;
  // The walk does not follow links to folders, so a file's real folder is the
  // real input folder joined with its relative folder; a file that is itself a
  // link is read where the link leads.
  for (const SourceFile& file : files) {
    fs::path real = (real_input / file.relative_folder / file.path.filename()).lexically_normal();
    if (fs::is_symlink(file.path, ec)) {
      real = fs::weakly_canonical(file.path, ec);
      if (ec) return 1;
    }
    if (lies_within(real, real_output)) return 1;
  }
  return workers;
}

int run_cli(const CliOptions& options, std::ostream& out, std::ostream& err, ProgressLine* progress) {
  const auto started = std::chrono::system_clock::now();
  out << RULE_LINE << "\nCOBOL to Java Migration - Starting (CLI Mode)\n" << RULE_LINE << "\n";
  const std::string input(text::trim(options.input));
  const std::string output(text::trim(options.output));
  std::optional<MigrationReport> report;
  if (!options.report.empty()) report.emplace(options, input, output, started);
  std::optional<HtmlReport> html;
  if (!options.html_report.empty()) html.emplace(options.html_report, started);
  BatchEnd end(options, report, html, err);
  const Gather gather = html ? Gather::FACTS_AND_TEXTS : report ? Gather::FACTS : Gather::NOTHING;

  std::error_code ec;
  if (!fs::is_directory(input, ec)) {
    out << "[ERROR] Input directory does not exist: " << input << "\n";
    return end(1, "Input directory does not exist: " + input);
  }
  out << "Input:  " << input << "\n"
      << "Output: " << output << "\n"
      << "Vendor: " << options.vendor << "\n"
      << "Package: " << options.package << "\n";

  const std::vector<std::string> extensions = split_extensions(options.ext);
  const std::vector<SourceFile> files = discover_sources(input, extensions);
  if (files.empty()) {
    out << "[WARNING] No COBOL files found with extensions: " << format_extension_list(extensions) << "\n";
    return end(0);
  }
  out << "Found " << files.size() << " COBOL file(s).\n";

  const std::size_t workers = batch_workers(options.jobs, files, input, output);
  if (report) report->set_workers(workers);
  if (files.size() <= PROGRESS_MIN_FILES) progress = nullptr;
  auto show_progress = [&](std::size_t done) {
    if (!progress) return;
    out.flush();  // the console lines first, should they share the terminal
    progress->show(done, files.size(), end.elapsed(), done < files.size() ? display_name(files[done]) : "");
  };
  show_progress(0);

  // Temporaries left by an interrupted earlier run are not output: each folder
  // this run writes into is cleared of them once the run's writes are done.
  StaleTemporarySweep stale_temporaries;
  OutputFolders output_folders(output);
  // Class names are settled file by file in discovery order, as the files come
  // to the console.
  ClassRegistry registry;
  std::optional<ConversionPipeline> settling_pipeline;
  // A failed detection only warns: the file goes on as standard COBOL.
  const PipelineSettings settings{options.encoding,          transform_options(options), output,
                                  copybook_folders(options), DetectionFailure::WARN,     source_format(options),
                                  options.runnable};
  std::size_t success_count = 0;
  std::size_t error_count = 0;
  std::vector<RunnableProgram> runnable_programs;
  run_ordered(
      files.size(), workers, WINDOW_PER_WORKER * workers,
      [&] { return std::make_unique<ConversionPipeline>(settings); },
      [&](std::unique_ptr<ConversionPipeline>& pipeline, std::size_t i) {
        return convert_for_console(*pipeline, files[i], i, gather, &output_folders, registry, Turn::AHEAD);
      },
      [&](std::size_t i, ConsoleFile&& converted) {
        // Named ahead of its turn against the files settled then (and those the
        // files before it were likely to write): it stands when what is settled
        // now changes nothing, not even which program a taken file is told to
        // belong to, else it is converted again here.
        registry.withdraw(i);
        if (takes_a_claimed_file(registry, converted.staged.files()) ||
            !replays(registry, converted.naming_decisions) || !owners_hold(registry, converted.taken_files)) {
          converted.staged.discard();
          if (!settling_pipeline) settling_pipeline.emplace(settings);
          converted =
              convert_for_console(*settling_pipeline, files[i], i, gather, &output_folders, registry, Turn::NOW);
        } else {
          commit_staged(converted, registry, display_name(files[i]));
        }
        if (progress) progress->clear();
        print_file_block(converted, files[i], out, err);
        const std::vector<fs::path>& written = converted.result.written;
        stale_temporaries.note_written(written);
        ++(converted.result.converted() ? success_count : error_count);
        if (report) report->add_file(files[i], converted);
        if (html) html->add_file(i, files[i], converted);
        if (converted.result.converted()) {
          runnable_programs.insert(runnable_programs.end(), converted.runnable_programs.begin(),
                                   converted.runnable_programs.end());
        }
        show_progress(i + 1);
      });
  if (progress) progress->clear();
  if (options.runnable) {
    try {
      write_runnable_support(output, runnable_programs);
    } catch (const std::exception& e) {
      err << "[ERROR] runtime not written: " << e.what() << "\n";
      ++error_count;
    }
  }
  stale_temporaries.sweep(&output_folders);

  out << "\n" << RULE_LINE << "\nMigration Complete\n" << RULE_LINE << "\n";
  out << "  Success: " << success_count << " file(s)\n";
  if (error_count > 0) {
    out << "  Errors:  " << error_count << " file(s)\n";
    return end(1);
  }
  return end(0);
}

}  // namespace cobridge
