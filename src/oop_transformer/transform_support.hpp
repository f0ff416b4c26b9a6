// Helpers shared by the main class assembly and the class extraction.
#pragma once

#include <vector>

#include "cobol_parser/program_model.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

// The paragraphs in method order: the top-level ones, then each section's in turn.
std::vector<const Paragraph*> paragraph_sequence(const CobolProgram& program);

// Adds the imports the class's own fields need: BigDecimal for a decimal field,
// List and ArrayList for a list field.
void add_field_imports(JavaClass& cls);

}  // namespace cobridge
