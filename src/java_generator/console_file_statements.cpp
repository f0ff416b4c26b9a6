#include "java_generator/java_code_generator.hpp"

// Placeholder implementations: every statement is carried over as a TODO line.
namespace cobridge {
Lines JavaCodeGenerator::_gen_display(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_accept(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_open(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_close(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_read(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_write(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
}  // namespace cobridge
