// Data statements: MOVE, the four arithmetic verbs, COMPUTE, INITIALIZE, STRING
// and SET, each a Translator. Internal to the Java generator.
#pragma once

#include "translator_lines.hpp"

namespace cobridge {

Translator _gen_move, _gen_add, _gen_subtract, _gen_multiply, _gen_divide, _gen_compute, _gen_initialize,
    _gen_string_stmt, _gen_set;

}  // namespace cobridge
