#include "driver/file_conversion.hpp"

#include <string>

namespace cobridge {
namespace {

// A dialect detection, done before the parse takes the text over and reported
// after it.
struct Detection {
  VendorType vendor = VendorType::STANDARD;
  std::exception_ptr failure;
};

Detection detect(const ConversionPipeline& pipeline, std::string_view text) {
  Detection detection;
  if (pipeline.dialect() != AUTO_DIALECT) return detection;
  try {
    detection.vendor = ConversionPipeline::detect_dialect(text);
  } catch (...) {
    detection.failure = std::current_exception();
  }
  return detection;
}

// Sets the program's dialect: the chosen code, or the one detected.
void set_dialect(const ConversionPipeline& pipeline, const Detection& detection, CobolProgram& program,
                 ConversionObserver& observer) {
  if (pipeline.dialect() != AUTO_DIALECT) {
    program.vendor_type = pipeline.dialect();
    observer.dialect_chosen(pipeline.dialect());
    return;
  }
  if (detection.failure) {
    if (pipeline.detection_failure() == DetectionFailure::FAIL_FILE) std::rethrow_exception(detection.failure);
    // The program keeps its default dialect.
    observer.dialect_warning(detection.failure);
    return;
  }
  program.vendor_type = std::string(vendor_code(detection.vendor));
  observer.dialect_detected(detection.vendor);
}

// A file's classes, ready to be written.
struct ClassTexts {
  std::filesystem::path folder;
  RenderedProject rendered;
};

// Every step up to the classes' texts. `step` follows the steps.
ClassTexts render_file(ConversionPipeline& pipeline, const SourceFile& file, ConversionObserver& observer,
                       std::string_view& step) {
  observer.started(file);
  // One read serves the detection and the parse: the dialect is detected in the
  // source as read, before copybooks are expanded.
  std::string text = pipeline.read(file);
  const Detection detection = detect(pipeline, text);
  CobolProgram program = pipeline.parse(file, std::move(text));
  observer.parsed(pipeline.copybook_report());
  if (pipeline.dialect() == AUTO_DIALECT) step = "dialect detection";
  set_dialect(pipeline, detection, program, observer);
  observer.program_facts(program);

  step = "transform";
  observer.transforming();
  const JavaProject project = pipeline.transform(program);
  observer.transformed(project);

  step = "generate";
  observer.generating();
  ClassTexts texts{pipeline.output_folder(file), pipeline.render(project)};
  observer.rendered(texts.rendered);
  return texts;
}

}  // namespace

FileResult convert_file(ConversionPipeline& pipeline, const SourceFile& file, ConversionObserver& observer,
                        const ClassPlacement& placement) {
  FileResult result;
  result.failed_step = "parse";
  try {
    // The program and its project are gone before the writing: only the texts
    // are needed for it.
    const ClassTexts texts = render_file(pipeline, file, observer, result.failed_step);
    write_class_files(texts.rendered, texts.folder, &result.written, placement.entries, placement.place);
    observer.succeeded(texts.rendered.classes.size());
  } catch (...) {
    result.failure = std::current_exception();
    observer.failed(result.failure, result.failed_step);
  }
  return result;
}

}  // namespace cobridge
