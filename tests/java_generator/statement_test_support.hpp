// Helpers for the statement translation tests: build statements and run them
// through the dispatcher, collecting the lines written.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "java_generator/java_code_generator.hpp"
#include "java_generator/line_sink.hpp"

namespace cobridge::testing {

inline Statement stmt(StatementType type, std::string text) { return Statement(type, std::move(text)); }

// The lines of one statement at the given depth (0: no indent).
inline Lines translate(const Statement& statement, int depth = 0) {
  return collect_lines([&](LineSink& out) { JavaCodeGenerator()._generate_statement(out, statement, depth); });
}
inline Lines translate(StatementType type, std::string text, int depth = 0) {
  return translate(stmt(type, std::move(text)), depth);
}
// The lines of a statement list, one statement after the other.
inline Lines translate_all(std::span<const Statement> statements, int depth = 0) {
  return collect_lines([&](LineSink& out) { JavaCodeGenerator()._generate_statements(out, statements, depth); });
}

struct StatementCase {
  StatementType type;
  std::string cobol;
  Lines java;
};

}  // namespace cobridge::testing
