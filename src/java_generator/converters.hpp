// Operand, condition and expression conversion: pure text rewrites from the
// pieces that the statement translators cut out of a statement to Java
// expressions. None fails: every input gives a text. Internal to the Java
// generator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// One operand (literal, figurative constant, data name, qualified or
// subscripted name) as a Java expression.
std::string _convert_operand(std::string_view cobol_operand);
// A condition as a Java boolean expression, without the parentheses of the
// statement around it.
std::string _convert_condition(std::string_view cobol_condition);
// The right-hand side of a COMPUTE.
std::string _convert_expression(std::string_view cobol_expr);
// The arguments of a DISPLAY: quoted literals whole, everything else cut at blanks.
std::vector<std::string> _split_display_args(std::string_view text);
// What follows the first occurrence of `keyword` and white space, trimmed; empty
// when there is none.
std::string _extract_after(std::string_view text, std::string_view keyword);

}  // namespace cobridge
