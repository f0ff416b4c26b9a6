#include "driver/file_conversion.hpp"

#include <string>

namespace cobridge {
namespace {

// Sets the program's dialect: the chosen code, or the one detected in the text.
void set_dialect(const ConversionPipeline& pipeline, std::string_view text, CobolProgram& program,
                 ConversionObserver& observer) {
  if (pipeline.dialect() != AUTO_DIALECT) {
    program.vendor_type = pipeline.dialect();
    observer.dialect_chosen(pipeline.dialect());
    return;
  }
  VendorType vendor = VendorType::STANDARD;
  try {
    vendor = ConversionPipeline::detect_dialect(text);
  } catch (...) {
    if (pipeline.detection_failure() == DetectionFailure::FAIL_FILE) throw;
    // The program keeps its default dialect.
    observer.dialect_warning(std::current_exception());
    return;
  }
  program.vendor_type = std::string(vendor_code(vendor));
  observer.dialect_detected(vendor);
}

}  // namespace

FileResult convert_file(ConversionPipeline& pipeline, const SourceFile& file, ConversionObserver& observer,
                        const ClassPlacement& placement) {
  FileResult result;
  result.failed_step = "parse";
  try {
    observer.started(file);
    CobolProgram program;
    {
      // The text lives only until the dialect is known: from there on the program
      // holds all that is needed.
      const std::string text = pipeline.read(file);
      program = pipeline.parse(file, text);
      observer.parsed(pipeline.copybook_report());
      if (pipeline.dialect() == AUTO_DIALECT) result.failed_step = "dialect detection";
      set_dialect(pipeline, text, program, observer);
    }
    observer.program_facts(program);

    result.failed_step = "transform";
    observer.transforming();
    const JavaProject project = pipeline.transform(program);
    observer.transformed(project);

    result.failed_step = "generate";
    observer.generating();
    const std::filesystem::path folder = pipeline.output_folder(file);
    const RenderedProject rendered = pipeline.render(project);
    observer.rendered(rendered);
    write_class_files(rendered, folder, &result.written, placement.entries, placement.place);
    observer.succeeded(project);
  } catch (...) {
    result.failure = std::current_exception();
    observer.failed(result.failure, result.failed_step);
  }
  return result;
}

}  // namespace cobridge
