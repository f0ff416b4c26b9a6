// The GnuCOBOL runtime routines (CBL_... and SYSTEM) that a CALL may name, each
// with a Java template in which {0}, {1} and {2} stand for the CALL arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

struct GnuCobolRoutine {
  std::string_view name;  // upper case
  std::string_view java;
  std::string_view desc;
};

extern const GnuCobolRoutine GNUCOBOL_CBL_ROUTINES[22];

// The routine of that name (upper case, exact), or null.
const GnuCobolRoutine* find_gnucobol_routine(std::string_view upper_name);

// Two lines (a comment naming the routine, then the filled template as a
// statement) for a CALL of a listed routine, any case; absent for other names.
// `args` are Java expressions; surplus arguments are dropped. A template that is
// a value (CBL_AND and the other bit routines, CBL_GET_CSR_POS) is assigned to
// the argument the routine stores its result in. When an argument is missing,
// the placeholder stays as written and the statement is a TODO comment.
std::optional<std::vector<std::string>> generate_gnucobol_call_java(std::string_view program_name,
                                                                    const std::vector<std::string>& args,
                                                                    std::string_view indent);

}  // namespace cobridge
