#include "app/batch.hpp"

#include <exception>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "app/conversion_pipeline.hpp"
#include "app/source_discovery.hpp"
#include "cobol_parser/unicode_text.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

const std::string RULE_LINE(60, '=');

// Runs the pipeline on one file; reports its lines and returns whether it converted.
bool convert_file(ConversionPipeline& pipeline, const SourceFile& file, const std::string& dialect,
                  std::ostream& out, std::ostream& err) {
  out << "\n--- Processing: " << file.path.filename().string() << " ---\n";
  std::string_view step = "parse";
  try {
    CobolProgram program = pipeline.parse(file);
    if (dialect == AUTO_DIALECT) {
      // Detection has a guard of its own: a failure leaves the dialect "standard".
      try {
        VendorType vendor = pipeline.detect_dialect(file);
        program.vendor_type = std::string(vendor_code(vendor));
        out << "  Vendor detected: " << vendor_label(vendor) << "\n";
      } catch (...) {
        out << "  Warning: Vendor detection failed: " << failure_message(std::current_exception()) << "\n";
      }
    } else {
      program.vendor_type = dialect;
    }
    step = "transform";
    JavaProject project = pipeline.transform(program);
    step = "generate";
    pipeline.generate(project, pipeline.output_folder(file));
  } catch (...) {
    std::exception_ptr failure = std::current_exception();
    out << "  [ERROR] " << failure_message(failure) << "\n";
    out.flush();
    err << failure_trace(failure, file.path, step);
    return false;
  }
  out << "  Success.\n";
  return true;
}

}  // namespace

int run_cli(const CliOptions& options, std::ostream& out, std::ostream& err) {
  out << RULE_LINE << "\nCOBOL to Java Migration - Starting (CLI Mode)\n" << RULE_LINE << "\n";
  const std::string input(text::trim(options.input));
  const std::string output(text::trim(options.output));
  std::error_code ec;
  if (!fs::is_directory(input, ec)) {
    out << "[ERROR] Input directory does not exist: " << input << "\n";
    return 1;
  }
  out << "Input:  " << input << "\n"
      << "Output: " << output << "\n"
      << "Vendor: " << options.vendor << "\n"
      << "Package: " << options.package << "\n";

  const std::vector<std::string> extensions = split_extensions(options.ext);
  const std::vector<SourceFile> files = discover_sources(input, extensions);
  if (files.empty()) {
    out << "[WARNING] No COBOL files found with extensions: " << format_extension_list(extensions) << "\n";
    return 0;
  }
  out << "Found " << files.size() << " COBOL file(s).\n";

  ConversionPipeline pipeline(options.encoding, transform_options(options), output);
  std::size_t success_count = 0;
  std::size_t error_count = 0;
  for (const SourceFile& file : files) {
    if (convert_file(pipeline, file, options.vendor, out, err)) {
      ++success_count;
    } else {
      ++error_count;
    }
  }

  out << "\n" << RULE_LINE << "\nMigration Complete\n" << RULE_LINE << "\n";
  out << "  Success: " << success_count << " file(s)\n";
  if (error_count > 0) {
    out << "  Errors:  " << error_count << " file(s)\n";
    return 1;
  }
  return 0;
}

}  // namespace cobridge
