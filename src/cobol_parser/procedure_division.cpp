#include "cobol_parser/cobol_parser.hpp"

// Placeholder implementations; replaced by the procedure division parser.
namespace cobridge {
void CobolParser::_parse_procedure_division(const std::vector<std::string>&, std::size_t, CobolProgram&) {}
std::vector<std::string> CobolParser::_segment_procedure(const std::vector<std::string>&, std::size_t) const {
  return {};
}
std::optional<Statement> CobolParser::_classify_statement(std::string_view) const { return std::nullopt; }
std::size_t CobolParser::_parse_if_block(const std::vector<std::string>&, std::size_t index, Statement&) const {
  return index + 1;
}
std::size_t CobolParser::_parse_evaluate_block(const std::vector<std::string>&, std::size_t index, Statement&) const {
  return index + 1;
}
std::size_t CobolParser::_parse_read_block(const std::vector<std::string>&, std::size_t index, Statement&) const {
  return index + 1;
}
}  // namespace cobridge
