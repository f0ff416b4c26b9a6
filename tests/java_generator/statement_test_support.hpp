// Helpers for the statement translation tests: build statements and run them
// through the dispatcher.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "java_generator/java_code_generator.hpp"

namespace cobridge::testing {

inline Statement stmt(StatementType type, std::string text) { return Statement(type, std::move(text)); }

// The lines of one statement at the given depth (0: no indent).
inline Lines translate(StatementType type, std::string text, int depth = 0) {
  return JavaCodeGenerator()._generate_statement(stmt(type, std::move(text)), depth);
}

struct StatementCase {
  StatementType type;
  std::string cobol;
  Lines java;
};

}  // namespace cobridge::testing
