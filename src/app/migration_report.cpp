/*
 * Gathers the results of a batch into one ordered JSON document and writes it to disk. The
 * constructor records the options, add_file appends an entry per source and raises the running
 * totals, and finish joins both into the document, moving the entries out, so it has to come last.
 * write_report then lays the document out through a stream whose buffer hands large pieces to a
 * staged file, which is committed only after every piece went through.
 */
#include "migration_report.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <ostream>
#include <stdexcept>
#include <streambuf>

#include "java_generator/class_file_output.hpp"
#include "support/unicode_text.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

#ifndef COBRIDGE_VERSION
// Used when the build defines no version, so that the report's tool member always has a value.
#define COBRIDGE_VERSION "unknown"
#endif

namespace cobridge {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Paths, messages and names may hold bytes that are not UTF-8, which JSON cannot
// carry: every text goes in through here and such bytes become U+FFFD.
std::string utf8(std::string_view raw) {
  // The reservation is only a first guess: a single bad byte grows to the three bytes of U+FFFD.
  // next_code_point moves pos on, which is why the loop has no step of its own.
  std::string clean;
  clean.reserve(raw.size());
  for (std::size_t pos = 0; pos < raw.size();) text::append_code_point(clean, text::next_code_point(raw, pos));
  return clean;
}

std::string utf8_path(const fs::path& path) { return utf8(path.generic_string()); }

// Passes what a stream writes on to a staged file in large pieces. A failed write
// is kept and raised by raise_failure: the stream would only set a flag for it.
class StagedFileBuffer : public std::streambuf {
 public:
  // Without the first reset there is no put area, and every character would go through overflow.
  // The file is held by reference and has to outlive the buffer.
  explicit StagedFileBuffer(StagedFile& file) : file_(file) { reset(); }

  // Call it after a flush: bytes still waiting in the buffer have not been tried yet.
  void raise_failure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 protected:
  // The stream calls this when the buffer is full. Once pass_on has emptied it there is room for
  // c, which is stored as the first character of the next piece. A c of eof asks for the emptying
  // alone, and not_eof then returns some other value, because eof would mean failure.
  int_type overflow(int_type c) override {
    if (!pass_on()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return pass_on() ? 0 : -1; }

 private:
  // 65536 bytes: a report of 1 MiB takes about sixteen writes instead of one for each small piece
  // the stream is given.
  static constexpr std::size_t SIZE = 1 << 16;

  void reset() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

  bool pass_on() {
    // After a failure nothing more is written, since later pieces would follow a gap, and the
    // first exception stays the one that is raised.
    if (failure_) return false;
    try {
      file_.write(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    } catch (...) {
      failure_ = std::current_exception();
      return false;
    }
    // Reached only after a successful write, so bytes that did not get through are never dropped
    // as if they had.
    reset();
    return true;
  }

  StagedFile& file_;
  std::array<char, SIZE> buffer_;
  std::exception_ptr failure_;
};

std::string_view class_kind_name(ClassKind kind) {
  switch (kind) {
    case ClassKind::MAIN: return "main";
    case ClassKind::DATA: return "data";
    case ClassKind::ENUM: return "enum";
    case ClassKind::FILE_HANDLER: return "file_handler";
    case ClassKind::SERVICE: return "service";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers can
  // warn when a new kind is not handled.
  return "main";
}

std::string_view dialect_source_name(DialectSource source) {
  switch (source) {
    case DialectSource::CHOSEN: return "chosen";
    case DialectSource::DETECTED: return "detected";
    case DialectSource::DETECTION_FAILED: return "detection_failed";
  }
  return "chosen";
}

// The member's name: the text value with blanks and hyphens as underscores
// ("STOP RUN" and "END-IF" give STOP_RUN and END_IF).
std::string statement_key(StatementType type) {
  std::string key(statement_type_text(type));
  for (char& c : key) {
    if (c == ' ' || c == '-') c = '_';
  }
  return key;
}

// Every statement type gets its member, whether the program uses it or not, so the keys are the
// same for each file and for the totals.
json statement_counts(const ProgramCounts& counts) {
  json by_kind = json::object();
  for (StatementType type : all_statement_types()) by_kind[statement_key(type)] = counts.statements_of(type);
  return by_kind;
}

json exec_counts(const ProgramCounts& counts) {
  return {
      {"sql", counts.statements_of(StatementType::EXEC_SQL)},
      {"cics", counts.statements_of(StatementType::EXEC_CICS)},
      {"dli", counts.statements_of(StatementType::EXEC_DLI)},
      {"other", counts.statements_of(StatementType::EXEC_OTHER)},
      {"sql_in_data_division", counts.data_division_sql},
  };
}

// Shared by add_file and finish: a count added here appears both in each parsed file's entry and
// in the batch totals.
json count_fields(const ProgramCounts& counts) {
  return {
      {"paragraphs", counts.paragraphs},
      {"sections", counts.sections},
      {"data_items", counts.data_items},
      {"statements", statement_counts(counts)},
      {"statements_total", counts.statement_total()},
      {"exec_blocks", exec_counts(counts)},
  };
}

json dialect_of(const ConsoleFile& converted) {
  // A code that matches no vendor serves as its own name.
  const std::optional<VendorType> vendor = vendor_from_code(converted.dialect_code);
  return {
      {"code", utf8(converted.dialect_code)},
      {"name", utf8(vendor ? vendor_label(*vendor) : converted.dialect_code)},
      {"source", dialect_source_name(converted.dialect_source)},
  };
}

// [java_first, java_last, cobol_line] for each run.
json line_map_of(const JavaLineMap& runs) {
  json out = json::array();
  for (const JavaLineRun& run : runs) out.push_back(json::array({run.first, run.last, run.cobol_line}));
  return out;
}

// Member names come from decoded source text.
json copybook_fields(const CopybookReport& report) {
  // They go in without utf8() for that reason; text from elsewhere would need it, because dump
  // throws on bytes that are not UTF-8.
  return {{"expanded", report.expanded}, {"missing", report.missing}, {"cycles", report.cycles}};
}

// Also true for an empty array, which write_indented therefore has to catch separately.
bool only_numbers(const json& array) {
  return std::all_of(array.begin(), array.end(), [](const json& element) { return element.is_number(); });
}

// Indented by two blanks a level, as json::dump lays it out, except that an
// array of numbers alone (a run of the line map) stays on one line: a report
// of a large batch holds hundreds of thousands of them.
void write_indented(std::ostream& out, const json& value, int depth) {
  const bool structured = value.is_object() || (value.is_array() && !only_numbers(value));
  // Three cases part here: plain values and empty containers are dumped as they are, arrays of
  // numbers go on one line, and all else is laid out below, one member a line.
  if (!structured || value.empty()) {
    if (!value.is_array() || value.empty()) {
      out << value.dump();
      return;
    }
    out << '[';
    for (auto it = value.begin(); it != value.end(); ++it) out << (it == value.begin() ? "" : ", ") << it->dump();
    out << ']';
    return;
  }
  // depth is the level of the value itself: at depth 1 its members start after four blanks and its
  // closing bracket after two.
  const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
  out << (value.is_object() ? "{\n" : "[\n");
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    out << (first ? "" : ",\n") << inner;
    first = false;
    // Sending the key through json quotes and escapes it. key() may only be asked of an object's
    // iterator; on an array it throws.
    if (value.is_object()) out << json(it.key()).dump() << ": ";
    write_indented(out, *it, depth + 1);
  }
  out << '\n' << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (value.is_object() ? '}' : ']');
}

}  // namespace

std::string_view tool_version() { return COBRIDGE_VERSION; }

std::string utc_timestamp(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm utc{};
  // gmtime_r fills the caller's own structure, whereas gmtime would share one between threads.
  gmtime_r(&seconds, &utc);
  // A four-digit year needs 20 characters and the closing null, well within the 32.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

MigrationReport::MigrationReport(const CliOptions& options, std::string input, std::string output,
                                 std::chrono::system_clock::time_point started)
    : started_at_(utc_timestamp(started)), output_root_(output) {
  // An ordered_json keeps members in the order of insertion, so this list is also the order in the
  // written report.
  options_ = {
      {"input", utf8(input)},
      {"output", utf8(output)},
      {"package", utf8(options.package)},
      {"encoding", utf8(options.encoding)},
      {"ext", utf8(options.ext)},
      {"extensions", json::array()},
      {"vendor", utf8(options.vendor)},
      {"jobs", options.jobs},
      {"report", utf8(options.report)},
      {"no_getters", options.no_getters},
      {"no_bigdecimal", options.no_bigdecimal},
      {"no_javadoc", options.no_javadoc},
      {"no_tostring", options.no_tostring},
      {"no_classes", options.no_classes},
      {"no_enums", options.no_enums},
      {"no_services", options.no_services},
      {"no_filehandlers", options.no_filehandlers},
      {"source_format", utf8(options.source_format)},
  };
  if (!options.html_report.empty()) options_["html_report"] = utf8(options.html_report);
  // Listed only when given, so that a report without copybooks stays as it was.
  const std::vector<fs::path> copybook_dirs = copybook_folders(options);
  // Kept for add_file too, which gives its entries a "copybooks" member only when this is set.
  copybooks_ = !copybook_dirs.empty();
  if (copybooks_) {
    options_["copybook_dirs"] = json::array();
    for (const fs::path& folder : copybook_dirs) options_["copybook_dirs"].push_back(utf8(folder.string()));
  }
  // The empty array above already holds the member's place behind "ext"; filling it last does not
  // move it.
  for (const std::string& piece : split_extensions(options.ext)) options_["extensions"].push_back(utf8(piece));
}

std::string MigrationReport::class_path(const fs::path& written) {
  if (real_output_root_.empty()) {
    std::error_code ec;
    real_output_root_ = fs::weakly_canonical(output_root_, ec);
    // A root that cannot be resolved is used as it was given, and the failure does not stop the
    // report.
    if (ec) real_output_root_ = output_root_;
  }
  // This compares names alone without looking at the disk, so both paths must be spelled from the
  // same root: "/out" and "/out/a/B.java" give "a/B.java". That is why the root is resolved first.
  const fs::path relative = written.lexically_relative(real_output_root_);
  // The result is empty when one path is absolute and the other is not; the path is then reported
  // whole.
  return utf8_path(relative.empty() ? written : relative);
}

void MigrationReport::add_file(const SourceFile& file, const ConsoleFile& converted) {
  const FileResult& result = converted.result;
  // The members set to null here are replaced below for a parsed file, so every entry has them and
  // readers need not test for their presence.
  json entry = {
      {"path", utf8_path(file.relative_folder / file.path.filename())},
      {"status", result.converted() ? "converted" : "failed"},
      {"error", result.converted() ? json(nullptr) : json(utf8(failure_message(result.failure)))},
      {"program_id", nullptr},
      {"dialect", nullptr},
      {"counts", nullptr},
  };
  // The test is on parsing, not on success: a file marked "failed" still brings its counts into
  // the totals if it was parsed.
  if (converted.parsed) {
    entry["program_id"] = utf8(converted.program_id);
    entry["dialect"] = dialect_of(converted);
    entry["counts"] = count_fields(converted.counts);
    totals_ += converted.counts;
  }
  // Null says that the file was not parsed; a missing member says that the run had no copybook
  // folders.
  if (copybooks_) entry["copybooks"] = converted.parsed ? copybook_fields(converted.copybooks) : json(nullptr);
  json classes = json::array();
  std::size_t todo_lines = 0;
  std::size_t as_comments = 0;
  std::size_t runnable_unsupported = 0;
  const bool runnable = !converted.runnable_programs.empty();
  // Once set it stays set, and finish then shows the batch total even if later files are not
  // runnable.
  runnable_run_ = runnable_run_ || runnable;
  // Only the classes actually written: a failed write ends the list.
  for (std::size_t i = 0; i < result.written.size() && i < converted.classes.size(); ++i) {
    // Facts and written paths are matched by position, so both lists must be in the same order.
    const ClassFacts& cls = converted.classes[i];
    classes.push_back({
        {"kind", class_kind_name(cls.kind)},
        {"name", utf8(cls.name)},
        {"path", class_path(result.written[i])},
        {"todo_lines", cls.todo_lines},
        {"statements_as_comments", cls.statements_as_comments},
        {"line_map", line_map_of(cls.origins.line_map)},
    });
    // Only the runnable form has statements that fail loudly when reached.
    if (runnable) classes.back()["runnable_unsupported"] = cls.runnable_unsupported;
    runnable_unsupported += cls.runnable_unsupported;
    todo_lines += cls.todo_lines;
    as_comments += cls.statements_as_comments;
  }
  // The size is taken before the array is moved into the entry below.
  classes_ += classes.size();
  todo_lines_ += todo_lines;
  statements_as_comments_ += as_comments;
  entry["classes"] = std::move(classes);
  entry["todo_lines"] = todo_lines;
  entry["statements_as_comments"] = as_comments;
  if (runnable) entry["runnable_unsupported"] = runnable_unsupported;
  runnable_unsupported_ += runnable_unsupported;
  entry["procedure_not_converted"] = converted.procedure_not_converted;
  json renamed = json::array();
  for (const ClassRename& rename : converted.renames) {
    renamed.push_back({
        {"kind", class_kind_name(rename.kind)},
        {"wanted", utf8(rename.wanted)},
        {"name", utf8(rename.written_as)},
        {"taken_by", utf8(rename.taken_by)},
    });
  }
  entry["renamed_classes"] = std::move(renamed);
  procedures_not_converted_ += converted.procedure_not_converted ? 1 : 0;
  // The condition selects the counter itself, so exactly one of the two goes up for each file.
  ++(result.converted() ? converted_ : failed_);
  files_.push_back(std::move(entry));
}

json MigrationReport::finish(int exit_status, std::chrono::steady_clock::duration duration, std::string_view error) {
  // Starts from the same members as a file's counts; the figures that exist only for the batch are
  // added behind them.
  json totals = count_fields(totals_);
  totals["files"] = converted_ + failed_;
  totals["converted"] = converted_;
  totals["failed"] = failed_;
  totals["classes"] = classes_;
  totals["todo_lines"] = todo_lines_;
  totals["statements_as_comments"] = statements_as_comments_;
  if (runnable_run_) totals["runnable_unsupported"] = runnable_unsupported_;
  totals["procedure_not_converted"] = procedures_not_converted_;
  return {
      {"report_version", REPORT_VERSION},
      {"tool", {{"name", "cobridge"}, {"version", tool_version()}}},
      {"started_at", started_at_},
      {"duration_seconds", std::chrono::duration<double>(duration).count()},
      {"options", options_},
      {"workers", workers_},
      {"exit_status", exit_status},
      {"error", error.empty() ? json(nullptr) : json(utf8(error))},
      {"files", std::move(files_)},
      {"totals", std::move(totals)},
  };
}

void write_report(const fs::path& file, const json& report) {
  // The report of a large batch runs to megabytes: it is streamed into a staged
  // file beside the target, which then replaces the target whole.
  StagedFile staged(file);
  StagedFileBuffer buffer(staged);
  std::ostream out(&buffer);
  write_indented(out, report, 0);
  out << '\n';
  // The last piece, usually shorter than the buffer, reaches the file only through this flush; the
  // buffer does not write when it is destroyed.
  out.flush();
  // A failed flush does not throw by itself. Without this call an incomplete report would go on to
  // the commit.
  buffer.raise_failure();
  staged.commit();
}

}  // namespace cobridge
