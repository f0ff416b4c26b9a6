// Control flow, each a Translator: IF, EVALUATE, PERFORM (of paragraphs and
// in-line, as Java loops), and the one-line kinds STOP RUN, GOBACK, EXIT,
// CONTINUE and GO TO. The block statements translate their nested statements
// through the dispatcher, deeper than the indent's depth. Internal to the Java
// generator.
#pragma once

#include <span>

#include "translator_lines.hpp"

namespace cobridge {

Translator _gen_if, _gen_evaluate, _gen_perform, _gen_stop_run, _gen_goback, _gen_exit, _gen_continue, _gen_go_to;

// An if/else-if chain over WHEN conditions (EVALUATE TRUE, SEARCH): one branch
// per WHEN, OTHER as the final else, each branch's statements one level deeper.
// Writes nothing for an empty list.
void write_when_chain(LineSink& out, std::span<const WhenBlock> whens, const Indent& indent);

}  // namespace cobridge
