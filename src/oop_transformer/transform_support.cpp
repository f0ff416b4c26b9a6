// Helpers shared by the main class assembly and the class extraction.
#include "transform_support.hpp"

#include <algorithm>

#include "cobol_parser/naming.hpp"

namespace cobridge {

// Turns paragraphs into methods and works out imports for the main class and the extracted classes
// alike. Results point into the program instead of copying it, so its lists must stay alive and
// unchanged while they are in use. _build_main_class finds the entry method by comparing addresses
// from paragraph_sequence and entry_paragraph, so both must be given the same program object.
std::vector<const Paragraph*> paragraph_sequence(const CobolProgram& program) {
  std::vector<const Paragraph*> sequence;
  std::size_t count = program.paragraphs.size();
  for (const Section& s : program.sections) count += s.paragraphs.size();
  sequence.reserve(count);
  for (const Paragraph& p : program.paragraphs) sequence.push_back(&p);
  for (const Section& s : program.sections) {
    for (const Paragraph& p : s.paragraphs) sequence.push_back(&p);
  }
  return sequence;
}

const Paragraph* entry_paragraph(const CobolProgram& program) {
  if (!program.paragraphs.empty()) return &program.paragraphs.front();
  // With declarative_sections at 2 the search starts at sections[2], passing over sections without
  // paragraphs.
  for (std::size_t i = program.declarative_sections; i < program.sections.size(); ++i) {
    if (!program.sections[i].paragraphs.empty()) return &program.sections[i].paragraphs.front();
  }
  return nullptr;
}

JavaMethod paragraph_method(const Paragraph& paragraph, std::string_view comment_lead) {
  JavaMethod method;
  method.name = java_member_name(paragraph.name);
  method.body_statements = paragraph.statements;
  method.original_paragraph = paragraph.name;
  method.source_line = paragraph.source_line;
  method.comment = concat({comment_lead, paragraph.name});
  return method;
}

void add_field_imports(JavaClass& cls) {
  const auto& fields = cls.fields;
  // Matches by substring, so short and qualified type names both count.
  if (std::any_of(fields.begin(), fields.end(),
                  [](const JavaField& f) { return f.java_type.find("BigDecimal") != std::string::npos; })) {
    cls.imports.insert("java.math.BigDecimal");
  }
  if (std::any_of(fields.begin(), fields.end(), [](const JavaField& f) { return f.is_array; })) {
    cls.imports.insert("java.util.List");
    cls.imports.insert("java.util.ArrayList");
  }
}

}  // namespace cobridge
