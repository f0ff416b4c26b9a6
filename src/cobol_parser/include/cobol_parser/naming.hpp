// Naming rules shared by every stage, the PICTURE/USAGE type mapping and the word
// tables that drive statement segmentation.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cobridge {

// WS-CUSTOMER-NAME -> WsCustomerName
std::string to_pascal_case(std::string_view cobol_name);
// WS-CUSTOMER-NAME -> wsCustomerName
std::string to_camel_case(std::string_view cobol_name);
// The Java type name of an elementary item, e.g. "int", "String", "java.math.BigDecimal".
std::string pic_to_java_type(std::string_view picture, std::string_view usage = "");

// The 39 words that begin a statement, and the 16 scope terminators (upper case).
extern const std::array<std::string_view, 39> COBOL_VERBS;
extern const std::array<std::string_view, 16> BLOCK_TERMINATORS;
bool is_cobol_verb(std::string_view upper_word);
bool is_block_terminator(std::string_view upper_word);

// First word of the trimmed text, upper-cased; empty when there is none.
std::string _first_word(std::string_view text);
// True when the first word is a verb, a block terminator, ELSE or WHEN.
bool _is_verb_start(std::string_view text);

}  // namespace cobridge
