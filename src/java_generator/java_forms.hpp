// The last step of operand, condition and expression conversion: the COBOL
// phrases that the word rewrites leave behind become Java forms. Internal to the
// Java generator.
//
//   literals          'IT''S' -> "IT'S", X'0D25' -> "\015%" (one writer, cobol_literals)
//   numbers           007 -> 7, 3000000000 -> 3000000000L
//   names             digits first or a reserved word: 1ST-TIME -> _1stTime, class -> class_
//   qualification     A OF B IN C -> c.b.a
//   reference mod.    X(3:2) -> x.substring(3 - 1).substring(0, 2), X(3:) -> x.substring(3 - 1)
//   intrinsic calls   FUNCTION CURRENT-DATE -> CobolFunctions.currentDate(),
//                     FUNCTION MAX(A B) -> CobolFunctions.max(a, b)
//   ALL literal       ALL '*' -> CobolFunctions.all("*")
//   separators        a comma or semicolon outside parentheses is white space; THEN is noise
//
// In a condition also the relations and connectives: IS [NOT] GREATER [THAN]
// [OR EQUAL] [TO], LESS, EQUAL, EQUALS, NOT =, NOT >, IS >, <>, AND, OR; the class
// tests with or without IS and NOT (X IS NOT NUMERIC -> x == null) and the sign
// tests (X IS POSITIVE -> x > 0, X ZERO -> x == 0); NOT inside a condition negates the simple
// condition after it (A = 1 AND NOT B = 2 -> ... && !(b = 2)); and abbreviated
// combined relations are expanded where the object cannot be a condition name:
// A = 1 OR 2 -> a = 1 || a = 2, A > B AND < C -> a > b && a < c.
//
// Every step is a scan over the tokens with explicit stacks: linear in the text,
// whatever its nesting.
#pragma once

#include <string>
#include <string_view>

namespace cobridge {

struct FormOptions {
  // Words are COBOL names (hyphens inside, any case) to turn into Java member
  // names; otherwise they are already Java-like and only made valid.
  bool cobol_names = false;
  // The text is a condition: relations, negation and abbreviations apply.
  bool condition = false;
};

// The class that the generated code expects to provide COBOL's intrinsic
// functions and the ALL literal.
inline constexpr std::string_view INTRINSICS_CLASS = "CobolFunctions";

// Stands for Math.pow in a text given to java_forms: the exponentiation rewrite
// runs on the COBOL text, whose names are not Java names yet, and the call's own
// name must not be taken for one. No COBOL text holds this control character.
inline constexpr char POWER_CALL_MARK = '\x02';

std::string java_forms(std::string_view text, FormOptions options);

}  // namespace cobridge
