// The command-line batch: converts every selected source below the input folder
// and reports on the console.
#pragma once

#include <iosfwd>

#include "app/cli_options.hpp"

namespace cobridge {

// Runs one batch. Console lines go to `out`, diagnostic traces of failed files to
// `err`. Returns the exit status: 0 when every file was converted or none was
// found, 1 for a missing input folder or any failed file.
int run_cli(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cobridge
