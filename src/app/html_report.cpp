/*
 * Builds the HTML report in a temporary folder and swaps it in for the target at the end. add_file
 * turns one conversion into a row, adds its counts to the totals and writes its page; finish makes
 * the index page from the rows and totals, then commits. Both get the folder from staging(), which
 * creates it on first use, so a batch without files still yields a report. The first page that
 * cannot be written is remembered in failure_, stops further page writes and is rethrown by finish
 * before anything is put in place.
 */
#include "html_report.hpp"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "migration_report.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

// A fresh folder named ".{name}.{kind}-XXXXXX" beside `target`.
fs::path make_folder_beside(const fs::path& target, std::string_view kind) {
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Like the output folder, the report's folder may lie below folders not made yet.
  std::error_code ignored;
  // An error is dropped here because mkdtemp fails in turn when the parent is missing, and that
  // failure is the one reported.
  fs::create_directories(parent, ignored);
  // Target "out/report" and kind "tmp" give "out/.report.tmp-XXXXXX". mkdtemp overwrites the X's
  // in this very string, so afterwards it holds the real name.
  std::string pattern = (parent / ("." + target.filename().string() + "." + std::string(kind) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    throw std::runtime_error("cannot create a folder beside " + target.string() + ": " +
                             std::generic_category().message(errno));
  }
  return pattern;
}

void write_whole(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closed before the test so that a failure to flush the last bytes counts too; the destructor
  // would swallow it.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

bool replaceable(const fs::path& target) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(target, ec))) return true;
  // symlink_status does not follow links, so a symbolic link is refused even when it leads to a
  // report folder.
  if (!fs::is_directory(fs::symlink_status(target, ec))) return false;
  // A folder that cannot be read gives false for both tests and is left alone.
  return fs::is_empty(target, ec) || fs::exists(target / HTML_REPORT_MARK, ec);
}

std::string relative_path(const SourceFile& file) {
  return (file.relative_folder / file.path.filename()).generic_string();
}

}  // namespace

StagedFolder::StagedFolder(fs::path target) : target_(std::move(target)) { path_ = make_folder_beside(target_, "tmp"); }

// A commit that throws leaves committed_ false, so the staged folder is removed here as well.
// Errors are ignored because a destructor must not throw.
StagedFolder::~StagedFolder() {
  if (committed_) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void StagedFolder::commit() {
  if (!replaceable(target_)) {
    throw std::runtime_error(target_.string() + " is not an HTML report folder: left as it is");
  }
  std::error_code ec;
  fs::path old;
  if (fs::exists(fs::symlink_status(target_, ec))) {
    // The old report goes aside first: a rename cannot replace a folder that holds files.
    old = make_folder_beside(target_, "old");
    // The folder just made is empty, which lets rename replace it; making it first reserves a free
    // name.
    fs::rename(target_, old);
  }
  fs::rename(path_, target_);
  committed_ = true;
  // The new report is in place by now, so failing to delete the old one does not fail the commit.
  if (!old.empty()) fs::remove_all(old, ec);
}

// Index 0 and "a/b c.cbl" give "1-a_b_c.cbl.html". The number keeps pages apart whose paths become
// equal, such as "a/b.cbl" and "a_b.cbl".
std::string program_page_name(std::size_t index, std::string_view relative_path) {
  std::string name = std::to_string(index + 1) + "-";
  for (char c : relative_path) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    name += plain ? c : '_';
  }
  return name + ".html";
}

HtmlReport::HtmlReport(fs::path folder, std::chrono::system_clock::time_point started)
    : folder_(std::move(folder)), started_(started) {}

StagedFolder& HtmlReport::staging() {
  if (!staging_) {
    staging_.emplace(folder_);
    fs::create_directory(staging_->path() / "programs");
    // replaceable() looks for this mark when a later run finds the folder in its way.
    write_whole(staging_->path() / HTML_REPORT_MARK, "");
  }
  return *staging_;
}

void HtmlReport::add_file(std::size_t index, const SourceFile& file, const ConsoleFile& converted) {
  const FileResult& result = converted.result;
  ProgramRow row;
  row.path = relative_path(file);
  const std::string page = program_page_name(index, row.path);
  row.page = "programs/" + page;
  row.converted = result.converted();
  if (!row.converted) row.error = failure_message(result.failure);
  row.cobol_lines = source_line_count(converted.source_text);
  // A file that was not parsed keeps the row's default values and adds nothing to the totals.
  if (converted.parsed) {
    row.program_id = converted.program_id;
    const std::optional<VendorType> vendor = vendor_from_code(converted.dialect_code);
    row.dialect = vendor ? vendor_label(*vendor) : converted.dialect_code;
    row.statements = converted.counts.statement_total();
    totals_ += converted.counts;
  }
  // Only the classes actually written, as in the JSON report.
  const std::size_t written = std::min(result.written.size(), converted.classes.size());
  row.classes = written;
  for (std::size_t i = 0; i < written; ++i) {
    row.todo_lines += converted.classes[i].todo_lines;
    row.statements_as_comments += converted.classes[i].statements_as_comments;
  }
  if (!failure_) {
    try {
      program_page_html(row, converted, page_);
      write_whole(staging().path() / "programs" / page, page_);
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
  rows_.push_back(std::move(row));
}

void HtmlReport::finish(int exit_status, std::chrono::steady_clock::duration duration, std::string_view error) {
  // Rethrown before the commit, so the existing target stays untouched and the staged folder goes
  // with this object.
  if (failure_) std::rethrow_exception(failure_);
  const BatchSummary summary{utc_timestamp(started_), std::chrono::duration<double>(duration).count(), exit_status,
                             std::string(error), totals_};
  write_whole(staging().path() / "index.html", index_page_html(rows_, summary));
  staging().commit();
}

}  // namespace cobridge
