#include "cobol_parser/cobol_parser.hpp"

// Placeholder implementations; replaced by the data division parser.
namespace cobridge {
std::pair<std::vector<DataEntry>, std::size_t> CobolParser::_join_data_statements(const std::vector<std::string>& lines,
                                                                                   std::size_t) const {
  return {{}, lines.size()};
}
std::size_t CobolParser::_parse_file_section(const std::vector<std::string>& lines, std::size_t, CobolProgram&) {
  return lines.size();
}
std::size_t CobolParser::_parse_data_section(const std::vector<std::string>& lines, std::size_t,
                                             std::vector<DataItem>&) {
  return lines.size();
}
void CobolParser::_parse_data_statement(std::string_view, std::vector<DataItem>&) const {}
void CobolParser::_place_data_item(DataItem item, std::vector<DataItem>& target) const {
  target.push_back(std::move(item));
}
DataItem* CobolParser::_find_parent(std::vector<DataItem>&, int) const { return nullptr; }
DataItem* CobolParser::_find_parent_recursive(DataItem&, int) const { return nullptr; }
}  // namespace cobridge
