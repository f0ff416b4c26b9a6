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

// The lines (a comment naming the routine, then the filled template as a
// statement) for a CALL of a listed routine, any case; absent for other names.
// `args` are Java expressions; arguments that the statement does not use follow
// it on a "// TODO: arguments left out:" line. A template that is a value (the
// bit routines, CBL_GET_CSR_POS, CBL_TOUPPER, CBL_TOLOWER, CBL_READ_KBD_CHAR)
// is assigned to the argument the routine stores its result in, that of
// CBL_CHECK_FILE_EXIST to returnCode. When an argument is missing, the
// placeholder stays as written and the statement is a TODO comment.
std::optional<std::vector<std::string>> generate_gnucobol_call_java(std::string_view program_name,
                                                                    const std::vector<std::string>& args,
                                                                    std::string_view indent);

}  // namespace cobridge
