#include "java_generator/java_code_generator.hpp"

// Placeholder implementations: every statement is carried over as a TODO line.
namespace cobridge {
Lines JavaCodeGenerator::_generate_statement(const Statement& stmt, int depth) const {
  return {indent_for(depth) + "// TODO: " + stmt.raw_text};
}
}  // namespace cobridge
