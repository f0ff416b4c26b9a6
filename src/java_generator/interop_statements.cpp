#include "java_generator/java_code_generator.hpp"

// Placeholder implementations: every statement is carried over as a TODO line.
namespace cobridge {
Lines JavaCodeGenerator::_gen_call(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_xml_generate(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_xml_parse(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_json_generate(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_json_parse(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_invoke(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_enter(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_exec(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
}  // namespace cobridge
