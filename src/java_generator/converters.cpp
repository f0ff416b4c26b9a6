#include "java_generator/java_code_generator.hpp"

// Placeholder implementations; replaced by the operand and condition converters.
namespace cobridge {
std::string JavaCodeGenerator::_convert_operand(std::string_view s) const { return std::string(s); }
std::string JavaCodeGenerator::_convert_condition(std::string_view s) const { return std::string(s); }
std::string JavaCodeGenerator::_convert_expression(std::string_view s) const { return std::string(s); }
std::vector<std::string> JavaCodeGenerator::_split_display_args(std::string_view s) const { return {std::string(s)}; }
std::string JavaCodeGenerator::_extract_after(std::string_view, std::string_view) const { return {}; }
}  // namespace cobridge
