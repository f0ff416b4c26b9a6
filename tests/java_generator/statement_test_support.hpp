// Helpers for the Java generator tests: collect what a renderer or translator
// writes as a list of lines, and run statements through the dispatcher.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "line_sink.hpp"
#include "method_body.hpp"
#include "statement_dispatch.hpp"

namespace cobridge {

using Lines = std::vector<std::string>;

namespace testing {

// Lines as separate strings.
class ListSink final : public LineSink {
 public:
  explicit ListSink(Lines& lines) : lines_(lines) {}
  std::string& open_line() override { return lines_.emplace_back(); }

 private:
  Lines& lines_;
};

// What `write(sink)` writes, line by line.
template <typename Write>
Lines collect_lines(Write&& write) {
  Lines lines;
  ListSink sink(lines);
  write(static_cast<LineSink&>(sink));
  return lines;
}

inline Statement stmt(StatementType type, std::string text) { return Statement(type, std::move(text)); }

// The lines of one statement at the given depth (0: no indent).
inline Lines translate(const Statement& statement, int depth = 0) {
  return collect_lines([&](LineSink& out) { _generate_statement(out, statement, depth); });
}
inline Lines translate(StatementType type, std::string text, int depth = 0) {
  return translate(stmt(type, std::move(text)), depth);
}
// The lines of a statement list, one statement after the other.
inline Lines translate_all(std::span<const Statement> statements, int depth = 0) {
  return collect_lines([&](LineSink& out) { _generate_statements(out, statements, depth); });
}

// The lines of a method body made of the statements, at the given depth.
inline Lines method_body(std::span<const Statement> statements, int depth = 0) {
  return collect_lines([&](LineSink& out) { write_method_body(out, statements, depth); });
}

// Every paragraph of the program in method order (top-level ones, then each
// section's), its name followed by its method body one level in.
inline Lines paragraph_bodies(const CobolProgram& program) {
  Lines lines;
  auto add = [&](const Paragraph& paragraph) {
    lines.push_back(paragraph.name + ":");
    const Lines body = method_body(paragraph.statements, 1);
    lines.insert(lines.end(), body.begin(), body.end());
  };
  for (const Paragraph& paragraph : program.paragraphs) add(paragraph);
  for (const Section& section : program.sections) {
    for (const Paragraph& paragraph : section.paragraphs) add(paragraph);
  }
  return lines;
}

struct StatementCase {
  StatementType type;
  std::string cobol;
  Lines java;
};

}  // namespace testing
}  // namespace cobridge
