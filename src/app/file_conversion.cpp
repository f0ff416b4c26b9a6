/*
 * Converts one source file in stages that hand a PreparedFile from call to call. Exceptions thrown
 * by the work are stored in it rather than passed on, so a later stage can tell that an earlier
 * one failed and finish_file can print the result. The rendered texts live only from rendering
 * until place_file has dealt with them.
 */
#include "app/file_conversion.hpp"

#include <ostream>

namespace cobridge {

PreparedFile prepare_file(ConversionPipeline& pipeline, const SourceFile& file, const std::string& dialect,
                          bool gather_facts) {
  PreparedFile prepared;
  // Updated before each stage, so the single catch below need not know which call threw. The
  // dialect choice and the facts still count as "parse", and finding the output folder counts as
  // "generate".
  prepared.failed_step = "parse";
  try {
    std::string text = pipeline.read(file);
    CobolProgram program = pipeline.parse(file, text);
    // Copybook warnings first: they are about the source as read.
    prepared.notes += copybook_warning_lines(pipeline.copybook_report());
    if (dialect == AUTO_DIALECT) {
      // Detection has a guard of its own: a failure leaves the dialect "standard".
      try {
        VendorType vendor = ConversionPipeline::detect_dialect(text);
        program.vendor_type = std::string(vendor_code(vendor));
        prepared.notes += "  Vendor detected: " + vendor_label(vendor) + "\n";
        prepared.dialect_source = DialectSource::DETECTED;
      } catch (...) {
        prepared.notes += "  Warning: Vendor detection failed: " + failure_message(std::current_exception()) + "\n";
        prepared.dialect_source = DialectSource::DETECTION_FAILED;
      }
    } else {
      program.vendor_type = dialect;
    }
    // Swapping with an empty temporary releases the buffer, whereas clear() may keep its capacity.
    std::string().swap(text);  // the program holds what is needed from here on
    // Gathered before the transform, so a file that fails there or later still has its facts.
    if (gather_facts) {
      prepared.parsed = true;
      prepared.program_id = program.program_id;
      prepared.dialect_code = program.vendor_type;
      prepared.counts = count_program(program);
      prepared.copybooks = pipeline.copybook_report();
    }
    prepared.failed_step = "transform";
    JavaProject project = pipeline.transform(program);
    prepared.failed_step = "generate";
    prepared.folder = pipeline.output_folder(file);
    prepared.rendered = pipeline.render(project);
    if (gather_facts) {
      for (const RenderedClass& cls : prepared.rendered.classes) {
        // Counted now because place_file empties the texts.
        prepared.todo_lines.push_back(count_todo_lines(cls.text));
      }
    }
  } catch (...) {
    prepared.failure = std::current_exception();
  }
  return prepared;
}

void place_file(PreparedFile& prepared, FolderEntries& entries, OrderedCommits& commits, std::size_t index) {
  if (prepared.failure) return;
  try {
    // The path list is passed by pointer, so paths recorded before an exception remain available
    // to finish_file.
    write_class_files(prepared.rendered, prepared.folder, &prepared.written, &entries,
                      [&](const ClassTarget& target, std::string_view text) { commits.place(index, target, text); });
  } catch (...) {
    prepared.write_failure = std::current_exception();
  }
  // Written out: a program's texts run to megabytes, and files wait for their turn.
  for (RenderedClass& cls : prepared.rendered.classes) std::string().swap(cls.text);
}

FileOutcome finish_file(PreparedFile& prepared, const SourceFile& file, std::ostream& out, std::ostream& err) {
  out << "\n--- Processing: " << file.path.filename().string() << " ---\n" << prepared.notes;
  FileOutcome outcome;
  // Moved before the failure check, so a file that failed halfway still reports what it wrote.
  outcome.written = std::move(prepared.written);
  // At most one of the two is set, since place_file returns early on the first. A write failure is
  // traced under "generate", the last step recorded.
  const std::exception_ptr failure = prepared.failure ? prepared.failure : prepared.write_failure;
  if (failure) {
    outcome.error = failure_message(failure);
    out << "  [ERROR] " << outcome.error << "\n";
    out.flush();
    err << failure_trace(failure, file.path, prepared.failed_step);
    return outcome;
  }
  out << "  Success.\n";
  outcome.converted = true;
  return outcome;
}

}  // namespace cobridge
