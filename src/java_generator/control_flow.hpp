// Control flow, each a Translator: IF, EVALUATE, PERFORM of paragraphs and the
// one-line kinds STOP RUN, GOBACK and EXIT (both _gen_return), CONTINUE and
// GO TO. IF and EVALUATE translate their nested statements through the
// dispatcher, one or two levels deeper than the indent's depth. Internal to the
// Java generator.
#pragma once

#include "java_generator/translator_lines.hpp"

namespace cobridge {

Translator _gen_if, _gen_evaluate, _gen_perform, _gen_stop_run, _gen_return, _gen_continue, _gen_go_to;

}  // namespace cobridge
