// The transformer's entry point: the extraction steps and the main class, each
// gated by its option, in the order the main class depends on.
#include "oop_transformer/oop_transformer.hpp"

#include "oop_transformer/class_renaming.hpp"
#include "transform_support.hpp"

namespace cobridge {

OopTransformer::OopTransformer(TransformOptions options) : options_(std::move(options)) {}

JavaProject OopTransformer::transform(const CobolProgram& program) const {
  JavaProject project;
  if (options_.extract_data_classes) project.data_classes = _extract_data_classes(program, options_);
  if (options_.extract_enums) project.enum_classes = _extract_enums(program, options_);
  if (options_.extract_file_handlers) project.file_handler_classes = _extract_file_handlers(program, options_);
  project.main_class = _build_main_class(program, project, options_);
  if (options_.group_related_paragraphs) {
    project.service_classes = _extract_service_classes(program, project, options_);
  }
  name_classes_apart(project);
  return project;
}

}  // namespace cobridge
