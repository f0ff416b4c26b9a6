// The per-file pipeline shared by the command-line batch and the window's worker:
// parse, detect the dialect, transform, pick the output folder, generate. Each
// step is its own call so that each driver can report it in its own words and
// guard it its own way. Failures are exceptions.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_defaults.hpp"
#include "driver/source_discovery.hpp"
#include "cobol_parser/cobol_parser.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {

class ConversionPipeline {
 public:
  // The three workers are made once and reused for every file of a batch.
  ConversionPipeline(std::string encoding, const TransformOptions& options, std::filesystem::path output_root);

  // Folders searched for COPY members by every later parse (none: no expansion).
  void set_copybook_dirs(std::vector<std::filesystem::path> dirs) { parser_.set_copybook_dirs(std::move(dirs)); }
  // The file's text, decoded with the batch's encoding: read once, for the parse
  // and for the dialect detection.
  std::string read(const SourceFile& file) const;
  CobolProgram parse(const SourceFile& file, std::string_view text);
  // The members the last parse expanded, missed or cut off as cycles.
  const CopybookReport& copybook_report() const { return parser_.copybook_report(); }
  // Guesses the dialect from the text as read (before any copybook expansion).
  static VendorType detect_dialect(std::string_view text);
  // The project refers to the program's statements: keep the program alive.
  JavaProject transform(const CobolProgram& program) const;
  // The output root joined with the file's folder relative to the input folder.
  // Throws when the output root is empty.
  std::filesystem::path output_folder(const SourceFile& file) const;
  // The classes' texts, and writing them into `folder` (the window renders and
  // writes one file at a time; the batch writes through its own ordered placing).
  RenderedProject render(const JavaProject& project) const;
  static void write(const RenderedProject& rendered, const std::filesystem::path& folder,
                    std::vector<std::filesystem::path>* written = nullptr);

  const std::string& encoding() const { return encoding_; }

 private:
  std::string encoding_;
  std::filesystem::path output_root_;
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
