#include "java_generator/java_code_generator.hpp"

// Placeholder implementations: every statement is carried over as a TODO line.
namespace cobridge {
Lines JavaCodeGenerator::_gen_if(const Statement& stmt, int depth) const {
  return {indent_for(depth) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_evaluate(const Statement& stmt, int depth) const {
  return {indent_for(depth) + "// TODO: " + stmt.raw_text};
}
Lines JavaCodeGenerator::_gen_perform(const Statement& stmt, std::string_view indent) const {
  return {std::string(indent) + "// TODO: " + stmt.raw_text};
}
}  // namespace cobridge
