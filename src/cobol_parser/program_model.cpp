/*
 * Gives the program model its behaviour: fixed texts for statement types and phrase kinds,
 * teardown of nested statements, and the Java type and names of a data item. The texts are found
 * by using the enum value as an index, so tables and enums must keep the same order. Statements
 * are torn down with a work list instead of recursion, so deep nesting does not use up the call
 * stack.
 */
#include "cobol_parser/program_model.hpp"

#include "cobol_parser/naming.hpp"

namespace cobridge {
namespace {

// A missing entry would still compile and leave an empty text at the end.
constexpr std::array<std::string_view, STATEMENT_TYPE_COUNT> STATEMENT_TYPE_TEXTS = {
    "MOVE",      "ADD",           "SUBTRACT",   "MULTIPLY",  "DIVIDE",       "COMPUTE",    "IF",
    "ELSE",      "END-IF",        "EVALUATE",   "WHEN",      "END-EVALUATE", "PERFORM",    "DISPLAY",
    "ACCEPT",    "READ",          "WRITE",      "OPEN",      "CLOSE",        "STOP RUN",   "GOBACK",
    "CALL",      "STRING",        "UNSTRING",   "INSPECT",   "INITIALIZE",   "SET",        "EXIT",
    "CONTINUE",  "GO TO",         "EXEC SQL",   "EXEC CICS", "EXEC DLI",     "EXEC OTHER", "XML GENERATE",
    "XML PARSE", "JSON GENERATE", "JSON PARSE", "INVOKE",    "ENTER",        "UNKNOWN",
};

constexpr std::array<std::string_view, PHRASE_KIND_COUNT> PHRASE_KIND_TEXTS = {
    "AT END",      "NOT AT END",      "INVALID KEY",  "NOT INVALID KEY",  "ON SIZE ERROR",  "NOT ON SIZE ERROR",
    "ON OVERFLOW", "NOT ON OVERFLOW", "ON EXCEPTION", "NOT ON EXCEPTION", "AT END-OF-PAGE", "NOT AT END-OF-PAGE",
};

void take_nested(Statement& from, std::vector<Statement>& into) {
  for (Statement& s : from.children) into.push_back(std::move(s));
  for (Statement& s : from.else_children) into.push_back(std::move(s));
  for (WhenBlock& w : from.when_blocks) {
    for (Statement& s : w.statements) into.push_back(std::move(s));
  }
  for (ConditionalPhrase& p : from.phrases) {
    for (Statement& s : p.statements) into.push_back(std::move(s));
  }
  // Emptied lists leave `from` nothing to descend into when it is destroyed.
  from.children.clear();
  from.else_children.clear();
  from.when_blocks.clear();
  from.phrases.clear();
}

}  // namespace

const std::array<StatementType, STATEMENT_TYPE_COUNT>& all_statement_types() {
  static const auto types = [] {
    std::array<StatementType, STATEMENT_TYPE_COUNT> t{};
    // Relies on the enumerators running from 0 without gaps.
    for (std::size_t i = 0; i < STATEMENT_TYPE_COUNT; ++i) t[i] = static_cast<StatementType>(i);
    return t;
  }();
  return types;
}

std::string_view statement_type_text(StatementType type) {
  return STATEMENT_TYPE_TEXTS[static_cast<std::size_t>(type)];
}

std::string_view phrase_kind_text(PhraseKind kind) { return PHRASE_KIND_TEXTS[static_cast<std::size_t>(kind)]; }

// For an IF holding an IF holding a MOVE, `pending` goes from the inner IF to the MOVE to empty.
Statement::~Statement() {
  if (!has_nested()) return;
  std::vector<Statement> pending;
  take_nested(*this, pending);
  while (!pending.empty()) {
    // Moved out before the pop, since take_nested may reallocate `pending`.
    Statement last = std::move(pending.back());
    pending.pop_back();
    take_nested(last, pending);
  }
}

// An item with both children and a picture counts as elementary.
bool DataItem::is_group() const { return !children.empty() && picture.empty(); }

std::string DataItem::java_type() const {
  // Tested first, so a level 88 never reaches the picture mapping.
  if (is_88_level) return "boolean";
  if (is_group()) return to_class_name();
  return pic_to_java_type(picture, usage);
}

std::string DataItem::to_class_name() const { return to_pascal_case(name); }

std::string DataItem::to_field_name() const { return to_camel_case(name); }

}  // namespace cobridge
