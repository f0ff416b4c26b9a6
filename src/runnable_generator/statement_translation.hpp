// Statement translation: one translator per statement kind, looked up in a
// table, each writing Java lines for one COBOL statement. A translator returns
// whether control can go on after its lines (Java refuses code it cannot reach);
// one that cannot render its statement throws Untranslatable.
#pragma once

#include <string>
#include <vector>

#include "cobol_words.hpp"
#include "translation_context.hpp"

namespace cobridge::runnable {

using Translator = bool (*)(const Statement& stmt, const std::vector<Word>& words, TranslationContext& context,
                            JavaLines& out);

// The translator for the statement, or null when the runnable form has none.
Translator translator_for(const Statement& stmt, const std::vector<Word>& words);

// Translates the statements in order; returns whether control can go on after them.
bool translate_statements(const std::vector<Statement>& statements, TranslationContext& context, JavaLines& out);
// A paragraph's statements, with the sentence blocks NEXT SENTENCE needs.
bool translate_sentences(const std::vector<Statement>& statements, TranslationContext& context, JavaLines& out);

// The source line of a statement for failure messages (0 while the model has none).
int source_line_of(const Statement& stmt);

// Families of translators.
bool translate_move(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_initialize(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_set(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_add(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_subtract(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_multiply(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_divide(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_compute(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_string(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_unstring(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_call(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_cancel(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_inspect(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_display(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_accept(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_if(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_evaluate(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_perform(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_go_to(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_exit(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_stop(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_goback(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_continue(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_open(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_close(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_read(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_write(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_rewrite(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);
bool translate_next_sentence(const Statement&, const std::vector<Word>&, TranslationContext&, JavaLines&);

// Helpers shared by the families.
// Data references after the cursor up to a word in `stops` (or the end).
std::vector<struct Operand> read_receivers(WordCursor& cursor, TranslationContext& context,
                                           const std::vector<std::string>& stops, std::vector<bool>* rounded = nullptr);
// Runs the statements of the phrase of `kind`, if the statement has one.
const std::vector<Statement>* phrase_statements(const Statement& stmt, PhraseKind kind);

}  // namespace cobridge::runnable
