// Operands as Java expressions: data references (qualified, subscripted,
// reference-modified), literals, figurative constants, intrinsic functions,
// and arithmetic expressions built from them.
#pragma once

#include <string>
#include <vector>

#include "cobol_words.hpp"
#include "translation_context.hpp"

namespace cobridge::runnable {

enum class OperandKind {
  FIELD,       // `java` is a Field; `numeric` when it is a NumericField
  NUMBER,      // `java` is a BigDecimal constant; `text` the literal as written
  TEXT,        // `java` is a Java string literal
  ALL_TEXT,    // ALL literal: `java` is a Java string literal
  FIGURATIVE,  // `java` is Figurative.X; `text` the COBOL word
  DECIMAL,     // `java` is a BigDecimal expression (arithmetic, numeric function)
};

struct Operand {
  OperandKind kind = OperandKind::FIELD;
  std::string java;
  std::string text;
  bool numeric = false;
  int item = -1;                        // FIELD: the layout item, or -1 for special registers and function results
  std::vector<std::string> subscripts;  // FIELD: the Java subscripts written after it
  std::string base;                     // FIELD: the Java name without subscripts
};

// A data reference at the cursor: name [OF|IN name]... [(subscripts)] [(start:length)].
// Throws Untranslatable for names it does not know.
Operand read_reference(WordCursor& cursor, TranslationContext& context, bool condition_names = false);
// True when the word at the cursor names a level-88 condition (and no data item).
bool at_condition_name(const WordCursor& cursor, const TranslationContext& context);
// Any single operand: reference, literal, figurative constant, ALL literal, FUNCTION.
Operand read_operand(WordCursor& cursor, TranslationContext& context);
// An arithmetic expression (+ - * / ** unary signs, parentheses).
Operand read_arithmetic(WordCursor& cursor, TranslationContext& context);

// The operand as a BigDecimal expression; throws for operands that have no number.
std::string decimal_of(const Operand& operand);
// The operand as the argument of Field.move / Display / Compare.
std::string move_source(const Operand& operand);
// The receiver must be a numeric field: its Java expression typed NumericField.
std::string numeric_receiver(const Operand& operand);
// A BigDecimal constant for a numeric literal's text.
std::string number_constant(const std::string& literal, TranslationContext& context);
// A Java string literal for bytes as COBOL holds them.
std::string java_string(const std::string& value);

// True for a word that can start an operand (not a verb or phrase word).
bool is_figurative(const Word& word);
std::string figurative_java(const Word& word);

}  // namespace cobridge::runnable
