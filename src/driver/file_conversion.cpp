#include "driver/file_conversion.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "oop_transformer/class_renaming.hpp"
#include "runnable_generator/runnable_generator.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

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

// A file's classes, ready to be written; `files` (with a registry only) holds
// where each class goes and a digest of its text.
struct ClassTexts {
  fs::path folder;
  RenderedProject rendered;
  std::vector<ClassFile> files;
};

// The class of the project that a rendered class was made from: the last of its
// package and name, the one whose file stays when a program has several.
const JavaClass* model_of(const JavaProject& project, const RenderedClass& rendered) {
  auto same = [&rendered](const JavaClass& cls) {
    return cls.package_name == rendered.package_name && cls.name == rendered.name;
  };
  const JavaClass* model = project.main_class && same(*project.main_class) ? &*project.main_class : nullptr;
  for (const auto* classes :
       {&project.data_classes, &project.enum_classes, &project.file_handler_classes, &project.service_classes}) {
    for (const JavaClass& cls : *classes) {
      if (same(cls)) model = &cls;
    }
  }
  return model;
}

// The digest of the class's text with a placeholder for its name: classes of one
// shape have one text under any one name.
TextDigest shape_of(const ConversionPipeline& pipeline, const JavaClass& cls) {
  JavaClass unnamed = cls;
  unnamed.name = std::string(1, '\x01');
  return digest_text(pipeline.render_class(unnamed));
}

// A rename found while settling, and the package of the class it renamed.
struct FoundRename {
  std::string package_name;
  ClassRename rename;
};

// Reports the renames in the order of the classes they renamed, the main class
// last as it is settled last. The round in which a rename is found depends on
// what the registry held when the program was named, which differs between a
// program named in its turn and one named ahead of it; the classes' order does
// not.
void report_renames(const std::vector<FoundRename>& found, const RenderedProject& rendered,
                    ConversionObserver& observer) {
  const auto& classes = rendered.classes;
  std::vector<std::pair<std::pair<bool, std::ptrdiff_t>, const ClassRename*>> ordered;
  for (const FoundRename& entry : found) {
    const auto it = std::find_if(classes.begin(), classes.end(), [&entry](const RenderedClass& cls) {
      return cls.package_name == entry.package_name && cls.name == entry.rename.written_as;
    });
    ordered.push_back({{entry.rename.kind == ClassKind::MAIN, it - classes.begin()}, &entry.rename});
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [position, rename] : ordered) observer.class_renamed(*rename);
}

// Renames each class whose file an earlier program of the run wrote with other
// text, and renders the project again, until no class is left so. The main class
// refers to the others, whose texts refer to no other class: they are settled
// first, and the main class once its text is final.
void settle_names(const ConversionPipeline& pipeline, JavaProject& project, ClassTexts& texts, OutputFolders* folders,
                  ClassNaming& naming, ConversionObserver& observer) {
  ClassPathResolver paths(texts.folder, folders);
  std::vector<FoundRename> found;
  for (;;) {
    texts.files.clear();
    // Where a program writes one path twice, the later class's file stays.
    std::map<fs::path, std::size_t> last_of_path;
    for (std::size_t i = 0; i < texts.rendered.classes.size(); ++i) {
      const RenderedClass& cls = texts.rendered.classes[i];
      // Nothing is created yet: the classes are written in order, and a class
      // that cannot be written ends the writing there (keeping the ones before).
      std::optional<fs::path> path = paths.locate(cls.package_name, cls.name);
      if (!path) break;
      texts.files.push_back({std::move(*path), digest_text(cls.text)});
      last_of_path[texts.files.back().path] = i;
    }
    std::vector<std::pair<std::size_t, std::string>> taken;
    for (std::size_t i = 0; i < texts.files.size(); ++i) {
      if (last_of_path[texts.files[i].path] != i) continue;
      if (std::optional<std::string> owner = naming.taken_by(texts.files[i])) taken.emplace_back(i, std::move(*owner));
    }
    if (taken.empty()) {
      report_renames(found, texts.rendered, observer);
      return;
    }
    const bool only_main = std::all_of(taken.begin(), taken.end(), [&](const auto& entry) {
      return texts.rendered.classes[entry.first].kind == ClassKind::MAIN;
    });
    std::set<std::pair<std::string, std::string>> renamed;
    for (const auto& [index, owner] : taken) {
      const RenderedClass& cls = texts.rendered.classes[index];
      if (cls.kind == ClassKind::MAIN && !only_main) continue;
      if (!renamed.emplace(cls.package_name, cls.name).second) continue;
      const JavaClass* model = model_of(project, cls);
      const TextDigest shape = model ? shape_of(pipeline, *model) : digest_text(cls.text);
      std::string name = naming.new_name(texts.files[index].path, cls.name, shape);
      found.push_back({cls.package_name, {cls.kind, cls.name, name, owner}});
      rename_class(project, cls.package_name, cls.name, name);
    }
    texts.rendered = pipeline.render(project);
  }
}

// The steps from the dialect to the texts for one program of the file. The
// file's dialect is told once, with its first program.
ClassTexts render_program(ConversionPipeline& pipeline, CobolProgram& program, const SourceFile& file,
                          const Detection& detection, bool first, ConversionObserver& observer,
                          const ClassPlacement& placement, std::string_view& step) {
  if (pipeline.dialect() == AUTO_DIALECT) step = "dialect detection";
  ConversionObserver unheard;
  set_dialect(pipeline, detection, program, first ? observer : unheard);
  observer.program_facts(program);

  if (pipeline.runnable()) {
    step = "generate";
    observer.generating();
    RunnableClass runnable = render_runnable_program(program, pipeline.package_name());
    ClassTexts texts{pipeline.output_folder(file), {}, {}};
    RenderedClass cls{ClassKind::MAIN, runnable.package_name, runnable.name, std::move(runnable.text)};
    cls.runnable_unsupported = runnable.unsupported;
    cls.program_id = runnable.program_id;
    cls.runnable = true;
    texts.rendered.classes.push_back(std::move(cls));
    // Nothing is created yet: a class that cannot be written says why when written.
    ClassPathResolver paths(texts.folder, placement.folders);
    for (const RenderedClass& rendered : texts.rendered.classes) {
      std::optional<fs::path> path = paths.locate(rendered.package_name, rendered.name);
      if (!path) break;
      texts.files.push_back({std::move(*path), digest_text(rendered.text)});
    }
    return texts;
  }

  step = "transform";
  observer.transforming();
  JavaProject project = pipeline.transform(program);
  observer.transformed(project);
  if (program.has_procedure_text && project.main_class && project.main_class->methods.empty()) {
    observer.procedure_not_converted();
  }

  step = "generate";
  observer.generating();
  ClassTexts texts{pipeline.output_folder(file), pipeline.render(project), {}};
  if (placement.naming) settle_names(pipeline, project, texts, placement.folders, *placement.naming, observer);
  return texts;
}

// Every step up to the classes' texts, for every program of the file in turn.
// `step` follows the steps.
ClassTexts render_file(ConversionPipeline& pipeline, const SourceFile& file, ConversionObserver& observer,
                       const ClassPlacement& placement, std::string_view& step) {
  observer.started(file);
  // One read serves the detection and the parse: the dialect is detected in the
  // source as read, before copybooks are expanded.
  std::string text = pipeline.read(file);
  observer.source_read(text);
  const Detection detection = detect(pipeline, text);
  std::vector<CobolProgram> programs = pipeline.parse_programs(file, std::move(text));
  observer.parsed(pipeline.copybook_report());
  // A later program of the source is named against the files of the earlier ones.
  auto render_and_claim = [&](std::size_t i) {
    ClassTexts next = render_program(pipeline, programs[i], file, detection, i == 0, observer, placement, step);
    if (placement.naming) placement.naming->claim_own(next.files, display_name(file));
    return next;
  };
  ClassTexts texts = render_and_claim(0);
  for (std::size_t i = 1; i < programs.size() && !texts.rendered.failure; ++i) {
    ClassTexts next = render_and_claim(i);
    std::move(next.rendered.classes.begin(), next.rendered.classes.end(), std::back_inserter(texts.rendered.classes));
    std::move(next.files.begin(), next.files.end(), std::back_inserter(texts.files));
    texts.rendered.failure = next.rendered.failure;
  }
  observer.rendered(texts.rendered);
  return texts;
}

}  // namespace

FileResult convert_file(ConversionPipeline& pipeline, const SourceFile& file, ConversionObserver& observer,
                        const ClassPlacement& placement) {
  FileResult result;
  result.failed_step = "parse";
  std::vector<ClassFile> files;
  try {
    // The program and its project are gone before the writing: only the texts
    // are needed for it.
    ClassTexts texts = render_file(pipeline, file, observer, placement, result.failed_step);
    files = std::move(texts.files);
    write_class_files(texts.rendered, texts.folder, &result.written, placement.folders, placement.place);
    observer.succeeded(texts.rendered.classes.size());
  } catch (...) {
    result.failure = std::current_exception();
  }
  if (placement.claims) {
    // What was written is the program's, also when a later class failed.
    files.resize(std::min(files.size(), result.written.size()));
    placement.claims->claim(files, display_name(file));
    if (placement.naming) placement.claims->adopt(placement.naming->decisions());
  }
  if (result.failure) observer.failed(result.failure, result.failed_step);
  return result;
}

}  // namespace cobridge
