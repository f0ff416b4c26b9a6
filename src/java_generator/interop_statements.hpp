// Statements that reach beyond the program, each a Translator: CALL, the XML
// and JSON statements, INVOKE, ENTER and the embedded EXEC blocks (all four
// EXEC kinds go to _gen_exec). Internal to the Java generator.
#pragma once

#include "translator_lines.hpp"

namespace cobridge {

Translator _gen_call, _gen_xml_generate, _gen_xml_parse, _gen_json_generate, _gen_json_parse, _gen_invoke, _gen_enter,
    _gen_exec;

}  // namespace cobridge
