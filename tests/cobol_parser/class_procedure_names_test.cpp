// Paragraph names kept apart across the parts of a class: which names change,
// to what, and which references follow them.
#include "class_procedure_names.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statement_classifier.hpp"

namespace cobridge {
namespace {

// Each text has to be a statement classify_statement accepts, because its result is dereferenced
// without a check.
Paragraph paragraph(std::string name, const std::vector<std::string>& statements = {}) {
  Paragraph result{.name = std::move(name)};
  for (const std::string& text : statements) result.statements.push_back(*classify_statement(text));
  return result;
}

// The fold over the comma operator pushes left to right, so paragraphs[i] is the i-th argument,
// which the index-based checks below rely on.
template <typename... Paragraphs>
CobolProgram part_of(Paragraphs... paragraphs) {
  CobolProgram part;
  (part.paragraphs.push_back(std::move(paragraphs)), ...);
  return part;
}

TEST(ClassProcedureNames, OnlyNamesTheClassHasChangeAndOnlyTheirReferencesFollow) {
  ClassProcedureNames names;
  // Reserving takes the name before any part claims it, so a later part's own WITHDRAW paragraph
  // has to change although no earlier part declares one.
  names.reserve("WITHDRAW");
  CobolProgram first = part_of(paragraph("MAIN-LOGIC"), paragraph("STEP"), paragraph("DONE"));
  names.claim(first, "DEPOSIT", nullptr);
  EXPECT_EQ(first.paragraphs[0].name, "MAIN-LOGIC");

  // The prefixed name is one the part already has: the new one is numbered.
  CobolProgram second = part_of(
      paragraph("MAIN-LOGIC", {"PERFORM step THRU OTHER", "GO TO STEP, OTHER, DONE DEPENDING ON K", "GO TO WITHDRAW"}),
      paragraph("STEP"), paragraph("WITHDRAW-MAIN-LOGIC"), paragraph("WITHDRAW"));
  // Sections and paragraphs share one set of names: DONE was claimed as a paragraph by the first
  // part, so this section is renamed too.
  second.sections.push_back(Section{.name = "DONE"});
  Paragraph entry = paragraph("WITHDRAW", {"PERFORM MAIN-LOGIC 2 TIMES"});
  // The entry paragraph keeps its name, but its statements still follow the renames. The
  // lower-case part name yields an upper-case prefix.
  names.claim(second, "withdraw", &entry);

  EXPECT_EQ(second.paragraphs[0].name, "WITHDRAW-MAIN-LOGIC-2");
  EXPECT_EQ(second.paragraphs[1].name, "WITHDRAW-STEP");
  EXPECT_EQ(second.paragraphs[2].name, "WITHDRAW-MAIN-LOGIC");
  EXPECT_EQ(second.paragraphs[3].name, "WITHDRAW-WITHDRAW");
  EXPECT_EQ(second.sections[0].name, "WITHDRAW-DONE");
  EXPECT_EQ(entry.name, "WITHDRAW");
  EXPECT_EQ(entry.statements[0].raw_text, "PERFORM WITHDRAW-MAIN-LOGIC-2 2 TIMES");
  const std::vector<Statement>& body = second.paragraphs[0].statements;
  // The lower-case "step" matches STEP, while OTHER is declared nowhere in the part and stays. The
  // text and the tokens must change together.
  EXPECT_EQ(body[0].raw_text, "PERFORM WITHDRAW-STEP THRU OTHER");
  EXPECT_EQ(body[0].tokens, (std::vector<std::string>{"PERFORM", "WITHDRAW-STEP", "THRU", "OTHER"}));
  EXPECT_EQ(body[1].raw_text, "GO TO WITHDRAW-STEP, OTHER, WITHDRAW-DONE DEPENDING ON K");
  // Inside the part, WITHDRAW means its own renamed paragraph, not the entry that keeps that name.
  EXPECT_EQ(body[2].raw_text, "GO TO WITHDRAW-WITHDRAW");

  // A part without a name of its own numbers the old name.
  CobolProgram third = part_of(paragraph("STEP", {"PERFORM STEP"}));
  names.claim(third, "", nullptr);
  EXPECT_EQ(third.paragraphs[0].name, "STEP-2");
  EXPECT_EQ(third.paragraphs[0].statements[0].raw_text, "PERFORM STEP-2");
}

TEST(ClassProcedureNames, ReferencesAtAnyDepthFollowWithoutRecursion) {
  constexpr int DEPTH = 200000;
  ClassProcedureNames names;
  names.reserve("STEP");
  CobolProgram part = part_of(paragraph("FIRST"), paragraph("STEP"));
  Statement* innermost = &part.paragraphs[0].statements.emplace_back(StatementType::IF, "IF A = 1");
  for (int level = 1; level < DEPTH; ++level) {
    // Each vector on the path gets a single element, so no reallocation invalidates the pointer to
    // the innermost IF.
    innermost = &innermost->children.emplace_back(StatementType::IF, "IF A = 1");
  }
  innermost->else_children.push_back(*classify_statement("PERFORM STEP"));
  names.claim(part, "M", nullptr);
  // Reading through the old pointer works only if claim rewrites the statements in place.
  EXPECT_EQ(innermost->else_children[0].raw_text, "PERFORM M-STEP");
}

}  // namespace
}  // namespace cobridge
