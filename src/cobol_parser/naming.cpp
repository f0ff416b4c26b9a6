#include "cobol_parser/naming.hpp"

// Placeholder implementations; replaced by the naming rules.
namespace cobridge {
const std::array<std::string_view, 39> COBOL_VERBS = {};
const std::array<std::string_view, 16> BLOCK_TERMINATORS = {};
std::string to_pascal_case(std::string_view cobol_name) { return std::string(cobol_name); }
std::string to_camel_case(std::string_view cobol_name) { return std::string(cobol_name); }
std::string pic_to_java_type(std::string_view, std::string_view) { return "String"; }
bool is_cobol_verb(std::string_view) { return false; }
bool is_block_terminator(std::string_view) { return false; }
std::string _first_word(std::string_view) { return {}; }
bool _is_verb_start(std::string_view) { return false; }
}  // namespace cobridge
