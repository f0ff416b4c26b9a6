// Naming rules shared by every stage, the PICTURE/USAGE type mapping and the word
// tables that drive statement segmentation.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cobridge {

// WS-CUSTOMER-NAME -> WsCustomerName
std::string to_pascal_case(std::string_view cobol_name);
// A name that need not be a COBOL word, such as a file name or a quoted
// PROGRAM-ID, as hyphenated words: every character other than a letter, a digit,
// "-" or "_" becomes "-". "pay roll.v2" -> pay-roll-v2.
std::string name_words(std::string_view name);
// The PascalCase form of name_words. "week-day" -> WeekDay, "pay roll.v2" -> PayRollV2.
std::string to_pascal_case_words(std::string_view name);
// WS-CUSTOMER-NAME -> wsCustomerName
std::string to_camel_case(std::string_view cobol_name);
// Makes a name built by the rules above (or from them, such as a class name
// followed by "Handler") a valid Java identifier, the same way wherever it is
// declared or referred to: a character that cannot stand in an identifier (a
// quote, a full-width hyphen) becomes "_", a name that cannot begin one (a digit
// first: 9999AbendProgram) gets "_" in front, and a reserved word (class, new,
// char, _) gets "_" behind. A valid name comes back unchanged; an empty one,
// taken for "_", gives "__".
std::string java_identifier(std::string_view name);
// java_identifier of to_camel_case and of to_pascal_case: a member name and a
// class name as declared.
std::string java_member_name(std::string_view cobol_name);
std::string java_class_name(std::string_view cobol_name);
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
