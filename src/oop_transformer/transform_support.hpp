// Private to the transformer: the steps of transform and the helpers they share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

// Main class assembly and field conversion.

// The field of an elementary item, with its VALUE converted.
JavaField _data_item_to_field(const DataItem& item, const TransformOptions& options);
// The Java expression for a VALUE text in a field of the given type.
std::string _convert_value(std::string_view value, std::string_view java_type, bool literal = false);
// Reads the project's data classes and file handlers, so it runs after they are extracted.
JavaClass _build_main_class(const CobolProgram& program, const JavaProject& project, const TransformOptions& options);
// Appends the elementary items below a group, at any depth, as fields of `cls`.
void _flatten_group_fields(const DataItem& group, JavaClass& cls, const TransformOptions& options);

// Extracted classes.

std::vector<JavaClass> _extract_data_classes(const CobolProgram& program, const TransformOptions& options);
// The data class of a group, its nested groups as inner classes.
JavaClass _data_item_to_class(const DataItem& group, const TransformOptions& options);
std::vector<JavaClass> _extract_enums(const CobolProgram& program, const TransformOptions& options);
std::vector<JavaClass> _extract_file_handlers(const CobolProgram& program, const TransformOptions& options);
std::vector<JavaClass> _extract_service_classes(const CobolProgram& program, const JavaProject& project,
                                                const TransformOptions& options);

// Shared by the steps.

// The paragraphs in method order: the top-level ones, then each section's in turn.
std::vector<const Paragraph*> paragraph_sequence(const CobolProgram& program);
// Where the program starts: its first paragraph after the declarative sections
// (nothing when there is none).
const Paragraph* entry_paragraph(const CobolProgram& program);

// The method a paragraph becomes: named in camel case, with the paragraph's
// statements, and commented with `comment_lead` and the paragraph's name.
JavaMethod paragraph_method(const Paragraph& paragraph, std::string_view comment_lead);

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
