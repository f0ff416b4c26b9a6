// What the statement translators share: their one signature, and the line
// shapes they write. Internal to the Java generator.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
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

// The Java pieces of a statement. Each is nothing when the COBOL text has no
// Java form that parses; the translator then keeps the whole statement as a
// comment, so that no line it writes is broken.
using JavaPiece = std::optional<std::string>;

// A sending value: _convert_operand, when it gives one Java expression.
JavaPiece java_value(std::string_view operand);
// An arithmetic expression: _convert_expression, checked the same way.
JavaPiece java_expression(std::string_view expr);
// A receiving item: its camelCase form when that is a name (made valid) or a
// subscripted name Java reads, else the item with its COBOL forms written in
// Java (reference modification, qualification). A literal or a number receives
// nothing, so it has no form.
JavaPiece java_receiver(std::string_view item);
// An argument passed to a called program or method: a receiving item when it
// names one, else a value (a literal BY CONTENT).
JavaPiece java_argument(std::string_view item);
// A receiving item in Java, and whether ROUNDED follows it: the word belongs to
// the receiver before it and names no item of its own.
struct JavaReceiver {
  std::string java;
  bool rounded = false;
};
// The receiving items of a list, each a piece of its own: the list is split at
// white space outside parentheses and literals (T(I + 1) is one item), a name
// keeps its qualification (B OF C is one item, c.b), and the commas and
// semicolons that separate items are dropped. Nothing when an item has no form
// or the list is empty.
std::optional<std::vector<JavaReceiver>> java_receivers(std::string_view list);
// The items of a list as split for java_receivers, without conversion.
std::vector<std::string_view> list_items(std::string_view list);
// What a receiver's line ends with: a note that COBOL rounds the value it stores.
std::string_view rounded_note(const JavaReceiver& receiver);
// A Java name made of a COBOL name and a suffix: IN-FILE and "Handler" give
// inFileHandler, the same name the transformer declares.
std::string java_name_with(std::string_view cobol_name, std::string_view suffix);

// A condition in Java. When the COBOL condition has no Java form, "true" stands
// for it, and the TODO line that write_condition_todo puts first into the block
// the condition guards carries the COBOL text.
struct JavaCondition {
  std::string java;
  bool translated;
  std::string_view cobol;  // set when not translated
};
JavaCondition java_condition(std::string_view cobol_condition);
// "{indent}{unit}// TODO: condition - {text}" for an untranslated condition.
void write_condition_todo(LineSink& out, std::string_view indent, const JavaCondition& condition);

// One line per receiving item of `receivers` (java_receivers), in order: the
// indent, the item's Java form, then the parts, then the ROUNDED note. When there is no item at all (the text ended
// right after its keyword) or an item has no Java form, the statement is kept as a comment instead, so that it is never
// dropped without a trace.
void write_line_per_receiver(LineSink& out, const Statement& stmt, std::string_view indent, std::string_view receivers,
                             std::initializer_list<std::string_view> parts);

// The operands of a statement's text, in order: literals whole (doubled quotes
// included), a subscript or reference modification with the name before it,
// even across blanks, OF and IN qualification with both names, and FUNCTION or
// ALL with the word after them. Blanks, commas and semicolons separate. Each
// piece views `text`.
std::vector<std::string_view> statement_operands(std::string_view text);

// The rest of `text` from the start of `piece` (which views `text`), trimmed.
std::string_view text_from(std::string_view text, std::string_view piece);

}  // namespace cobridge
