// The command-line batch: converts every selected source below the input folder
// and reports on the console.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "cli_options.hpp"
#include "driver/source_discovery.hpp"
#include "progress_line.hpp"

namespace cobridge {

// Batches of more files than this show the progress line.
inline constexpr std::size_t PROGRESS_MIN_FILES = 3;

// Runs one batch. Console lines go to `out`, diagnostic traces of failed files to
// `err`. Returns the exit status: 0 when every file was converted or none was
// found, 1 for a missing input folder or any failed file. Files are prepared by
// `options.jobs` workers (0: one per core) and finished in discovery order, so the
// console and the files written are the same for every worker count. `progress`,
// when given, shows the batch's progress on a terminal (and is erased at the end).
int run_cli(const CliOptions& options, std::ostream& out, std::ostream& err, ProgressLine* progress = nullptr);

// The number of workers for a batch of `file_count` files: `jobs`, or one per
// core when it is 0, and never more than there are files. A worker reads files
// ahead of the writing, so a batch whose sources lie in its own output tree (where
// a written class could replace a source not yet read) gets one worker.
std::size_t batch_workers(int jobs, const std::vector<SourceFile>& files, const std::filesystem::path& input,
                          const std::filesystem::path& output);

}  // namespace cobridge
