// The window's batch: the per-file pipeline with the window's own log lines,
// progress and status, reported through an interface so that the window can
// post each report to its UI thread. Knows nothing about widgets.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "i18n/i18n.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

enum class LogTag { INFO, SUCCESS, WARNING, ERROR, HEADER };

// Everything a run needs, copied from the controls when it starts; the worker
// never reads a control.
struct RunSettings {
  std::string input;    // trimmed
  std::string output;   // trimmed
  std::string package;  // as typed; trimmed by the run, "com.migrated" when empty
  std::string encoding;
  std::string extensions;     // the comma-separated list as typed
  std::string dialect;        // a dialect code, "auto" for detection
  TransformOptions switches;  // the eight check boxes; package and dialect are set by the run
};

class RunReporter {
 public:
  virtual ~RunReporter() = default;
  virtual void log(std::string message, LogTag tag) = 0;
  virtual void progress(double percent) = 0;
  virtual void status(std::string text) = 0;
};

// Called on the worker just before a file is parsed, with the file's 1-based
// position; lets a caller hold a run at a known point.
using FileHook = std::function<void(std::size_t position)>;

// A folder value, which the window holds as UTF-8 text on every host, as a path.
std::filesystem::path utf8_path(std::string_view value);

// The conversion options a run uses: the switches, the trimmed package (or the
// default when that leaves nothing) and the dialect code.
TransformOptions run_options(const RunSettings& settings);

// Runs one batch. Every text is looked up when it is reported, so a language
// switched during the run shows in the later lines. The cancel flag is read
// before each file; the file in hand is always finished. Never throws: a failure
// outside the per-file guard is reported as a fatal error.
void run_conversion(const RunSettings& settings, const I18n& i18n, const std::atomic<bool>& cancel_flag,
                    RunReporter& reporter, const FileHook& before_file = {});

}  // namespace cobridge
