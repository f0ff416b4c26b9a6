#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/model_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using model_text::render;

CobolProgram parse_procedure(const std::vector<std::string>& lines) {
  CobolProgram program;
  CobolParser()._parse_procedure_division(lines, 0, program);
  return program;
}

TEST(SegmentProcedure, LinesToSegments) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> segments;
  };
  const Case cases[] = {
      {{"MOVE A", "TO B", "ADD 1 TO C GIVING D."}, {"MOVE A TO B", "ADD 1 TO C GIVING D."}},
      {{"MOVE A TO B MOVE C TO D"}, {"MOVE A TO B MOVE C TO D"}},
      {{"IF A = 1 DISPLAY 'X'", "END-IF."}, {"IF A = 1 DISPLAY 'X'", "END-IF."}},
      {{"DISPLAY 'A'.", "UPON CONSOLE", "X"}, {"DISPLAY 'A'.", "UPON CONSOLE X"}},
      {{"READ F", "AT END", "MOVE 1 TO E", "NOT AT END", "ADD 1 TO C", "END-READ"},
       {"READ F AT END", "MOVE 1 TO E", "NOT AT END", "ADD 1 TO C", "END-READ"}},
      {{"MAIN-PARA.", "A SECTION.", "b-2 section", "PARA_X.", "A SECTION 10."},
       {"MAIN-PARA.", "A SECTION.", "b-2 section PARA_X.", "A SECTION 10."}},
      {{"X1.", "MOVE 1", "Y2 .", "Z3"}, {"X1.", "MOVE 1", "Y2 .", "Z3"}},
      {{"MOVE 1", "TO X1.", "NEXT SENTENCE"}, {"MOVE 1 TO X1.", "NEXT SENTENCE"}},
      {{"DISPLAY 'A'", "EXEC SQL", "SELECT 1", "END-EXEC.", "MOVE 1 TO B"},
       {"DISPLAY 'A'", "EXEC SQL SELECT 1 END-EXEC.", "MOVE 1 TO B"}},
      {{"exec cics return end-exec", "GOBACK."}, {"exec cics return end-exec", "GOBACK."}},
      {{"EXEC SQL", "COPY X", "", "SELECT 1"}, {"EXEC SQL SELECT 1"}},
      {{"COPY MEMBER.", "MOVE A", "COPY REST", "TO B."}, {"MOVE A TO B."}},
      {{"MOVE 1 TO B.", "DATA DIVISION.", "MOVE 2 TO C."}, {"MOVE 1 TO B."}},
      {{"MOVE 1 TO B.", "ID DIVISION.", "MOVE 2 TO C."}, {"MOVE 1 TO B.", "ID DIVISION.", "MOVE 2 TO C."}},
      {{"ADD A TO B", "END-ADD", "."}, {"ADD A TO B END-ADD ."}},
  };
  CobolParser parser;
  for (const Case& c : cases) EXPECT_EQ(parser._segment_procedure(c.lines, 0), c.segments) << c.lines.front();
}

TEST(ClassifyStatement, TypesAndTexts) {
  struct Case {
    const char* segment;
    StatementType type;
    const char* raw_text;
  };
  const Case cases[] = {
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
  CobolParser parser;
  for (const Case& c : cases) {
    std::optional<Statement> s = parser._classify_statement(c.segment);
    ASSERT_TRUE(s) << c.segment;
    EXPECT_EQ(s->type, c.type) << c.segment;
    EXPECT_EQ(s->raw_text, c.raw_text) << c.segment;
    EXPECT_TRUE(s->children.empty() && s->else_children.empty() && s->when_blocks.empty());
  }
  std::optional<Statement> s = parser._classify_statement("MOVE\u3000A  TO\tB.");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->tokens, (std::vector<std::string>{"MOVE", "A", "TO", "B"}));
  for (const char* nothing : {"", " ... ", "END-IF.", "else", "WHEN OTHER", "END-PERFORM"}) {
    EXPECT_FALSE(parser._classify_statement(nothing)) << nothing;
  }
}

// Statement words and keywords come from an ASCII fast path; texts with other
// characters (spaces, letters, broken bytes) must split as text::split_ws does and
// be upper-cased with the full mapping.
TEST(ProcedureDivision, StatementWordsAndKeywordsBeyondAscii) {
  CobolParser parser;
  for (const char* text : {"MOVE\u00a0A\u2003TO\u3000B", "DISPLAY \u00c4\u00d6 \u0085X", "CALL 'P\xff' \xe3\x80",
                           "  ADD 1\tTO\u2028N  ", "STRING \u00e9\u00e8 DELIMITED BY SIZE INTO Z"}) {
    std::optional<Statement> s = parser._classify_statement(text);
    ASSERT_TRUE(s) << text;
    std::vector<std::string> words;
    for (std::string_view w : text::split_ws(s->raw_text)) words.emplace_back(w);
    EXPECT_EQ(s->tokens, words) << text;
  }
  struct Case {
    const char* segment;
    StatementType type;
  };
  const Case cases[] = {
      {"stop run", StatementType::STOP_RUN},
      {"\u017ftop run", StatementType::STOP_RUN},  // the long s upper-cases to S
      {"go\u3000to P1", StatementType::GO_TO},
      {"exec\u00a0sql SELECT END-EXEC", StatementType::EXEC_SQL},
      {"Perform X", StatementType::PERFORM},
      {"PERFORMANCE-COUNTER-WITH-A-LONG-NAME = 1", StatementType::UNKNOWN},
      {"MOVE\u00c4 A TO B", StatementType::UNKNOWN},
  };
  for (const Case& c : cases) {
    std::optional<Statement> s = parser._classify_statement(c.segment);
    ASSERT_TRUE(s) << c.segment;
    EXPECT_EQ(s->type, c.type) << c.segment;
  }
  EXPECT_FALSE(parser._classify_statement("end-\u017ftring"));  // a terminator after upper-casing
}

TEST(ProcedureDivision, ParagraphsSectionsAndBlocks) {
  struct Case {
    std::vector<std::string> lines;
    const char* model;
  };
  const Case cases[] = {
      {{"MAIN-LOGIC.", "PERFORM INIT.", "STOP RUN.", "INIT.", "MOVE 0 TO X."},
       "MAIN-LOGIC[PERFORM:PERFORM INIT | STOP RUN:STOP RUN] INIT[MOVE:MOVE 0 TO X]"},
      {{"DISPLAY 'HI'.", "P1.", "GOBACK."}, "MAIN[DISPLAY:DISPLAY 'HI'] P1[GOBACK:GOBACK]"},
      {{"P0.", "EXIT.", "S1 SECTION.", "MOVE 1 TO A.", "P1.", "MOVE 2 TO A.", "s2 section.", "p2", "CONTINUE"},
       "P0[EXIT:EXIT] S1<MAIN[MOVE:MOVE 1 TO A] P1[MOVE:MOVE 2 TO A]> S2<P2[CONTINUE:CONTINUE]>"},
      // A segment that classifies to nothing still opens MAIN; DECLARATIVES is a paragraph.
      {{"END-IF.", "DECLARATIVES.", "S SECTION 10."}, "MAIN[] DECLARATIVES[UNKNOWN:S SECTION 10]"},
      {{"IF A = 1", "MOVE 1 TO B", "ELSE", "MOVE 2 TO B", "END-IF."},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B} else{MOVE:MOVE 2 TO B}]"},
      // No END-IF: the IF swallows the following paragraph header.
      {{"IF A = 1", "MOVE 1 TO B.", "PARA-2.", "MOVE 3 TO C."},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B | UNKNOWN:PARA-2 | MOVE:MOVE 3 TO C}]"},
      {{"IF A = 1", "MOVE 1 TO B", "ELSE MOVE 2 TO B", "END-IF"}, "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B}]"},
      {{"IF A = 1", "MOVE 1 TO B", "ELSE IF B = 2", "MOVE 2 TO C", "END-IF", "END-IF", "DISPLAY 'X'"},
       "MAIN[IF:IF A = 1 {MOVE:MOVE 1 TO B} else{MOVE:MOVE 2 TO C} | DISPLAY:DISPLAY 'X']"},
      {{"EVALUATE X", "MOVE 0 TO Y", "WHEN 1", "WHEN 2", "DISPLAY 'A'", "WHEN OTHER", "DISPLAY 'B'", "END-EVALUATE"},
       "MAIN[EVALUATE:EVALUATE X when(1){} when(2){DISPLAY:DISPLAY 'A'} when(OTHER){DISPLAY:DISPLAY 'B'}]"},
      {{"EVALUATE TRUE", "WHEN 1 MOVE A TO B", "WHEN", "MOVE 1 TO C", "WHEN A ALSO B.", "CONTINUE"},
       "MAIN[EVALUATE:EVALUATE TRUE when(1 MOVE A TO B){} when(A ALSO B){CONTINUE:CONTINUE}]"},
      {{"READ IN-FILE", "AT END", "MOVE 'Y' TO EOF-SW", "NOT AT END", "ADD 1 TO CNT", "END-READ", "GOBACK"},
       "MAIN[READ:READ IN-FILE AT END {ADD:ADD 1 TO CNT} | GOBACK:GOBACK]"},
      {{"READ F AT END MOVE 'Y' TO EOF-SW.", "AT END.", "DISPLAY 'E'", "NOT AT END", "DISPLAY 'N'", "P2.",
        "GOBACK."},
       "MAIN[READ:READ F AT END MOVE 'Y' TO EOF-SW {DISPLAY:DISPLAY 'N' | UNKNOWN:P2 | GOBACK:GOBACK} "
       "else{DISPLAY:DISPLAY 'E'}]"},
      {{"READ F INTO R END-READ", "READ G.", "P2."}, "MAIN[READ:READ F INTO R END-READ | READ:READ G] P2[]"},
      // Nesting: IF > EVALUATE > IF is built; EVALUATE and READ inside EVALUATE stay plain.
      {{"IF A", "EVALUATE B", "WHEN 1", "IF C", "DISPLAY 'C'", "ELSE", "DISPLAY 'D'", "END-IF", "END-EVALUATE",
        "END-IF"},
       "MAIN[IF:IF A {EVALUATE:EVALUATE B when(1){IF:IF C {DISPLAY:DISPLAY 'C'} else{DISPLAY:DISPLAY 'D'}}}]"},
      {{"EVALUATE A", "WHEN 1", "EVALUATE B", "WHEN 2", "READ F AT END", "DISPLAY 'X'", "END-EVALUATE",
        "END-EVALUATE"},
       "MAIN[EVALUATE:EVALUATE A when(1){EVALUATE:EVALUATE B} when(2){READ:READ F AT END | DISPLAY:DISPLAY 'X'}]"},
      {{"IF A", "READ F AT END", "DISPLAY 'E'", "NOT AT END", "IF B", "DISPLAY 'B'", "END-IF", "END-READ",
        "ELSE", "DISPLAY 'Z'", "END-IF"},
       "MAIN[IF:IF A {READ:READ F AT END {IF:IF B | DISPLAY:DISPLAY 'B'}} else{DISPLAY:DISPLAY 'Z'}]"},
      {{"PERFORM UNTIL X", "ADD 1 TO Y", "END-PERFORM", "SEARCH T", "WHEN A = 1", "DISPLAY 'F'", "END-SEARCH"},
       "MAIN[PERFORM:PERFORM UNTIL X | ADD:ADD 1 TO Y | UNKNOWN:SEARCH T | DISPLAY:DISPLAY 'F']"},
      {{"IF A", "DISPLAY 'A'"}, "MAIN[IF:IF A {DISPLAY:DISPLAY 'A'}]"},
  };
  for (const Case& c : cases) EXPECT_EQ(render(parse_procedure(c.lines)), c.model) << c.lines.front();
}

// Headers are told apart by hand on ASCII text; a non-ASCII character next to a
// name is white space exactly when the header patterns take it as such.
TEST(ProcedureDivision, HeadersWithNonAsciiCharactersAroundTheName) {
  struct Case {
    std::vector<std::string> lines;
    const char* model;
  };
  const Case cases[] = {
      {{"S1\u00a0SECTION.", "P1\u3000.", "GOBACK."}, "S1<P1[GOBACK:GOBACK]>"},
      {{"S2 SECTION\u2003.", "P2\u0085 .\u3000", "EXIT."}, "S2<P2[EXIT:EXIT]>"},
      {{"P3.", "P4\u200b.", "S3\u200bSECTION.", "GOBACK."}, "P3[UNKNOWN:P4\u200b | UNKNOWN:S3\u200bSECTION | GOBACK:GOBACK]"},
      {{"\u00c9TAPE.", "P5 .", "GOBACK."}, "MAIN[UNKNOWN:\u00c9TAPE] P5[GOBACK:GOBACK]"},
  };
  for (const Case& c : cases) EXPECT_EQ(render(parse_procedure(c.lines)), c.model) << c.lines.front();
}

TEST(ProcedureDivision, FlagsAndCallTargetsOnlyAtParagraphLevel) {
  CobolProgram program = parse_procedure({
      "CALL 'SUBPRG' USING A.",
      "CALL \"OTHER\".",
      "CALL WS-NAME.",
      "CALL 'A B'.",
      "CALL 'SUBPRG'.",
      "EXEC SQL",
      "  SELECT 1",
      "END-EXEC.",
      "IF X",
      "CALL 'NESTED'",
      "EXEC CICS RETURN END-EXEC",
      "END-IF.",
      "EXEC DLI GU END-EXEC.",
  });
  EXPECT_EQ(program.called_programs, (std::vector<std::string>{"SUBPRG", "OTHER", "SUBPRG"}));
  EXPECT_TRUE(program.has_exec_sql);
  EXPECT_FALSE(program.has_exec_cics);
  EXPECT_TRUE(program.has_exec_dli);
  EXPECT_EQ(program.paragraphs[0].statements[5].raw_text, "EXEC SQL SELECT 1 END-EXEC");

  CobolProgram nested = parse_procedure({"IF X", "EXEC SQL SELECT 1 END-EXEC", "END-IF"});
  EXPECT_FALSE(nested.has_exec_sql);
}

TEST(ProcedureDivision, BlockParsersReturnTheIndexAfterTheBlock) {
  CobolParser parser;
  const std::vector<std::string> segments = {"IF A", "MOVE 1 TO B", "END-IF", "GOBACK"};
  Statement if_stmt = *parser._classify_statement(segments[0]);
  EXPECT_EQ(parser._parse_if_block(segments, 0, if_stmt), 3u);

  const std::vector<std::string> open = {"EVALUATE A", "WHEN 1", "MOVE 1 TO B"};
  Statement eval = *parser._classify_statement(open[0]);
  EXPECT_EQ(parser._parse_evaluate_block(open, 0, eval), 3u);
  EXPECT_EQ(render(eval), "EVALUATE:EVALUATE A when(1){MOVE:MOVE 1 TO B}");

  const std::vector<std::string> reads = {"READ F", "AT END", "GOBACK"};
  Statement read = *parser._classify_statement(reads[0]);
  EXPECT_EQ(parser._parse_read_block(reads, 0, read), 1u);
}

TEST(ProcedureDivision, DeepNestingWithoutTerminatorsDoesNotOverflow) {
  constexpr std::size_t kDepth = 200'000;
  std::vector<std::string> lines;
  lines.reserve(kDepth + 3);
  lines.push_back("MAIN-PARA.");
  for (std::size_t i = 0; i < kDepth; ++i) lines.push_back(i % 3 == 1 ? "EVALUATE A" : "IF A = 1");
  lines.push_back("MOVE 1 TO B");
  {
    CobolProgram program = parse_procedure(lines);
    ASSERT_EQ(program.paragraphs.size(), 1u);
    ASSERT_EQ(program.paragraphs[0].statements.size(), 1u);
    // The innermost IF holds the MOVE; EVALUATEs hold nothing without a WHEN.
    std::size_t depth = 0;
    const Statement* s = &program.paragraphs[0].statements[0];
    while (!s->children.empty()) {
      s = &s->children.back();
      ++depth;
    }
    EXPECT_EQ(s->type, StatementType::EVALUATE);
    EXPECT_EQ(depth, 1u);
  }

  // The same depth end to end, from source text to the released program.
  std::string source = "       PROCEDURE DIVISION.\n";
  for (std::size_t i = 0; i < kDepth; ++i) source += "           IF A = 1\n";
  source += "           MOVE 1 TO B.\n";
  CobolProgram program = CobolParser().parse_string(source);
  std::size_t depth = 0;
  const Statement* s = &program.paragraphs[0].statements[0];
  while (!s->children.empty()) {
    s = &s->children.back();
    ++depth;
  }
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(s->raw_text, "MOVE 1 TO B");
}

TEST(ProcedureDivision, EndToEndThroughTheScanner) {
  const std::string source =
      "000100 IDENTIFICATION DIVISION.\n"
      "000200 PROGRAM-ID. DEMO.\n"
      "000300 PROCEDURE DIVISION USING LK-A.\n"
      "000400 MAIN-LOGIC SECTION.\n"
      "000500 0100-START.\n"
      "000600*    A COMMENT LINE\n"
      "000700     IF WS-A > 1000\n"
      "000800        DISPLAY 'BIG'\n"
      "000900     ELSE\n"
      "001000        CALL 'SUBPRG' USING WS-A\n"
      "001100     END-IF.\n"
      "001200     COPY EXTRA.\n"
      "001300     STOP RUN.\n"
      "001400 IDENTIFICATION DIVISION.\n"
      "001500 PROGRAM-ID. SECOND.\n";
  CobolProgram program = CobolParser().parse_string(source);
  EXPECT_EQ(render(program),
            "MAIN-LOGIC<0100-START[IF:IF WS-A > 1000 {DISPLAY:DISPLAY 'BIG'} else{CALL:CALL 'SUBPRG' USING WS-A} "
            "| STOP RUN:STOP RUN]>");
  EXPECT_TRUE(program.called_programs.empty());
  EXPECT_EQ(program.program_id, "DEMO");
}

}  // namespace
}  // namespace cobridge
