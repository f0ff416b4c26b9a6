// The migration assessment report: per source file and for the whole batch, what
// was found in the COBOL, what was written, and how many generated lines still
// carry manual work. Fields are only ever added, never renamed or removed, so that
// tools reading the report keep working.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli_options.hpp"
#include "console_file.hpp"
#include "driver/program_facts.hpp"
#include "driver/source_discovery.hpp"

namespace cobridge {

inline constexpr int REPORT_VERSION = 1;

// The version of this tool, as the build states it.
std::string_view tool_version();

// "2024-05-01T09:30:12Z": a moment as UTC date and time, to the second.
std::string utc_timestamp(std::chrono::system_clock::time_point moment);

class MigrationReport {
 public:
  // `input` and `output` are the folder values as the batch uses them (trimmed).
  MigrationReport(const CliOptions& options, std::string input, std::string output,
                  std::chrono::system_clock::time_point started);

  void set_workers(std::size_t workers) { workers_ = workers; }
  // Files are added in discovery order.
  void add_file(const SourceFile& file, const ConsoleFile& converted);
  // The finished document; called once, at the end. `error` is a failure of the
  // batch as a whole (a missing input folder); empty when there was none.
  nlohmann::ordered_json finish(int exit_status, std::chrono::steady_clock::duration duration,
                                std::string_view error = {});

 private:
  std::string class_path(const std::filesystem::path& written);

  nlohmann::ordered_json options_;
  std::string started_at_;
  std::filesystem::path output_root_;
  std::filesystem::path real_output_root_;  // resolved once the first class is written
  std::size_t workers_ = 0;
  bool copybooks_ = false;  // copybook folders were given: each file lists its members
  nlohmann::ordered_json files_ = nlohmann::ordered_json::array();
  ProgramCounts totals_;
  std::size_t converted_ = 0;
  std::size_t failed_ = 0;
  std::size_t classes_ = 0;
  std::size_t todo_lines_ = 0;
  std::size_t statements_as_comments_ = 0;
  std::size_t runnable_unsupported_ = 0;
  bool runnable_run_ = false;  // a file of the run was converted to the runnable form
  std::size_t procedures_not_converted_ = 0;
};

// Writes the report as indented UTF-8 JSON, replacing `file` completely or not at
// all. Throws std::runtime_error when it cannot.
void write_report(const std::filesystem::path& file, const nlohmann::ordered_json& report);

}  // namespace cobridge
