/*
 * Converts one source file while gathering its console lines and facts, and prints them in a
 * separate step. convert_for_console hands the pipeline an observer that writes into a
 * ConsoleFile, so the conversion itself prints nothing. Depending on the turn, the classes are
 * either staged in that ConsoleFile and published in the registry, or placed directly.
 * print_file_block later turns the notes and the result into the file's console block.
 */
#include "console_file.hpp"

#include <ostream>

namespace cobridge {
namespace {

// Says each step in the console's words, into the file's notes.
class ConsoleNotes final : public ConversionObserver {
 public:
  // FACTS_AND_TEXTS sets both flags, so keep_texts_ implies gather_facts_.
  ConsoleNotes(ConsoleFile& converted, Gather gather)
      : converted_(converted),
        gather_facts_(gather != Gather::NOTHING),
        keep_texts_(gather == Gather::FACTS_AND_TEXTS) {}

  void source_read(std::string_view text) override {
    if (keep_texts_) converted_.source_text = text;
  }

  void parsed(const CopybookReport& copybooks) override {
    // Copybook warnings first: they are about the source as read.
    converted_.notes += copybook_warning_lines(copybooks);
    if (gather_facts_) converted_.copybooks = copybooks;
  }
  void dialect_detected(VendorType vendor) override {
    converted_.notes += "  Vendor detected: " + vendor_label(vendor) + "\n";
    // Set whatever was asked for; CHOSEN, the default, remains when neither dialect callback runs.
    converted_.dialect_source = DialectSource::DETECTED;
  }
  void dialect_warning(const std::exception_ptr& failure) override {
    converted_.notes += "  Warning: Vendor detection failed: " + failure_message(failure) + "\n";
    converted_.dialect_source = DialectSource::DETECTION_FAILED;
  }
  // Called once per program of the source: the first names the file, and the
  // counts are the source's.
  void program_facts(const CobolProgram& program) override {
    if (!gather_facts_) return;
    // `parsed` is still false only for the first program, so this test must come before the next
    // line sets it. Later programs add to the counts and overwrite dialect_code.
    if (!converted_.parsed) converted_.program_id = program.program_id;
    converted_.parsed = true;
    converted_.dialect_code = program.vendor_type;
    converted_.counts += count_program(program);
  }
  void class_renamed(const ClassRename& rename) override {
    converted_.notes += class_rename_warning(rename);
    if (gather_facts_) converted_.renames.push_back(rename);
  }
  void procedure_not_converted() override {
    converted_.notes += std::string(PROCEDURE_NOT_CONVERTED_WARNING) + "\n";
    converted_.procedure_not_converted = true;
  }
  void rendered(const RenderedProject& rendered) override {
    // Comes before the gather test because the CALL registry needs the runnable programs even when
    // no report was asked for.
    for (const RenderedClass& cls : rendered.classes) {
      if (cls.runnable) converted_.runnable_programs.push_back({cls.package_name, cls.program_id, cls.name});
    }
    if (!gather_facts_) return;
    for (const RenderedClass& cls : rendered.classes) {
      converted_.classes.push_back({cls.kind, cls.name, count_todo_lines(cls.text), cls.statements_as_comments,
                                    cls.origins, cls.runnable_unsupported, cls.package_name, cls.program_id});
      // Pushed in step with `classes`, so the same index finds a class and its text.
      if (keep_texts_) converted_.class_texts.push_back(cls.text);
    }
  }

 private:
  ConsoleFile& converted_;
  bool gather_facts_;
  bool keep_texts_;
};

}  // namespace

ConsoleFile convert_for_console(ConversionPipeline& pipeline, const SourceFile& file, std::size_t index, Gather gather,
                                OutputFolders* folders, ClassRegistry& registry, Turn turn) {
  ConsoleFile converted;
  ConsoleNotes notes(converted, gather);
  ClassNaming naming(registry, turn == Turn::AHEAD ? index : SETTLED_ONLY);
  ClassPlacement placement{folders, {}, &naming, &registry};
  // The folders are not yet settled for this file, so each class goes to `staged` through the
  // callback, which holds a reference to `converted`.
  if (turn == Turn::AHEAD) {
    placement.claims = nullptr;
    placement.place = [&converted, &registry](const ClassTarget& target, std::string_view text) {
      converted.staged.place(target, text, &registry);
    };
  }
  converted.result = convert_file(pipeline, file, notes, placement);
  if (turn == Turn::AHEAD) {
    converted.naming_decisions = naming.decisions();
    converted.taken_files = naming.taken_files();
    // Comes last, once the staged files and naming decisions are complete, since other files'
    // naming may consult them.
    registry.publish(index, {converted.staged.files(), converted.naming_decisions, display_name(file)});
  }
  return converted;
}

void print_file_block(const ConsoleFile& converted, const SourceFile& file, std::ostream& out, std::ostream& err) {
  out << "\n--- Processing: " << file.path.filename().string() << " ---\n" << converted.notes;
  const FileResult& result = converted.result;
  if (!result.converted()) {
    out << "  [ERROR] " << failure_message(result.failure) << "\n";
    // Flushed before the trace goes to `err`, so that the block comes first where both streams
    // reach the same terminal.
    out.flush();
    err << failure_trace(result.failure, file.path, result.failed_step);
    return;
  }
  out << "  Success.\n";
}

}  // namespace cobridge
