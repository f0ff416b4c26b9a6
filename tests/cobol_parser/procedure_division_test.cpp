/*
 * Tests the procedure-division parser from single statements up to whole programs. Most tests pass
 * logical lines to parse_procedure, flatten the model with render and compare it with one string
 * through expect_models. A second kind of check counts words in the source and in the tree, so
 * text that is lost or doubled is found wherever it falls. Other tests call classify_statement
 * directly, or run CobolParser on full source text so that scanning takes part too. Lines passed
 * to parse_procedure carry no division header and no column layout, as if normalisation had
 * already run.
 */
#include "procedure_division.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/model_text.hpp"
#include "normalisation.hpp"
#include "procedure_tokens.hpp"
#include "statement_classifier.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using model_text::render;

// Parsing starts at index 0 because the lines hold the body of the division alone. Nothing here
// sets the program id or data items, so those keep their defaults.
CobolProgram parse_procedure(const std::vector<std::string>& lines) {
  CobolProgram program;
  _parse_procedure_division(lines, 0, program);
  return program;
}

// The logical lines of one fixture and the render() text expected for the whole program.
struct Case {
  std::vector<std::string> lines;
  const char* model;
};

// Each case needs at least one line, since front() labels the failure and is undefined on an empty
// vector.
void expect_models(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(render(parse_procedure(c.lines)), c.model) << c.lines.front();
}

// ---- Word accounting -------------------------------------------------------
//
// Every word of the source stands in exactly one place of the tree: a
// statement's text, a WHEN's condition, a phrase's words or a header's name.
// The words that only give the tree its shape (ELSE, THEN, WHEN, terminators,
// SECTION) are left out on both sides, and so are AT, ON, NOT and END, which
// READ's AT END branches keep as structure.

bool is_structure_word(const std::string& word) {
  // MAIN is listed because the parser gives that name to statements ahead of any header, so it can
  // stand in the tree without standing in the source. The comparison is exact, so callers must
  // pass the word in upper case and without trailing punctuation, as count_words does.
  static const std::vector<std::string> WORDS = {"ELSE", "THEN", "WHEN", "SECTION", "DECLARATIVES",
                                                 "AT",   "ON",   "NOT",  "END",     "MAIN"};
  if (std::find(WORDS.begin(), WORDS.end(), word) != WORDS.end()) return true;
  // Catches terminators such as END-IF through the parser's own keyword lookup, so the list above
  // need not repeat them.
  return is_scope_terminator(keyword_of_upper(word));
}

// Adds to the counts it is given rather than starting afresh, so that many texts can be summed
// into one map.
void count_words(std::string_view text, std::map<std::string, int>& counts) {
  // Trailing periods, commas and semicolons come off because statement texts lose their closing
  // period and separators between statements are dropped. "F," and "F" therefore count as one
  // word, and a period standing alone shrinks to nothing. Punctuation inside a word, as in K(I),
  // stays.
  for (std::string_view word : text::split_ws(text)) {
    while (!word.empty() && (word.back() == '.' || word.back() == ',' || word.back() == ';')) word.remove_suffix(1);
    // Headers are stored in upper case while statement texts keep the case of the source, so both
    // sides are compared in upper case.
    std::string upper = text::to_upper(word);
    if (!upper.empty() && !is_structure_word(upper)) ++counts[upper];
  }
}

// Collects the words of the model from the fields that hold source text. Since only totals matter,
// the lists may be visited in any order.
std::map<std::string, int> tree_words(const CobolProgram& program) {
  std::map<std::string, int> counts;
  // An explicit stack takes the place of recursion, so deep nesting costs heap and not call stack.
  // The pointers lead into the program, which must stay alive and unchanged until the walk ends.
  std::vector<const std::vector<Statement>*> pending;
  const auto add_paragraphs = [&](const std::vector<Paragraph>& paragraphs) {
    for (const Paragraph& p : paragraphs) {
      count_words(p.name, counts);
      pending.push_back(&p.statements);
    }
  };
  add_paragraphs(program.paragraphs);
  for (const Section& s : program.sections) {
    count_words(s.name, counts);
    add_paragraphs(s.paragraphs);
  }
  while (!pending.empty()) {
    // The pointer is copied out before pop_back, because the pushes below may move the stack's
    // storage. The list it points to belongs to the program and stays where it is.
    const std::vector<Statement>* list = pending.back();
    pending.pop_back();
    for (const Statement& stmt : *list) {
      // raw_text leaves out WHEN conditions and phrase words, which have fields of their own.
      // Counting the three separately is what makes a word stored in two places show up as a count
      // of two.
      count_words(stmt.raw_text, counts);
      for (const WhenBlock& w : stmt.when_blocks) count_words(w.condition, counts);
      for (const ConditionalPhrase& p : stmt.phrases) count_words(p.words, counts);
      // Nested lists are queued rather than counted here, so their statements get the same
      // treatment when their turn comes.
      for_each_nested_list(stmt, [&](const std::vector<Statement>& nested) { pending.push_back(&nested); });
    }
  }
  return counts;
}

// Uses the same count_words as the tree side, so stripping, upper-casing and the structure words
// cannot make the two differ.
std::map<std::string, int> source_words(const std::vector<std::string>& lines) {
  std::map<std::string, int> counts;
  for (const std::string& line : lines) count_words(line, counts);
  return counts;
}

// Equal maps mean that no counted word is missing, added or doubled. For "MOVE A TO B. PERFORM P.
// MOVE C TO D MOVE E TO F, DISPLAY X" both sides must hold MOVE and TO three times and each other
// word once. Order and nesting are not checked here; the render comparisons do that.
void expect_every_word_once(const std::vector<std::string>& lines, const std::string& where) {
  EXPECT_EQ(tree_words(parse_procedure(lines)), source_words(lines)) << where;
}

// ---- Classification ----------------------------------------------------------

TEST(ClassifyStatement, TypesAndTexts) {
  struct ClassCase {
    const char* segment;
    StatementType type;
    const char* raw_text;
  };
  // Surrounding white space goes first and the closing periods after it, which is why "STOP RUN ."
  // keeps the blank before its period. Some verbs need their second word: STOP without RUN and GO
  // without TO are UNKNOWN, and so are XML and JSON without GENERATE or PARSE. EXEC is different,
  // as an unlisted or absent language still gives EXEC_OTHER. Case does not matter for the type
  // and is kept in the text.
  const ClassCase cases[] = {
      {"MOVE A TO B.", StatementType::MOVE, "MOVE A TO B"},
      {"  move a to b..\t", StatementType::MOVE, "move a to b"},
      {"STOP RUN .", StatementType::STOP_RUN, "STOP RUN "},
      {"STOP 'X'", StatementType::UNKNOWN, "STOP 'X'"},
      {"go to P1", StatementType::GO_TO, "go to P1"},
      {"GO P1", StatementType::UNKNOWN, "GO P1"},
      {"EXEC SQL SELECT 1 END-EXEC.", StatementType::EXEC_SQL, "EXEC SQL SELECT 1 END-EXEC"},
      {"exec cics return end-exec", StatementType::EXEC_CICS, "exec cics return end-exec"},
      {"EXEC DLI GU END-EXEC", StatementType::EXEC_DLI, "EXEC DLI GU END-EXEC"},
      {"EXEC HTML X END-EXEC", StatementType::EXEC_OTHER, "EXEC HTML X END-EXEC"},
      {"EXEC", StatementType::EXEC_OTHER, "EXEC"},
      {"XML GENERATE X FROM Y", StatementType::XML_GENERATE, "XML GENERATE X FROM Y"},
      {"xml parse X", StatementType::XML_PARSE, "xml parse X"},
      {"XML X", StatementType::UNKNOWN, "XML X"},
      {"JSON GENERATE J FROM R", StatementType::JSON_GENERATE, "JSON GENERATE J FROM R"},
      {"JSON PARSE J INTO R", StatementType::JSON_PARSE, "JSON PARSE J INTO R"},
      {"JSON", StatementType::UNKNOWN, "JSON"},
      {"INVOKE OBJ 'M'", StatementType::INVOKE, "INVOKE OBJ 'M'"},
      {"ENTER C", StatementType::ENTER, "ENTER C"},
      {"DELETE F", StatementType::UNKNOWN, "DELETE F"},
      {"NOT AT END ADD 1 TO C", StatementType::UNKNOWN, "NOT AT END ADD 1 TO C"},
      {"A SECTION 10", StatementType::UNKNOWN, "A SECTION 10"},
      {"CALL 'X'", StatementType::CALL, "CALL 'X'"},
      {"exit program", StatementType::EXIT, "exit program"},
      {"GOBACK", StatementType::GOBACK, "GOBACK"},
      {"INITIALIZE R", StatementType::INITIALIZE, "INITIALIZE R"},
  };
  for (const ClassCase& c : cases) {
    std::optional<Statement> s = classify_statement(c.segment);
    // Fatal because the optional is dereferenced in the checks that follow.
    ASSERT_TRUE(s) << c.segment;
    EXPECT_EQ(s->type, c.type) << c.segment;
    EXPECT_EQ(s->raw_text, c.raw_text) << c.segment;
    // The classifier sees one segment and builds no tree; the parser attaches branches and phrases
    // afterwards.
    EXPECT_FALSE(s->has_nested());
  }
  // Tokens split at any white space, here U+3000, a double blank and a tab, and the closing period
  // belongs to none of them.
  std::optional<Statement> s = classify_statement("MOVE\u3000A  TO\tB.");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->tokens, (std::vector<std::string>{"MOVE", "A", "TO", "B"}));
  // Words that only shape the tree give no statement at all, and neither do blank segments or bare
  // periods.
  for (const char* nothing : {"", " ... ", "END-IF.", "else", "WHEN OTHER", "END-PERFORM"}) {
    EXPECT_FALSE(classify_statement(nothing)) << nothing;
  }
}

// Statement words and keywords come from an ASCII fast path; texts with other
// characters (spaces, letters, broken bytes) must split as text::split_ws does and
// be upper-cased with the full mapping.
TEST(ClassifyStatement, WordsAndKeywordsBeyondAscii) {
  for (const char* text : {"MOVE\u00a0A\u2003TO\u3000B", "DISPLAY \u00c4\u00d6 \u0085X", "CALL 'P\xff' \xe3\x80",
                           "  ADD 1\tTO\u2028N  ", "STRING \u00e9\u00e8 DELIMITED BY SIZE INTO Z"}) {
    // The samples mix Unicode blanks, accented letters, a stray \xff and a U+3000 cut off after
    // two of its three bytes, so neither splitter may assume well-formed UTF-8.
    std::optional<Statement> s = classify_statement(text);
    ASSERT_TRUE(s) << text;
    std::vector<std::string> words;
    // The expected words are computed from raw_text by the general splitter and not written out,
    // so this checks that the two agree, not a fixed list. The views point into raw_text and are
    // copied to strings for the comparison.
    for (std::string_view w : text::split_ws(s->raw_text)) words.emplace_back(w);
    EXPECT_EQ(s->tokens, words) << text;
  }
  struct KindCase {
    const char* segment;
    StatementType type;
  };
  // The keyword must be the whole first word: PERFORMANCE-COUNTER-WITH-A-LONG-NAME starts with
  // PERFORM, and the next sample starts with MOVE, yet both are UNKNOWN. A wide or no-break blank
  // still separates GO from TO and EXEC from SQL.
  const KindCase cases[] = {
      {"stop run", StatementType::STOP_RUN},
      {"\u017ftop run", StatementType::STOP_RUN},  // the long s upper-cases to S
      {"go\u3000to P1", StatementType::GO_TO},
      {"exec\u00a0sql SELECT END-EXEC", StatementType::EXEC_SQL},
      {"Perform X", StatementType::PERFORM},
      {"PERFORMANCE-COUNTER-WITH-A-LONG-NAME = 1", StatementType::UNKNOWN},
      {"MOVE\u00c4 A TO B", StatementType::UNKNOWN},
  };
  for (const KindCase& c : cases) {
    std::optional<Statement> s = classify_statement(c.segment);
    ASSERT_TRUE(s) << c.segment;
    EXPECT_EQ(s->type, c.type) << c.segment;
  }
  EXPECT_FALSE(classify_statement("end-\u017ftring"));  // a terminator after upper-casing
}

// ---- Sections and paragraphs -----------------------------------------------

TEST(ProcedureDivision, SectionsAndParagraphs) {
  // Statements ahead of the first header go into a paragraph called MAIN, so "DISPLAY 'HI'."
  // before P1 renders as MAIN[...] P1[...]. Header names are stored in upper case: "s2 section."
  // and "p2" become S2<P2[...]>. Statement text keeps the case it was written in.
  expect_models({
      {{"MAIN-LOGIC.", "PERFORM INIT.", "STOP RUN.", "INIT.", "MOVE 0 TO X."},
       "MAIN-LOGIC[PERFORM:PERFORM INIT | STOP RUN:STOP RUN] INIT[MOVE:MOVE 0 TO X]"},
      {{"DISPLAY 'HI'.", "P1.", "GOBACK."}, "MAIN[DISPLAY:DISPLAY 'HI'] P1[GOBACK:GOBACK]"},
      // A name alone on its line before a statement is a paragraph too; a
      // section's statements before its first paragraph are named after it.
      {{"P0.", "EXIT.", "S1 SECTION.", "MOVE 1 TO A.", "P1.", "MOVE 2 TO A.", "s2 section.", "p2", "CONTINUE"},
       "P0[EXIT:EXIT] S1<S1[MOVE:MOVE 1 TO A] P1[MOVE:MOVE 2 TO A]> S2<P2[CONTINUE:CONTINUE]>"},
      // A dropped terminator still opens MAIN; sections may carry a segment
      // number; DECLARATIVES is a header, not a paragraph.
      {{"END-IF.", "DECLARATIVES.", "S SECTION 10.", "USE AFTER ERROR PROCEDURE ON F.", "END DECLARATIVES.",
        "B SECTION 50.", "P. GOBACK."},
       "MAIN[] S<S[UNKNOWN:USE AFTER ERROR PROCEDURE ON F]> B<P[GOBACK:GOBACK]>"},
      // Headers stand at the start of a sentence: a name and a period that end
      // a statement spread over lines are the statement's.
      {{"P1.", "MOVE WS-LONG-NAME TO", "     WS-OTHER.", "P2. DISPLAY 'A'. P3.", "GOBACK."},
       "P1[MOVE:MOVE WS-LONG-NAME TO WS-OTHER] P2[DISPLAY:DISPLAY 'A'] P3[GOBACK:GOBACK]"},
      // A section header at the start of a line ends what is open before it.
      {{"A SECTION.", "IF X", "MOVE 1 TO Y", "B SECTION.", "GOBACK."},
       "A<A[IF:IF X {MOVE:MOVE 1 TO Y}]> B<B[GOBACK:GOBACK]>"},
      // EXIT SECTION is a statement; names with underscores are no headers.
      {{"P1.", "EXIT SECTION.", "PARA_X.", "GOBACK."}, "P1[EXIT:EXIT SECTION | UNKNOWN:PARA_X | GOBACK:GOBACK]"},
  });
}

// Non-ASCII white space around a name is white space; other characters make
// the word no name.
TEST(ProcedureDivision, HeadersWithNonAsciiCharactersAroundTheName) {
  // U+00A0, U+2003, U+3000 and U+0085 count as white space, so the headers around them are still
  // found. U+200B has no width but is not white space in Unicode, so it sticks to the name, and
  // the line stays in P3 as an UNKNOWN statement. The accented word opens no paragraph either and
  // therefore lands in MAIN.
  expect_models({
      {{"S1\u00a0SECTION.", "P1\u3000.", "GOBACK."}, "S1<P1[GOBACK:GOBACK]>"},
      {{"S2 SECTION\u2003.", "P2\u0085 .\u3000", "EXIT."}, "S2<P2[EXIT:EXIT]>"},
      {{"P3.", "P4\u200b.", "S3\u200bSECTION.", "GOBACK."},
       "P3[UNKNOWN:P4\u200b | UNKNOWN:S3\u200bSECTION | GOBACK:GOBACK]"},
      {{"\u00c9TAPE.", "P5 .", "GOBACK."}, "MAIN[UNKNOWN:\u00c9TAPE] P5[GOBACK:GOBACK]"},
  });
}

// ---- Statement boundaries ----------------------------------------------------

TEST(ProcedureDivision, StatementsStartAtEveryVerb) {
  // Verbs and periods cut statements; line ends do not. The three lines of the first case give two
  // statements, because "TO B" continues the MOVE and ADD begins the next one. A comma or
  // semicolon before a verb is dropped, while the one between the operands of DISPLAY A, B stays.
  // In the last case nothing is open for ELSE and WHEN 2, so they are kept as UNKNOWN statements,
  // but the unmatched END-ADD leaves no trace.
  expect_models({
      {{"MOVE A", "TO B", "ADD 1 TO C GIVING D."}, "MAIN[MOVE:MOVE A TO B | ADD:ADD 1 TO C GIVING D]"},
      {{"MOVE A TO B. PERFORM P. MOVE C TO D MOVE E TO F"},
       "MAIN[MOVE:MOVE A TO B | PERFORM:PERFORM P | MOVE:MOVE C TO D | MOVE:MOVE E TO F]"},
      {{"MOVE A TO B, MOVE C TO D; DISPLAY A, B"}, "MAIN[MOVE:MOVE A TO B | MOVE:MOVE C TO D | DISPLAY:DISPLAY A, B]"},
      // Verbs inside literals, after EXIT and FUNCTION, and inside EXEC blocks start nothing.
      {{"DISPLAY 'MOVE A TO B. IF X' UPON CONSOLE", "MOVE 'END-IF' TO X"},
       "MAIN[DISPLAY:DISPLAY 'MOVE A TO B. IF X' UPON CONSOLE | MOVE:MOVE 'END-IF' TO X]"},
      {{"PERFORM UNTIL EXIT", "EXIT PERFORM", "END-PERFORM", "EXIT PROGRAM", "MOVE FUNCTION UPPER-CASE(A) TO B"},
       "MAIN[PERFORM:PERFORM UNTIL EXIT loop{EXIT:EXIT PERFORM} | EXIT:EXIT PROGRAM"
       " | MOVE:MOVE FUNCTION UPPER-CASE(A) TO B]"},
      {{"EXEC SQL", "  DELETE FROM T WHERE A = 'IF'", "END-EXEC MOVE 1 TO B"},
       "MAIN[EXEC SQL:EXEC SQL DELETE FROM T WHERE A = 'IF' END-EXEC | MOVE:MOVE 1 TO B]"},
      {{"IF A = 1 EXEC CICS RETURN END-EXEC END-IF"}, "MAIN[IF:IF A = 1 {EXEC CICS:EXEC CICS RETURN END-EXEC}]"},
      // Verbs the model has no kind for still begin a statement.
      {{"CALL 'P' CANCEL 'P' ALTER P1 TO PROCEED TO P2"},
       "MAIN[CALL:CALL 'P' | UNKNOWN:CANCEL 'P' | UNKNOWN:ALTER P1 TO PROCEED TO P2]"},
      // A word run where a statement belongs is kept with its text.
      {{"DISPLAY 'A'.", "UPON CONSOLE", "X"}, "MAIN[DISPLAY:DISPLAY 'A' | UNKNOWN:UPON CONSOLE X]"},
      {{"MOVE A TO B", "ELSE MOVE 1 TO C", "WHEN 2 DISPLAY C", "END-ADD."},
       "MAIN[MOVE:MOVE A TO B | UNKNOWN:ELSE | MOVE:MOVE 1 TO C | UNKNOWN:WHEN 2 | DISPLAY:DISPLAY C]"},
  });
}

// ---- IF ----------------------------------------------------------------------

TEST(ProcedureDivision, IfBranchesEndAtTerminatorElseOrPeriod) {
  // In "IF A IF B MOVE 1 TO C ELSE MOVE 2 TO C ELSE MOVE 3 TO C" the first ELSE goes to IF B. That
  // IF now has its branch, so the second ELSE closes it and goes to IF A. The end of the input
  // closes open IFs just as a period does. THEN leaves no mark in the tree, conditions may run
  // over several lines, and NEXT SENTENCE is kept as an UNKNOWN statement. An IF whose first
  // branch is empty renders with else alone.
  expect_models({
      {{"IF A = 1", "MOVE 1 TO B", "ELSE", "MOVE 2 TO B", "END-IF."},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B} else{MOVE:MOVE 2 TO B}]"},
      {{"IF A = 1 THEN MOVE 1 TO B ELSE MOVE 2 TO B END-IF DISPLAY B"},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B} else{MOVE:MOVE 2 TO B} | DISPLAY:DISPLAY B]"},
      // Older style: the period ends every open IF.
      {{"P1.", "    IF A = 1", "        MOVE 1 TO B", "    ELSE", "        IF C = 2", "            MOVE 2 TO B",
        "        ELSE", "            NEXT SENTENCE.", "    DISPLAY 'D'.", "P2.", "    GOBACK."},
       "P1[IF:IF A = 1 {MOVE:MOVE 1 TO B} else{IF:IF C = 2 {MOVE:MOVE 2 TO B} else{UNKNOWN:NEXT SENTENCE}}"
       " | DISPLAY:DISPLAY 'D'] P2[GOBACK:GOBACK]"},
      {{"IF A = 1", "MOVE 1 TO B.", "PARA-2.", "MOVE 3 TO C."},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B}] PARA-2[MOVE:MOVE 3 TO C]"},
      // ELSE IF chains: each ELSE belongs to the innermost IF without one.
      {{"IF A = 1", "MOVE 1 TO B", "ELSE IF A = 2", "MOVE 2 TO B", "ELSE IF A = 3", "MOVE 3 TO B", "ELSE",
        "MOVE 0 TO B."},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B} else{IF:IF A = 2 {MOVE:MOVE 2 TO B} else{IF:IF A = 3"
       " {MOVE:MOVE 3 TO B} else{MOVE:MOVE 0 TO B}}}]"},
      {{"IF A = 1", "MOVE 1 TO B", "ELSE IF B = 2", "MOVE 2 TO C", "END-IF", "END-IF", "DISPLAY 'X'"},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B} else{IF:IF B = 2 {MOVE:MOVE 2 TO C}} | DISPLAY:DISPLAY 'X']"},
      {{"IF A IF B MOVE 1 TO C ELSE MOVE 2 TO C ELSE MOVE 3 TO C"},
       "MAIN[IF:IF A {IF:IF B {MOVE:MOVE 1 TO C} else{MOVE:MOVE 2 TO C}} else{MOVE:MOVE 3 TO C}]"},
      // An END-IF closes the IFs left open inside its own.
      {{"IF A", "IF B", "MOVE 1 TO C", "END-IF", "MOVE 2 TO C", "END-IF"},
       "MAIN[IF:IF A {IF:IF B {MOVE:MOVE 1 TO C} | MOVE:MOVE 2 TO C}]"},
      {{"IF A NEXT SENTENCE ELSE DISPLAY 'N'."}, "MAIN[IF:IF A {UNKNOWN:NEXT SENTENCE} else{DISPLAY:DISPLAY 'N'}]"},
      {{"IF A", "AND B", "OR C", "THEN", "CONTINUE", "END-IF"}, "MAIN[IF:IF A AND B OR C {CONTINUE:CONTINUE}]"},
      {{"IF A ELSE DISPLAY 'N' END-IF"}, "MAIN[IF:IF A else{DISPLAY:DISPLAY 'N'}]"},
      {{"IF A", "DISPLAY 'A'"}, "MAIN[IF:IF A {DISPLAY:DISPLAY 'A'}]"},
  });
}

// ---- EVALUATE ------------------------------------------------------------------

TEST(ProcedureDivision, EvaluateBranches) {
  // Each WHEN gets a block of its own even when no statements follow, so WHEN 1 WHEN 2 renders as
  // when(1){} when(2){...} and the blocks are not merged. Code that reads the model has to treat
  // an empty block as sharing the statements of the next one, as COBOL does. In the nested case
  // the first END-EVALUATE closes both the READ left open and EVALUATE B, so WHEN 3 belongs to
  // EVALUATE A.
  expect_models({
      {{"EVALUATE X", "MOVE 0 TO Y", "WHEN 1", "WHEN 2", "DISPLAY 'A'", "WHEN OTHER", "DISPLAY 'B'", "END-EVALUATE"},
       "MAIN[EVALUATE:EVALUATE X {MOVE:MOVE 0 TO Y} when(1){} when(2){DISPLAY:DISPLAY 'A'}"
       " when(OTHER){DISPLAY:DISPLAY 'B'}]"},
      {{"EVALUATE TRUE", "WHEN 1 MOVE A TO B", "WHEN", "MOVE 1 TO C", "WHEN A ALSO B.", "CONTINUE"},
       "MAIN[EVALUATE:EVALUATE TRUE when(1){MOVE:MOVE A TO B} when(){MOVE:MOVE 1 TO C} when(A ALSO B){}"
       " | CONTINUE:CONTINUE]"},
      {{"EVALUATE X WHEN 1 MOVE A TO B WHEN 2 THRU 5 WHEN OTHER CONTINUE END-EVALUATE GOBACK"},
       "MAIN[EVALUATE:EVALUATE X when(1){MOVE:MOVE A TO B} when(2 THRU 5){} when(OTHER){CONTINUE:CONTINUE}"
       " | GOBACK:GOBACK]"},
      {{"EVALUATE TRUE ALSO WS-B", "WHEN WS-A > 1", "ALSO 'X'", "DISPLAY 'A'", "END-EVALUATE"},
       "MAIN[EVALUATE:EVALUATE TRUE ALSO WS-B when(WS-A > 1 ALSO 'X'){DISPLAY:DISPLAY 'A'}]"},
      // Nested EVALUATEs keep their own WHENs.
      {{"EVALUATE A", "WHEN 1", "EVALUATE B", "WHEN 2", "READ F AT END", "DISPLAY 'X'", "END-EVALUATE", "WHEN 3",
        "CONTINUE", "END-EVALUATE"},
       "MAIN[EVALUATE:EVALUATE A when(1){EVALUATE:EVALUATE B when(2){READ:READ F else{DISPLAY:DISPLAY 'X'}}}"
       " when(3){CONTINUE:CONTINUE}]"},
      {{"IF A", "EVALUATE B", "WHEN 1", "IF C", "DISPLAY 'C'", "ELSE", "DISPLAY 'D'", "END-IF", "END-EVALUATE",
        "END-IF"},
       "MAIN[IF:IF A {EVALUATE:EVALUATE B when(1){IF:IF C {DISPLAY:DISPLAY 'C'} else{DISPLAY:DISPLAY 'D'}}}]"},
      // WHEN closes the IF left open in the branch before it.
      {{"EVALUATE A", "WHEN 1", "IF B", "MOVE 1 TO C", "WHEN 2", "MOVE 2 TO C."},
       "MAIN[EVALUATE:EVALUATE A when(1){IF:IF B {MOVE:MOVE 1 TO C}} when(2){MOVE:MOVE 2 TO C}]"},
      // WHEN inside the SUPPRESS phrase of XML and JSON GENERATE is the statement's own word.
      {{"EVALUATE A WHEN 1", "JSON GENERATE J FROM R SUPPRESS WHEN ZERO OR SPACES", "WHEN 2 CONTINUE",
        "WHEN 3 XML GENERATE X FROM R", "WHEN ZERO CONTINUE END-EVALUATE"},
       "MAIN[EVALUATE:EVALUATE A when(1){JSON GENERATE:JSON GENERATE J FROM R SUPPRESS WHEN ZERO OR SPACES}"
       " when(2){CONTINUE:CONTINUE} when(3){XML GENERATE:XML GENERATE X FROM R} when(ZERO){CONTINUE:CONTINUE}]"},
  });
}

// ---- Conditional phrases -------------------------------------------------------

TEST(ProcedureDivision, ReadBranches) {
  // READ stores its two end branches like an IF: NOT AT END goes into children and AT END into
  // else_children, in whatever order they are written. The first case therefore shows ADD before
  // MOVE although the source has MOVE first. AT may be left out, as in END and NOT END. INVALID
  // KEY does not use these branches and becomes a phrase.
  expect_models({
      {{"READ IN-FILE", "AT END", "MOVE 'Y' TO EOF-SW", "NOT AT END", "ADD 1 TO CNT", "END-READ", "GOBACK"},
       "MAIN[READ:READ IN-FILE {ADD:ADD 1 TO CNT} else{MOVE:MOVE 'Y' TO EOF-SW} | GOBACK:GOBACK]"},
      // Without END-READ the period ends the READ.
      {{"READ-PARA.", "    READ IN-FILE INTO REC AT END MOVE 'Y' TO EOF.", "    ADD 1 TO CNT.", "NEXT-PARA.",
        "    EXIT."},
       "READ-PARA[READ:READ IN-FILE INTO REC else{MOVE:MOVE 'Y' TO EOF} | ADD:ADD 1 TO CNT] NEXT-PARA[EXIT:EXIT]"},
      {{"READ F END SET EOF TO TRUE NOT END PERFORM P END-READ"},
       "MAIN[READ:READ F {PERFORM:PERFORM P} else{SET:SET EOF TO TRUE}]"},
      {{"READ F INTO R END-READ", "READ G.", "P2."}, "MAIN[READ:READ F INTO R | READ:READ G] P2[]"},
      {{"READ F KEY IS K", "INVALID KEY MOVE 'N' TO FOUND", "NOT INVALID KEY MOVE 'Y' TO FOUND", "END-READ"},
       "MAIN[READ:READ F KEY IS K INVALID-KEY{MOVE:MOVE 'N' TO FOUND} NOT-INVALID-KEY{MOVE:MOVE 'Y' TO FOUND}]"},
      // NOT AT END belongs to the READ, beyond the IF open in its AT END branch.
      {{"IF A", "READ F AT END", "IF B DISPLAY 'B'", "NOT AT END", "IF C", "DISPLAY 'C'", "END-IF", "END-READ", "ELSE",
        "DISPLAY 'Z'", "END-IF"},
       "MAIN[IF:IF A {READ:READ F {IF:IF C {DISPLAY:DISPLAY 'C'}} else{IF:IF B {DISPLAY:DISPLAY 'B'}}}"
       " else{DISPLAY:DISPLAY 'Z'}]"},
      {{"PERFORM UNTIL EOF", "READ F", "AT END SET EOF TO TRUE", "NOT AT END", "READ G AT END CONTINUE END-READ",
        "ADD 1 TO N", "END-READ", "END-PERFORM"},
       "MAIN[PERFORM:PERFORM UNTIL EOF loop{READ:READ F {READ:READ G else{CONTINUE:CONTINUE} | ADD:ADD 1 TO N}"
       " else{SET:SET EOF TO TRUE}}]"},
  });
}

// Phrases of verbs other than READ are kept in a list under one kind per meaning, so SIZE ERROR
// and ON SIZE ERROR both render as ON-SIZE-ERROR, and EOP as AT-END-OF-PAGE. RETURN shows that AT
// END is a phrase there and no else branch. REWRITE, DELETE, START and RETURN have the type
// UNKNOWN and still take their phrases, so the choice cannot hang on the statement type alone.
TEST(ProcedureDivision, PhrasesOfOtherVerbs) {
  // In the last case the inner ADD gets the second SIZE ERROR because the outer one already has
  // its own. The outer ADD is still free to take NOT SIZE ERROR, so that phrase closes the inner
  // ADD. The first END-ADD then ends the outer ADD, and the second finds nothing open and is
  // dropped.
  expect_models({
      {{"ADD 1 TO X ON SIZE ERROR DISPLAY 'E' NOT ON SIZE ERROR DISPLAY 'OK' END-ADD"},
       "MAIN[ADD:ADD 1 TO X ON-SIZE-ERROR{DISPLAY:DISPLAY 'E'} NOT-ON-SIZE-ERROR{DISPLAY:DISPLAY 'OK'}]"},
      {{"COMPUTE X ROUNDED = Y * 2", "  SIZE ERROR MOVE 0 TO X.", "DIVIDE A INTO B ON SIZE ERROR", "  CONTINUE",
        "END-DIVIDE", "SUBTRACT 1 FROM Z MULTIPLY 2 BY Z"},
       "MAIN[COMPUTE:COMPUTE X ROUNDED = Y * 2 ON-SIZE-ERROR{MOVE:MOVE 0 TO X}"
       " | DIVIDE:DIVIDE A INTO B ON-SIZE-ERROR{CONTINUE:CONTINUE} | SUBTRACT:SUBTRACT 1 FROM Z"
       " | MULTIPLY:MULTIPLY 2 BY Z]"},
      {{"CALL 'P' USING A ON EXCEPTION DISPLAY 'X' NOT ON EXCEPTION CONTINUE END-CALL", "CALL 'Q' OVERFLOW GOBACK."},
       "MAIN[CALL:CALL 'P' USING A ON-EXCEPTION{DISPLAY:DISPLAY 'X'} NOT-ON-EXCEPTION{CONTINUE:CONTINUE}"
       " | CALL:CALL 'Q' ON-OVERFLOW{GOBACK:GOBACK}]"},
      {{"STRING A DELIMITED BY SIZE INTO B", "ON OVERFLOW DISPLAY 'O'", "END-STRING",
        "UNSTRING B DELIMITED BY ',' INTO C D OVERFLOW CONTINUE END-UNSTRING"},
       "MAIN[STRING:STRING A DELIMITED BY SIZE INTO B ON-OVERFLOW{DISPLAY:DISPLAY 'O'}"
       " | UNSTRING:UNSTRING B DELIMITED BY ',' INTO C D ON-OVERFLOW{CONTINUE:CONTINUE}]"},
      {{"WRITE REC INVALID KEY DISPLAY 'DUP' END-WRITE",
        "WRITE LINE-REC AFTER ADVANCING 1 AT EOP PERFORM HEADINGS END-WRITE",
        "REWRITE REC INVALID MOVE 1 TO E END-REWRITE", "DELETE F RECORD INVALID KEY MOVE 2 TO E END-DELETE",
        "START F KEY >= K INVALID KEY MOVE 3 TO E END-START"},
       "MAIN[WRITE:WRITE REC INVALID-KEY{DISPLAY:DISPLAY 'DUP'}"
       " | WRITE:WRITE LINE-REC AFTER ADVANCING 1 AT-END-OF-PAGE{PERFORM:PERFORM HEADINGS}"
       " | UNKNOWN:REWRITE REC INVALID-KEY{MOVE:MOVE 1 TO E}"
       " | UNKNOWN:DELETE F RECORD INVALID-KEY{MOVE:MOVE 2 TO E}"
       " | UNKNOWN:START F KEY >= K INVALID-KEY{MOVE:MOVE 3 TO E}]"},
      {{"RETURN SORT-F AT END SET DONE TO TRUE END-RETURN", "ACCEPT X FROM CONSOLE EXCEPTION DISPLAY 'E' END-ACCEPT",
        "ACCEPT D FROM DATE", "XML PARSE DOC PROCESSING PROCEDURE H ON EXCEPTION DISPLAY 'E' END-XML",
        "DISPLAY A UPON CONSOLE NOT ON EXCEPTION CONTINUE END-DISPLAY"},
       "MAIN[UNKNOWN:RETURN SORT-F AT-END{SET:SET DONE TO TRUE}"
       " | ACCEPT:ACCEPT X FROM CONSOLE ON-EXCEPTION{DISPLAY:DISPLAY 'E'} | ACCEPT:ACCEPT D FROM DATE"
       " | XML PARSE:XML PARSE DOC PROCESSING PROCEDURE H ON-EXCEPTION{DISPLAY:DISPLAY 'E'}"
       " | DISPLAY:DISPLAY A UPON CONSOLE NOT-ON-EXCEPTION{CONTINUE:CONTINUE}]"},
      // The phrase words are kept as written.
      {{"ADD 1 TO X", "    SIZE", "    ERROR CONTINUE."}, "MAIN[ADD:ADD 1 TO X ON-SIZE-ERROR{CONTINUE:CONTINUE}]"},
      // A phrase that no open statement takes stays in the statement's words.
      {{"MOVE A TO B ON SIZE ERROR", "SET SW TO ON", "DISPLAY X AT 0101"},
       "MAIN[MOVE:MOVE A TO B ON SIZE ERROR | SET:SET SW TO ON | DISPLAY:DISPLAY X AT 0101]"},
      // Terminators pair with the innermost statement of their verb.
      {{"ADD A TO B ON SIZE ERROR ADD 1 TO C END-ADD MOVE 1 TO D END-ADD MOVE 2 TO E"},
       "MAIN[ADD:ADD A TO B ON-SIZE-ERROR{ADD:ADD 1 TO C | MOVE:MOVE 1 TO D} | MOVE:MOVE 2 TO E]"},
      // A statement inside a phrase takes a phrase only when no outer one may.
      {{"ADD A TO B SIZE ERROR ADD 1 TO C SIZE ERROR DISPLAY 'C' NOT SIZE ERROR DISPLAY 'N' END-ADD END-ADD"},
       "MAIN[ADD:ADD A TO B ON-SIZE-ERROR{ADD:ADD 1 TO C ON-SIZE-ERROR{DISPLAY:DISPLAY 'C'}}"
       " NOT-ON-SIZE-ERROR{DISPLAY:DISPLAY 'N'}]"},
  });
  // render shows the kind and not the spelling, so the stored words are checked directly. SIZE and
  // ERROR stand on two lines here and are joined by one blank.
  const CobolProgram program = parse_procedure({"ADD 1 TO X", "    SIZE", "    ERROR CONTINUE."});
  EXPECT_EQ(program.paragraphs[0].statements[0].phrases[0].words, "SIZE ERROR");
  // A negated phrase may come first, without its positive partner, and keeps NOT in its words.
  const CobolProgram negated = parse_procedure({"CALL 'P' NOT ON EXCEPTION CONTINUE."});
  EXPECT_EQ(negated.paragraphs[0].statements[0].phrases[0].words, "NOT ON EXCEPTION");
}

// ---- Loops and searches ---------------------------------------------------------

TEST(ProcedureDivision, InlinePerformAndSearch) {
  // loop{...} marks an in-line body. PERFORM P 5 TIMES names a paragraph and has none, while
  // PERFORM WS-N TIMES is a loop, because the word right after the name is TIMES and not a count.
  // SEARCH takes both WHEN branches and AT END; its AT END renders last, although it is written
  // first, because render puts the WHEN blocks before the phrases. In the last case END-SEARCH
  // closes the SEARCH, and WHEN 2 then goes to the EVALUATE.
  expect_models({
      {{"PERFORM VARYING I FROM 1 BY 1 UNTIL I > 10", "  ADD I TO T", "  PERFORM 3 TIMES DISPLAY I END-PERFORM",
        "END-PERFORM", "PERFORM P 5 TIMES", "PERFORM P THRU Q UNTIL X"},
       "MAIN[PERFORM:PERFORM VARYING I FROM 1 BY 1 UNTIL I > 10 loop{ADD:ADD I TO T"
       " | PERFORM:PERFORM 3 TIMES loop{DISPLAY:DISPLAY I}} | PERFORM:PERFORM P 5 TIMES"
       " | PERFORM:PERFORM P THRU Q UNTIL X]"},
      {{"PERFORM WITH TEST AFTER UNTIL X > 1 ADD 1 TO X END-PERFORM", "PERFORM", "  MOVE 1 TO X", "END-PERFORM",
        "PERFORM WS-N TIMES CONTINUE END-PERFORM"},
       "MAIN[PERFORM:PERFORM WITH TEST AFTER UNTIL X > 1 loop{ADD:ADD 1 TO X}"
       " | PERFORM:PERFORM loop{MOVE:MOVE 1 TO X} | PERFORM:PERFORM WS-N TIMES loop{CONTINUE:CONTINUE}]"},
      // END-PERFORM belongs to the in-line PERFORM, not to a PERFORM of a paragraph in its body.
      {{"PERFORM UNTIL X", "PERFORM P", "END-PERFORM", "DISPLAY 'D'"},
       "MAIN[PERFORM:PERFORM UNTIL X loop{PERFORM:PERFORM P} | DISPLAY:DISPLAY 'D']"},
      {{"SEARCH T VARYING I", "AT END DISPLAY 'N'", "WHEN T-K(I) = K MOVE T-V(I) TO V", "WHEN T-K(I) = 0 NEXT SENTENCE",
        "END-SEARCH", "SEARCH ALL T WHEN T-K(I) = K CONTINUE."},
       "MAIN[UNKNOWN:SEARCH T VARYING I when(T-K(I) = K){MOVE:MOVE T-V(I) TO V}"
       " when(T-K(I) = 0){UNKNOWN:NEXT SENTENCE} AT-END{DISPLAY:DISPLAY 'N'}"
       " | UNKNOWN:SEARCH ALL T when(T-K(I) = K){CONTINUE:CONTINUE}]"},
      {{"EVALUATE A", "WHEN 1", "SEARCH T WHEN T-K(I) = 1 CONTINUE END-SEARCH", "WHEN 2", "CONTINUE", "END-EVALUATE"},
       "MAIN[EVALUATE:EVALUATE A when(1){UNKNOWN:SEARCH T when(T-K(I) = 1){CONTINUE:CONTINUE}}"
       " when(2){CONTINUE:CONTINUE}]"},
  });
}

// ---- Paragraph-level facts -----------------------------------------------------

TEST(ProcedureDivision, FlagsAndCallTargetsOnlyAtParagraphLevel) {
  // The program-level facts come from statements that stand directly in a paragraph. A call target
  // counts when it is a quoted name without blanks, in either kind of quote, so WS-NAME and 'A B'
  // are left out. FALLBACK sits in a phrase and NESTED in an IF, so neither is listed, and the
  // CICS block inside the IF does not set its flag.
  CobolProgram program = parse_procedure({
      "CALL 'SUBPRG' USING A.",
      "CALL \"OTHER\".",
      "CALL WS-NAME.",
      "CALL 'A B'.",
      "CALL 'SUBPRG' ON EXCEPTION CALL 'FALLBACK'.",
      "EXEC SQL",
      "  SELECT 1",
      "END-EXEC.",
      "IF X",
      "CALL 'NESTED'",
      "EXEC CICS RETURN END-EXEC",
      "END-IF.",
      "EXEC DLI GU END-EXEC.",
  });
  // Targets stay in source order and repeats are kept, so SUBPRG is listed twice.
  EXPECT_EQ(program.called_programs, (std::vector<std::string>{"SUBPRG", "OTHER", "SUBPRG"}));
  EXPECT_TRUE(program.has_exec_sql);
  EXPECT_FALSE(program.has_exec_cics);
  EXPECT_TRUE(program.has_exec_dli);
  // Five CALL statements come before it, so the SQL block is number 5 counting from 0. Its three
  // lines are joined with single blanks.
  EXPECT_EQ(program.paragraphs[0].statements[5].raw_text, "EXEC SQL SELECT 1 END-EXEC");

  // The same kind of block that set the flag above, now inside an IF and with no other SQL in the
  // program.
  CobolProgram nested = parse_procedure({"IF X", "EXEC SQL SELECT 1 END-EXEC", "END-IF"});
  EXPECT_FALSE(nested.has_exec_sql);
}

// ---- Depth and whole programs ----------------------------------------------------

const Statement& innermost(const Statement& outer, std::size_t& depth) {
  // Follows the last child at each level with a loop, as recursion would itself exhaust the stack
  // on the trees tested here. Else branches, WHEN blocks and phrases are not followed. The result
  // refers into outer, so it is valid only as long as outer is.
  const Statement* s = &outer;
  // Reset here, so the caller's earlier value does not matter; it ends as the number of steps down
  // from outer.
  depth = 0;
  while (!s->children.empty()) {
    s = &s->children.back();
    ++depth;
  }
  return *s;
}

TEST(ProcedureDivision, DeepNestingWithoutTerminatorsDoesNotOverflow) {
  // Deep enough to break any step that recurses once per level: at only 100 bytes a frame, 200,000
  // levels would need 20 MB, more than the usual stack of 1 to 8 MB. This covers parsing and also
  // the release of the tree.
  constexpr std::size_t kDepth = 200'000;
  std::vector<std::string> lines;
  lines.reserve(kDepth + 3);
  lines.push_back("MAIN-PARA.");
  for (std::size_t i = 0; i < kDepth; ++i) {
    // Cycles through IF, EVALUATE and in-line PERFORM, so each kind of scope gets nested inside
    // another kind.
    lines.push_back(i % 3 == 1 ? "EVALUATE A" : i % 3 == 2 ? "PERFORM UNTIL X" : "IF A = 1");
  }
  lines.push_back("MOVE 1 TO B");
  {
    // The block around this part releases the first deep tree before the second one is built.
    CobolProgram program = parse_procedure(lines);
    ASSERT_EQ(program.paragraphs.size(), 1u);
    // One statement at paragraph level shows that all later openers went inside the first and none
    // beside it.
    ASSERT_EQ(program.paragraphs[0].statements.size(), 1u);
    // Statements before an EVALUATE's first WHEN are its children, so every
    // level nests in the one before it.
    std::size_t depth = 0;
    EXPECT_EQ(innermost(program.paragraphs[0].statements[0], depth).raw_text, "MOVE 1 TO B");
    // The step from the first opener to the last is kDepth - 1 levels, and the MOVE inside the
    // last one adds one more.
    EXPECT_EQ(depth, kDepth);
  }

  // Terminated scopes of the same depth, end to end from the source text to
  // the released program.
  std::string source = "       PROCEDURE DIVISION.\n";
  // Even levels open an IF and odd ones a READ with AT END, so the nesting alternates between
  // children and else_children. The eleven leading blanks put the text in column 12, where
  // statements belong in fixed-format source.
  for (std::size_t i = 0; i < kDepth; ++i) source += i % 2 ? "           READ F AT END\n" : "           IF A = 1\n";
  source += "           MOVE 1 TO B\n";
  // Counts from kDepth - 1 down to 0, testing before the decrement so that the unsigned index does
  // not wrap inside the body. Running the same indexes backwards gives each opener its own
  // terminator, innermost first.
  for (std::size_t i = kDepth; i-- > 0;) source += i % 2 ? "           END-READ\n" : "           END-IF\n";
  source += "           GOBACK.\n";
  CobolProgram program = CobolParser().parse_string(source);
  // The whole tower is one statement and GOBACK the other, which shows that the terminators closed
  // every level.
  ASSERT_EQ(program.paragraphs[0].statements.size(), 2u);
  std::size_t depth = 0;
  const Statement* s = &program.paragraphs[0].statements[0];
  while (s->has_nested()) {
    // An IF of this source holds its body in children, while a READ has only an AT END branch and
    // so leaves children empty. Taking else_children in that case is sound because no WHEN blocks
    // or phrases occur here; with those, back() could meet an empty list.
    s = s->children.empty() ? &s->else_children.back() : &s->children.back();
    ++depth;
  }
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(s->raw_text, "MOVE 1 TO B");
  EXPECT_EQ(program.paragraphs[0].statements[1].raw_text, "GOBACK");
}

TEST(ProcedureDivision, EndToEndThroughTheScanner) {
  // Numbered fixed-format source: columns 1 to 6 hold sequence numbers and an asterisk in column 7
  // marks a comment, whose IF and period must not reach the parser. The IF runs over five lines
  // and has to come out as one statement. What follows END PROGRAM belongs to another program and
  // must add nothing to this one.
  const std::string source =
      "000100 IDENTIFICATION DIVISION.\n"
      "000200 PROGRAM-ID. DEMO.\n"
      "000300 PROCEDURE DIVISION USING LK-A.\n"
      "000400 MAIN-LOGIC SECTION.\n"
      "000500 0100-START.\n"
      "000600*    A COMMENT LINE WITH IF AND A PERIOD.\n"
      "000700     IF WS-A > 1000\n"
      "000800        DISPLAY 'BIG'\n"
      "000900     ELSE\n"
      "001000        CALL 'SUBPRG' USING WS-A\n"
      "001100     END-IF.\n"
      "001200     COPY EXTRA.\n"
      "001300     STOP RUN.\n"
      "001400 END PROGRAM DEMO.\n"
      "001500 IDENTIFICATION DIVISION.\n"
      "001600 PROGRAM-ID. SECOND.\n";
  CobolProgram program = CobolParser().parse_string(source);
  EXPECT_EQ(render(program),
            // A COPY left as written is kept whole (it was dropped).
            "MAIN-LOGIC<0100-START[IF:IF WS-A > 1000 {DISPLAY:DISPLAY 'BIG'} else{CALL:CALL 'SUBPRG' USING WS-A} "
            "| UNKNOWN:COPY EXTRA | STOP RUN:STOP RUN]>");
  // The CALL stands inside the ELSE branch, so it appears in the tree and not in the list of
  // called programs.
  EXPECT_TRUE(program.called_programs.empty());
  // The second PROGRAM-ID in the text must not replace the first.
  EXPECT_EQ(program.program_id, "DEMO");
}

// A literal continued on the next line, and the period after it, keep the
// paragraph that follows.
TEST(ProcedureDivision, ContinuedLiteralsEndTheirSentence) {
  // A hyphen in column 7 continues the literal of the line before, and the quote that reopens it
  // is not part of the text. If the joined literal were not closed properly, the period after it
  // would be taken as literal text and P2 would be no paragraph.
  const std::string source =
      "       PROCEDURE DIVISION.\n"
      "       P1.\n"
      "           MOVE 'FIRST HALF OF A LONG TEXT\n"
      "      -    'SECOND HALF' TO WS-TEXT.\n"
      "           DISPLAY 'A MESSAGE THAT IS CONTINUED \n"
      "      -    ' WITH A BLANK'.\n"
      "       P2.\n"
      "           GOBACK.\n";
  // Each continued literal is one literal that runs to column 72 (they gave
  // 'FIRST HALF OF A LONG TEXT 'SECOND HALF').
  const std::string first_gap(72 - std::string("           MOVE 'FIRST HALF OF A LONG TEXT").size(), ' ');
  // The first literal's line is 42 characters long, which leaves 30 blanks up to column 72. This
  // one is 47 long up to CONTINUED and leaves 25. The blank typed after CONTINUED in the source is
  // one of those 25, so the text measured here stops before it.
  const std::string second_gap(72 - std::string("           DISPLAY 'A MESSAGE THAT IS CONTINUED").size(), ' ');
  EXPECT_EQ(render(CobolParser().parse_string(source)),
            "P1[MOVE:MOVE 'FIRST HALF OF A LONG TEXT" + first_gap + "SECOND HALF' TO WS-TEXT" +
                " | DISPLAY:DISPLAY 'A MESSAGE THAT IS CONTINUED" + second_gap + " WITH A BLANK'] P2[GOBACK:GOBACK]");
}

// ---- Nothing lost, nothing doubled -------------------------------------------------

TEST(ProcedureDivision, EveryWordOfTheFixturesLandsOnce) {
  // The fixtures put words in the different places the tree can hold them: nested branches, WHEN
  // conditions, phrase words, loop headers and paragraph names. The last one adds an ELSE and a
  // WHEN that nothing is open for, followed by loose words.
  const std::vector<std::vector<std::string>> fixtures = {
      {"P1.", "IF A = 1 MOVE 1 TO B ELSE IF A = 2 THEN MOVE 2 TO B ELSE NEXT SENTENCE.", "DISPLAY 'D'."},
      {"READ IN-FILE INTO REC AT END MOVE 'Y' TO EOF.", "ADD 1 TO CNT."},
      {"MOVE A TO B. PERFORM P. MOVE C TO D MOVE E TO F, DISPLAY X"},
      {"EVALUATE A WHEN 1 EVALUATE B WHEN 2 CONTINUE WHEN OTHER GOBACK END-EVALUATE WHEN 3 STOP RUN END-EVALUATE"},
      {"PERFORM VARYING I FROM 1 BY 1 UNTIL I > 9 PERFORM 2 TIMES ADD 1 TO X END-PERFORM END-PERFORM"},
      {"SEARCH ALL T AT END DISPLAY 'N' WHEN K(I) = 1 MOVE 1 TO V END-SEARCH"},
      {"ADD 1 TO X ON SIZE ERROR DISPLAY 'E' NOT ON SIZE ERROR CALL 'P' ON EXCEPTION CONTINUE END-CALL END-ADD"},
      {"STRING A DELIMITED BY SIZE INTO B ON OVERFLOW MOVE 1 TO E END-STRING"},
      {"EVALUATE X MOVE 1 TO Y WHEN 1 IF A ELSE CONTINUE", "WHEN OTHER READ F INVALID KEY GOBACK."},
      {"MOVE A TO B", "ELSE MOVE 1 TO C", "WHEN 2 DISPLAY C", "UPON CONSOLE."},
  };
  for (const auto& lines : fixtures) expect_every_word_once(lines, lines.front());
}

// The shipped examples: the words of each PROCEDURE DIVISION, as normalised,
// all land in the tree once.
TEST(ProcedureDivision, EveryWordOfTheExamplesLandsOnce) {
  namespace fs = std::filesystem;
  // Counts the programs checked, since a loop that found no files would otherwise pass without
  // testing anything.
  std::size_t programs = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(COBRIDGE_SOURCE_DIR) / "examples")) {
    const std::string extension = entry.path().extension().string();
    // The comparison is case-sensitive, so a file ending in .CBL would be passed over.
    if (extension != ".cbl" && extension != ".cob") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // Runs the splitting and normalising steps by hand, so both sides of the comparison start from
    // the same logical lines and joined or removed source text cannot cause a difference.
    const std::vector<std::string> logical = _preprocess(split_source_lines(text.str()));
    const auto header = std::find_if(logical.begin(), logical.end(), [](const std::string& line) {
      // text:: still means the namespace although a local stream is also called text, because name
      // lookup before :: ignores variables.
      return text::to_upper(line).find("PROCEDURE DIVISION") != std::string::npos;
    });
    // Fatal because header + 1 would step past the end if no line held the division header.
    ASSERT_NE(header, logical.end()) << entry.path();
    // Starts after the header line, whose own words have no place in the tree.
    expect_every_word_once(std::vector<std::string>(header + 1, logical.end()), entry.path().string());
    ++programs;
  }
  // A lower bound, so further examples can be added without touching the test, while a missing or
  // renamed one may bring the count below it.
  EXPECT_GE(programs, 9u);
}

}  // namespace
}  // namespace cobridge
