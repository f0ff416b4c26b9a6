#include "oop_transformer/oop_transformer.hpp"

// Placeholder implementations; replaced by the main class assembly.
namespace cobridge {
OopTransformer::OopTransformer(TransformOptions options) : options_(std::move(options)) {}
JavaProject OopTransformer::transform(const CobolProgram& program) const {
  JavaProject project;
  project.main_class = _build_main_class(program, project);
  return project;
}
JavaField OopTransformer::_data_item_to_field(const DataItem& item) const { return {item.name, "String"}; }
std::string OopTransformer::_convert_value(std::string_view value, std::string_view) const {
  return std::string(value);
}
JavaClass OopTransformer::_build_main_class(const CobolProgram& program, const JavaProject&) const {
  JavaClass cls;
  cls.name = program.program_id.empty() ? "MainProgram" : program.program_id;
  cls.package_name = options_.package_name;
  return cls;
}
void OopTransformer::_flatten_group_fields(const DataItem&, JavaClass&) const {}
}  // namespace cobridge
