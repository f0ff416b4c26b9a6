// Helpers shared by the main class assembly and the class extraction.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

// The paragraphs in method order: the top-level ones, then each section's in turn.
std::vector<const Paragraph*> paragraph_sequence(const CobolProgram& program);

// Adds the imports the class's own fields need: BigDecimal for a decimal field,
// List and ArrayList for a list field.
void add_field_imports(JavaClass& cls);

// The parts one after another, built with a single allocation.
inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (std::string_view part : parts) out += part;
  return out;
}

}  // namespace cobridge
