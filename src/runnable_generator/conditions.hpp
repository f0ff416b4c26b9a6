// COBOL conditions as Java boolean expressions: relations (also abbreviated
// combined ones), class and sign tests, condition names, NOT, AND and OR with
// COBOL's precedence.
#pragma once

#include <string>

#include "cobol_words.hpp"
#include "operands.hpp"
#include "translation_context.hpp"

namespace cobridge::runnable {

// Reads a whole condition at the cursor; stops at the first word that cannot
// continue it (THEN, a verb, the end).
std::string read_condition(WordCursor& cursor, TranslationContext& context);

// The Java comparison of two operands with a Java relational operator ("==", "<", ...).
std::string compare_operands(const Operand& left, const std::string& op, const Operand& right);

// A level-88 condition name's test, or an empty text when `cursor` is not at one.
std::string read_condition_name(WordCursor& cursor, TranslationContext& context);

// The value of a level-88 item (its first VALUE) as a move source, for SET TO TRUE.
std::string condition_true_source(int condition_item, TranslationContext& context);

}  // namespace cobridge::runnable
