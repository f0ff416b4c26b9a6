// Running the batch in-process and capturing what it leaves behind, for the tests
// that compare runs with each other.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "batch.hpp"
#include "cli_options.hpp"

namespace cobridge::testing {

// Every entry below `root`: each file with its bytes, each folder as "<folder>".
inline std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  if (!fs::exists(root)) return entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    entries[entry.path().lexically_relative(root).generic_string()] =
        entry.is_regular_file() ? read_text(entry.path()) : std::string("<folder>");
  }
  return entries;
}

inline ProcessResult run_batch_in_process(const std::vector<std::string>& args, ProgressLine* progress = nullptr) {
  ParsedCommandLine parsed = parse_command_line(args);
  EXPECT_EQ(parsed.error, "");
  std::ostringstream out;
  std::ostringstream err;
  ProcessResult result;
  result.status = run_cli(parsed.options, out, err, progress);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace cobridge::testing
