// The parser's entry points: reading, normalisation, COPY expansion and the
// division scanner, one after another.
#include "cobol_parser/cobol_parser.hpp"

#include "cobol_parser/source_reader.hpp"
#include "division_scanner.hpp"
#include "normalisation.hpp"
#include "program_units.hpp"

namespace cobridge {

CobolParser::CobolParser(std::string encoding) : encoding_(std::move(encoding)) {}

CobolProgram CobolParser::parse_file(const std::string& path) {
  return parse_file(path, read_source_text(path, encoding_));
}

CobolProgram CobolParser::parse_file(const std::string& path, std::string decoded_text) {
  // Keeps the first program of the file and discards the others. front() needs a non-empty vector,
  // so this relies on _parse_programs returning at least one program.
  return std::move(parse_file_programs(path, std::move(decoded_text)).front());
}

std::vector<CobolProgram> CobolParser::parse_file_programs(const std::string& path, std::string decoded_text) {
  std::vector<std::uint32_t> origins;
  std::vector<std::string> logical = _preprocess_text(decoded_text, LineBreaks::SOURCE_FILE, source_format_, &origins);
  // Swapping with a temporary releases the buffer here, which clear() need not do.
  std::string().swap(decoded_text);  // a program's text runs to megabytes: the lines hold it now
  logical = expand_copy_members(std::move(logical), path, origins);
  return _parse_programs(logical, path, origins);
}

CobolProgram CobolParser::parse_string(std::string_view source) {
  std::vector<std::uint32_t> origins;
  // The origins are bound by reference, so expand_copy_members sees them filled by
  // _preprocess_text in whatever order the arguments are evaluated.
  std::vector<std::string> logical =
      expand_copy_members(_preprocess_text(source, LineBreaks::ALL, source_format_, &origins), {}, origins);
  CobolProgram program;
  _parse_program(logical, program, origins);
  return program;
}

std::vector<std::string> CobolParser::expand_copy_members(std::vector<std::string> logical_lines,
                                                          const std::filesystem::path& program_file,
                                                          std::vector<std::uint32_t>& origins) {
  // The origins are moved in and replaced below by those of the expanded lines, so callers must
  // use them only together with the returned lines. The report of an earlier parse is overwritten
  // as well.
  CopybookExpansion expansion = expand_copybooks(std::move(logical_lines), copybook_dirs_, encoding_, source_format_,
                                                 program_file, std::move(origins));
  copybook_report_ = std::move(expansion.report);
  origins = std::move(expansion.origins);
  // A member of a local is not moved implicitly on return; without std::move the lines would be
  // copied.
  return std::move(expansion.lines);
}

}  // namespace cobridge
