#include "oop_transformer/oop_transformer.hpp"

// Placeholder implementations; replaced by the class extraction.
namespace cobridge {
std::vector<JavaClass> OopTransformer::_extract_data_classes(const CobolProgram&) const { return {}; }
JavaClass OopTransformer::_data_item_to_class(const DataItem& group) const { return {group.name}; }
std::vector<JavaClass> OopTransformer::_extract_enums(const CobolProgram&) const { return {}; }
std::vector<JavaClass> OopTransformer::_extract_file_handlers(const CobolProgram&) const { return {}; }
std::vector<JavaClass> OopTransformer::_extract_service_classes(const CobolProgram&, const JavaProject&) const {
  return {};
}
}  // namespace cobridge
