#include "java_generator/java_code_generator.hpp"

// Placeholder implementations: every statement is carried over as a TODO line.
namespace cobridge {
Lines JavaCodeGenerator::_gen_move(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_add(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_subtract(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_multiply(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_divide(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_compute(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_initialize(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_string_stmt(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_set(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
}  // namespace cobridge
