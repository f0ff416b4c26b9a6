// The steps of the per-file pipeline: read, parse, detect the dialect, transform,
// pick the output folder, render. convert_file (driver/file_conversion.hpp) runs
// them in order for both front ends. Failures are exceptions.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "driver/run_defaults.hpp"
#include "driver/source_discovery.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {

// What a failed dialect detection does to its file.
enum class DetectionFailure {
  WARN,       // the file goes on with the program's default dialect
  FAIL_FILE,  // the file fails
};

// Everything a batch fixes for all of its files.
struct PipelineSettings {
  std::string encoding{DEFAULT_ENCODING};
  // `options.vendor_type` is the dialect setting: a dialect's code, or
  // AUTO_DIALECT to detect each file's dialect.
  TransformOptions options;
  std::filesystem::path output_root;
  // Folders searched for COPY members (none: COPY statements are not expanded).
  std::vector<std::filesystem::path> copybook_dirs;
  DetectionFailure detection_failure = DetectionFailure::WARN;
  SourceFormat source_format = SourceFormat::AUTO;
  // Java that compiles against cobridge.runtime and runs as the COBOL does,
  // in place of the readable classes.
  bool runnable = false;
};

class ConversionPipeline {
 public:
  // The three workers are made once and reused for every file of a batch.
  explicit ConversionPipeline(PipelineSettings settings);

  const std::string& dialect() const { return settings_.options.vendor_type; }
  bool runnable() const { return settings_.runnable; }
  const std::string& package_name() const { return settings_.options.package_name; }
  DetectionFailure detection_failure() const { return settings_.detection_failure; }

  // The file's text, decoded with the batch's encoding: read once, for the dialect
  // detection and for the parse.
  std::string read(const SourceFile& file) const;
  // Takes the text over and drops it once it is normalised.
  CobolProgram parse(const SourceFile& file, std::string text);
  // The same, for every program of the file (CobolParser::parse_file_programs).
  std::vector<CobolProgram> parse_programs(const SourceFile& file, std::string text);
  // The members the last parse expanded, missed or cut off as cycles.
  const CopybookReport& copybook_report() const { return parser_.copybook_report(); }
  // Guesses the dialect from the text as read (before any copybook expansion).
  static VendorType detect_dialect(std::string_view text);
  // The project refers to the program's statements: keep the program alive.
  JavaProject transform(const CobolProgram& program) const;
  // The output root joined with the file's folder relative to the input folder.
  // Throws when the output root is empty.
  std::filesystem::path output_folder(const SourceFile& file) const;
  // The classes' texts, ready to be written into the output folder.
  RenderedProject render(const JavaProject& project) const;
  // The text of one class's file.
  std::string render_class(const JavaClass& cls) const;

 private:
  PipelineSettings settings_;
  CobolParser parser_;
  OopTransformer transformer_;
  JavaCodeGenerator generator_;
};

// The display name of VENDOR_DISPLAY_NAMES, or the code when the table has none.
std::string vendor_label(VendorType vendor);

// The message of a caught failure ("unknown error" for one that carries none).
std::string failure_message(const std::exception_ptr& failure);
// A diagnostic trace for a failed file: the file, the step that failed, and the
// failure's type and message with every nested cause.
std::string failure_trace(const std::exception_ptr& failure, const std::filesystem::path& file, std::string_view step);

}  // namespace cobridge
