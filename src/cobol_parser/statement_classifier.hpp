// The kind of a procedure statement, told from its first one or two words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

// Sets the statement's raw_text (`text` trimmed, then every trailing period
// removed) and its tokens (the raw text split at white space).
void set_statement_text(Statement& stmt, std::string text);

// The kind told by a statement's first two words; nothing when there are no
// words or the first is a scope terminator, ELSE or WHEN.
std::optional<StatementType> statement_kind(const std::vector<std::string>& tokens);

// A statement for `text` with its text, words and kind, as the two steps above
// give them; nothing when statement_kind gives nothing. Nested lists stay empty.
std::optional<Statement> classify_statement(std::string_view text);

}  // namespace cobridge
