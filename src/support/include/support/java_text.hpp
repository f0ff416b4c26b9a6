// Java's lexical rules as the generated sources need them: which characters and
// words make an identifier, how a text value is written as a string literal and
// a whole number as a numeric literal, and whether a text is one Java expression.
// Shared by the transformer, the statement translation and the vendor
// translators, so that declarations and references are written the same way.
#pragma once

#include <string>
#include <string_view>

namespace cobridge::java {

// Keywords, the literals true, false and null, the underscore and the
// restricted identifier yield (a call yield() does not parse): the words that
// cannot name a field, a method or a class.
bool is_reserved_word(std::string_view word);

// Characters that may begin and continue a Java identifier: letters, digits
// (not first), currency signs, connecting punctuation and combining marks of the
// Unicode version the targeted Java release knows. Stricter than the language
// in one respect: the ignorable control and format characters are left out.
bool is_identifier_start(char32_t cp);
bool is_identifier_part(char32_t cp);

// A valid identifier that is not a reserved word.
bool is_identifier(std::string_view text);

// Java's own white space (blank, tab, form feed, line ends): other Unicode white
// space, such as the no-break or the ideographic space, is an illegal character
// in Java source outside literals and comments.
bool is_white_space(char32_t cp);

// The text as a Java string literal: in double quotes, with backslashes and
// double quotes escaped and control characters written as octal escapes.
std::string string_literal(std::string_view value);

// A whole number given as ASCII decimal digits (no sign) as a Java literal of the
// smallest type that holds it: int without a suffix, long with "L", larger values
// as a BigDecimal built from their text. Leading zeros are dropped ("007" gives
// 7, never an octal literal); no digits at all give "0".
std::string integer_literal(std::string_view digits);

// True when the text is exactly one Java expression of the forms the generator
// writes: names, literals, parenthesised groups, calls, member selections,
// object creation, unary and binary operators (assignment included, which Java
// parses anywhere an operator may stand). Stricter than Java in places (a cast
// is not accepted), never more lenient. Linear in the text, whatever its nesting.
bool is_expression(std::string_view text);

}  // namespace cobridge::java
