// Turns COBOL exponentiation (a ** b) in an arithmetic expression into calls of
// Java's Math.pow, leaving every other character of the expression as written.
// Internal to the Java generator.
#pragma once

#include <string>
#include <string_view>

namespace cobridge {

// Each operand of ** is delimited as COBOL reads it: a number (a floating-point
// one with its exponent), a literal, a name with its subscripts or reference
// modification and its OF/IN qualification, a parenthesised group, or a
// FUNCTION call, each with any unary signs in front
// (unary signs bind tighter than **). ** binds tighter than * and /, and a chain
// groups from the left, as COBOL evaluates it: A ** B ** C becomes
// Math.pow(Math.pow(A, B), C). Groups, subscripts and function arguments are
// rewritten inside as well. A ** without an operand on either side stays as
// written. Runs in time linear in the text, whatever its nesting. `callee` is
// written in place of Math.pow (a mark that a later pass turns into the call).
std::string rewrite_exponentiation(std::string_view expr, std::string_view callee = "Math.pow");

}  // namespace cobridge
