#include "cobol_parser/cobol_parser.hpp"

#include <stdexcept>

// Placeholder implementations; replaced by the source reader and division scanner.
namespace cobridge {
CobolParser::CobolParser(std::string encoding) : encoding_(std::move(encoding)) {}
CobolProgram CobolParser::parse_file(const std::string& path) {
  CobolProgram p;
  p.source_file = path;
  return p;
}
CobolProgram CobolParser::parse_string(std::string_view) { return {}; }
std::vector<std::string> CobolParser::_preprocess(const std::vector<std::string>&) const { return {}; }
void CobolParser::_parse_program(const std::vector<std::string>&, CobolProgram&) {}
void CobolParser::_parse_identification(std::string_view, CobolProgram&) const {}
std::size_t CobolParser::_parse_environment(const std::vector<std::string>& lines, std::size_t, CobolProgram&) const {
  return lines.size();
}
std::string read_source_text(const std::string& path, const std::string&) {
  throw std::runtime_error("not implemented: " + path);
}
std::vector<std::string> split_source_lines(std::string_view) { return {}; }
}  // namespace cobridge
