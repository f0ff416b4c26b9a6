// The HTML migration report: DIR/index.html, the batch at a glance with a table
// of its programs, and DIR/programs/ with one page per source, COBOL beside its
// Java. Pages are written as their files finish, into a folder staged beside
// DIR that takes DIR's place when the batch ends: the report appears whole or
// not at all, and the batch holds only a row per file until then.
#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "console_file.hpp"
#include "driver/source_discovery.hpp"
#include "html_pages.hpp"

namespace cobridge {

// The file that marks a folder as an HTML report of this tool: only such a
// folder (or an empty one) is replaced by a new report.
inline constexpr std::string_view HTML_REPORT_MARK = ".cobridge-report";

// A folder filled under a temporary name beside its target, which it replaces
// whole when committed, and removed when dropped uncommitted.
class StagedFolder {
 public:
  explicit StagedFolder(std::filesystem::path target);
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;
  ~StagedFolder();

  const std::filesystem::path& path() const { return path_; }
  // Puts the folder in the target's place. A target that exists must be a folder
  // that is empty or holds HTML_REPORT_MARK: anything else is left alone and
  // std::runtime_error thrown.
  void commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path path_;
  bool committed_ = false;
};

class HtmlReport {
 public:
  HtmlReport(std::filesystem::path folder, std::chrono::system_clock::time_point started);

  // Writes the file's page (the `index`-th source of the batch) and keeps its row.
  // A failure to write is kept and raised by finish.
  void add_file(std::size_t index, const SourceFile& file, const ConsoleFile& converted);
  // Writes the overview and puts the report in place. Throws std::runtime_error.
  void finish(int exit_status, std::chrono::steady_clock::duration duration, std::string_view error = {});

 private:
  StagedFolder& staging();

  std::filesystem::path folder_;
  std::chrono::system_clock::time_point started_;
  std::optional<StagedFolder> staging_;
  std::vector<ProgramRow> rows_;
  ProgramCounts totals_;
  std::string page_;  // the page being written, its memory kept for the next one
  std::exception_ptr failure_;
};

// The name of the page of the `index`-th source (from 0) in the report's programs/
// folder: its number and its path with every character but letters, digits,
// dots, hyphens and underscores as "_".
std::string program_page_name(std::size_t index, std::string_view relative_path);

}  // namespace cobridge
