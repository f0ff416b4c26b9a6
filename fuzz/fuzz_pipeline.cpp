// The whole per-file path of one source text, short of writing files: parse
// into its programs, detect the dialect, transform, and render every class to text.
#include <cstddef>
#include <cstdint>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/source_reader.hpp"
#include "fuzz_input.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

namespace {

// Lines as the batch hands them to dialect detection: each keeps a line feed.
std::vector<std::string> lines_with_ends(std::string_view text) {
  std::vector<std::string> lines = cobridge::split_lines(text, cobridge::LineBreaks::SOURCE_FILE);
  for (std::string& line : lines) line += '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cobridge;
  const std::string source = fuzz::decoded(data, size);
  const std::string vendor(vendor_code(detect_vendor(lines_with_ends(source))));
  CobolParser parser;
  // As a file: the source is cut into its programs and methods first. The path
  // names no real folder, so no copybook is found.
  std::vector<CobolProgram> programs = parser.parse_file_programs("fuzz-input.cbl", source);

  const OopTransformer transformer;
  const JavaCodeGenerator generator;
  std::size_t total = 0;
  for (CobolProgram& program : programs) {
    program.vendor_type = vendor;
    const JavaProject project = transformer.transform(program);
    if (project.main_class) total += generator.generate_class(*project.main_class).size();
    for (const auto* kind :
         {&project.data_classes, &project.enum_classes, &project.file_handler_classes, &project.service_classes}) {
      for (const JavaClass& cls : *kind) total += generator.generate_class(cls).size();
    }
  }
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
