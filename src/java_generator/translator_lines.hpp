// What the statement translators share: their one signature, and the line
// shapes they write. Internal to the Java generator.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "line_sink.hpp"
#include "statement_patterns.hpp"

namespace cobridge {

// A statement translator: writes the statement's lines into the sink, each led
// by the indent (whose depth the block statements nest from).
using Translator = void(LineSink& out, const Statement& stmt, const Indent& indent);

// "{indent}// TODO: {text}": how a shape or clause that no pattern fits reaches the Java.
void write_todo_line(LineSink& out, std::string_view indent, std::string_view text);
// The statement's TODO line in place of a translation, noted as a statement kept
// only as a comment.
void keep_as_comment(LineSink& out, const Statement& stmt, std::string_view indent);

// The pieces of the statement's text that `pattern` captures. When the pattern
// does not fit, the statement is kept as a comment and nothing comes back.
std::optional<PatternMatch> match_or_todo(LineSink& out, const Statement& stmt, std::string_view indent,
                                          const StatementPattern& pattern);

// One line per white-space separated word of `receivers`, in order: the indent,
// the word's camelCase form, then the parts. Every word counts, COBOL phrase
// words included. When there is no word at all (the text ended right after its
// keyword), the statement is kept as a comment instead, so that it is never
// dropped without a trace.
void write_line_per_receiver(LineSink& out, const Statement& stmt, std::string_view indent,
                             std::string_view receivers, std::initializer_list<std::string_view> parts);

// The operands of a statement's text, in order: literals whole (doubled quotes
// included), a subscript or reference modification with the name before it,
// even across blanks, OF and IN qualification with both names, and FUNCTION or
// ALL with the word after them. Blanks, commas and semicolons separate. Each
// piece views `text`.
std::vector<std::string_view> statement_operands(std::string_view text);

// The rest of `text` from the start of `piece` (which views `text`), trimmed.
std::string_view text_from(std::string_view text, std::string_view piece);

}  // namespace cobridge
