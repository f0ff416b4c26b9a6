#include "java_generator/java_code_generator.hpp"

// Placeholder implementations; replaced by the class file writer.
namespace cobridge {
JavaCodeGenerator::JavaCodeGenerator(TransformOptions options) : options_(std::move(options)) {}
std::string JavaCodeGenerator::indent_for(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += indent_unit();
  return s;
}
void JavaCodeGenerator::generate_project(const JavaProject&, const std::filesystem::path&) const {}
std::filesystem::path JavaCodeGenerator::_write_class(const JavaClass&, const std::filesystem::path& out) const {
  return out;
}
std::string JavaCodeGenerator::generate_class(const JavaClass&) const { return {}; }
Lines JavaCodeGenerator::_generate_enum(const JavaClass&) const { return {}; }
Lines JavaCodeGenerator::_generate_data_class(const JavaClass&) const { return {}; }
Lines JavaCodeGenerator::_generate_regular_class(const JavaClass&) const { return {}; }
Lines JavaCodeGenerator::_generate_field(const JavaField&, int) const { return {}; }
Lines JavaCodeGenerator::_generate_getter(const JavaField&, int) const { return {}; }
Lines JavaCodeGenerator::_generate_setter(const JavaField&, int) const { return {}; }
Lines JavaCodeGenerator::_generate_toString(const JavaClass&, int) const { return {}; }
Lines JavaCodeGenerator::_generate_method(const JavaMethod&, int) const { return {}; }
Lines JavaCodeGenerator::_generate_statements(std::span<const Statement>, int) const { return {}; }
std::string JavaCodeGenerator::_box_type(std::string_view t) { return std::string(t); }
std::optional<std::string> JavaCodeGenerator::_get_field_initializer(const JavaField&) { return std::nullopt; }
bool JavaCodeGenerator::_has_statement_type(std::span<const Statement>, StatementType) { return false; }
}  // namespace cobridge
