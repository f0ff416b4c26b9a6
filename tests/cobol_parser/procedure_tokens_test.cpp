#include "procedure_tokens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/naming.hpp"

namespace cobridge {
namespace {

// Tokens as KIND:text joined with " | "; W word (with =KEYWORD when it spells
// one), L literal, P period, S separator, O operator, E embedded-block piece
// (E* for the piece that opens the block).
std::string render(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += " | ";
    switch (t.kind) {
      case TokenKind::WORD: out += "W"; break;
      case TokenKind::LITERAL: out += "L"; break;
      case TokenKind::PERIOD: out += "P"; break;
      case TokenKind::SEPARATOR: out += "S"; break;
      case TokenKind::OPERATOR: out += "O"; break;
      case TokenKind::EXEC: out += t.keyword == Keyword::EXEC ? "E*" : "E"; break;
    }
    out += ":" + std::string(t.text);
    if (t.kind == TokenKind::WORD && t.keyword != Keyword::NONE) out += "=" + std::string(keyword_text(t.keyword));
  }
  return out;
}

std::string tokens_of(const std::vector<std::string>& lines) { return render(tokenize_procedure(lines, 0)); }

TEST(ProcedureTokens, WordsLiteralsSeparatorsAndOperators) {
  struct Case {
    std::vector<std::string> lines;
    const char* tokens;
  };
  const Case cases[] = {
      {{"move 'A. IF B' TO x."}, "W:move=MOVE | L:'A. IF B' | W:TO | W:x | P:."},
      // A period separates only before white space or the end of the line.
      {{"MOVE 1.5 TO WS-A.B.."}, "W:MOVE=MOVE | W:1.5 | W:TO | W:WS-A.B | P:.."},
      {{"ADD +.5 -1 TO A.\tB"}, "W:ADD=ADD | W:+.5 | W:-1 | W:TO | W:A | P:. | W:B"},
      {{"COMPUTE X=(A+B)**2 / C"},
       "W:COMPUTE=COMPUTE | W:X | O:= | O:( | W:A | O:+ | W:B | O:) | O:** | W:2 | O:/ | W:C"},
      {{"IF A >= B AND C <> D OR E<F"},
       "W:IF=IF | W:A | O:>= | W:B | W:AND | W:C | O:<> | W:D | W:OR | W:E | O:< | W:F"},
      // Commas and semicolons separate, except a decimal comma inside a number.
      {{"MOVE 1,5 TO A, B;C T(I,J)"},
       "W:MOVE=MOVE | W:1,5 | W:TO | W:A | S:, | W:B | S:; | W:C | W:T | O:( | W:I | S:, | W:J | O:)"},
      // Doubled quotes stay inside; prefixes belong to the literal; an unclosed
      // literal runs to the end of its line.
      {{"DISPLAY \"IT\"\"S\" x'0D' N'AB' nx\"C1\" Z'Z' 'OPEN", "MOVE A"},
       "W:DISPLAY=DISPLAY | L:\"IT\"\"S\" | L:x'0D' | L:N'AB' | L:nx\"C1\" | L:Z'Z' | L:'OPEN | W:MOVE=MOVE | W:A"},
      {{"DISPLAY WS-X'A'"}, "W:DISPLAY=DISPLAY | W:WS-X | L:'A'"},
      // A literal continued over lines reaches the scanner as 'ABC 'DEF'; the
      // periods that end a line with an unclosed literal still end the sentence.
      {{"MOVE 'ABC 'DEF' TO X.", "MOVE 'ABC ' DEF'.", "DISPLAY 'A.B.'."},
       "W:MOVE=MOVE | L:'ABC 'DEF' | W:TO | W:X | P:. | W:MOVE=MOVE | L:'ABC ' | W:DEF | L:' | P:. | "
       "W:DISPLAY=DISPLAY | L:'A.B.' | P:."},
      {{"MOVE '.", "MOVE 'AB...  "}, "W:MOVE=MOVE | L:' | P:. | W:MOVE=MOVE | L:'AB | P:..."},
      {{"ADD 1 TO X *> MOVE 'comment. IF", "GOBACK"}, "W:ADD=ADD | W:1 | W:TO | W:X | W:GOBACK=GOBACK"},
      {{"MOVE '*> no comment' TO X"}, "W:MOVE=MOVE | L:'*> no comment' | W:TO | W:X"},
      {{"REPLACE ==MOVE A.== BY ==B==."}, "W:REPLACE | L:==MOVE A.== | W:BY | L:==B== | P:."},
      {{"END-IF END-ADD END-EXEC END-OF-PAGE EOP NEXT SENTENCE"},
       "W:END-IF=END-IF | W:END-ADD=END-ADD | W:END-EXEC | W:END-OF-PAGE=END-OF-PAGE | W:EOP=EOP | "
       "W:NEXT=NEXT | W:SENTENCE=SENTENCE"},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens_of(c.lines), c.tokens) << c.lines.front();
}

TEST(ProcedureTokens, UnicodeWhiteSpaceAndCase) {
  EXPECT_EQ(tokens_of({"MOVE\u3000A\u00a0TO B.\u2003P1\u0085."}), "W:MOVE=MOVE | W:A | W:TO | W:B | P:. | W:P1 | P:.");
  // Keywords are told after Unicode upper-casing: the long s becomes S.
  EXPECT_EQ(tokens_of({"\u017ftop run end-\u017ftring"}), "W:\u017ftop=STOP | W:run | W:end-\u017ftring=END-STRING");
  EXPECT_EQ(tokens_of({"MOVE\u200bA \u00c9TAPE"}), "W:MOVE\u200bA | W:\u00c9TAPE");
}

TEST(ProcedureTokens, EmbeddedBlocksStayWhole) {
  struct Case {
    std::vector<std::string> lines;
    const char* tokens;
  };
  const Case cases[] = {
      {{"DISPLAY 'A' EXEC SQL", "  SELECT 'it''s' INTO :B", "  FROM T END-EXEC. MOVE 1 TO B"},
       "W:DISPLAY=DISPLAY | L:'A' | E*:EXEC SQL | E:SELECT 'it''s' INTO :B | E:FROM T END-EXEC | P:. | "
       "W:MOVE=MOVE | W:1 | W:TO | W:B"},
      // An apostrophe in embedded text does not hide END-EXEC.
      {{"exec html <p>Don't</p> end-exec MOVE A TO B"},
       "E*:exec html <p>Don't</p> end-exec | W:MOVE=MOVE | W:A | W:TO | W:B"},
      {{"EXEC SQL A END-EXEC EXEC CICS B END-EXEC"}, "E*:EXEC SQL A END-EXEC | E*:EXEC CICS B END-EXEC"},
      // A line of the block that begins with COPY is the block's text (it was dropped).
      {{"EXEC SQL", "COPY X", "", "SELECT 1"}, "E*:EXEC SQL | E:COPY X | E:SELECT 1"},
      {{"EXEC SQL SELECT END-EXECUTE", "END-EXEC"}, "E*:EXEC SQL SELECT END-EXECUTE | E:END-EXEC"},
      {{"MOVE 'EXEC SQL' TO X"}, "W:MOVE=MOVE | L:'EXEC SQL' | W:TO | W:X"},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens_of(c.lines), c.tokens) << c.lines.front();
}

TEST(ProcedureTokens, TheDivisionEndsAtTheNextProgramOrDivision) {
  struct Case {
    std::vector<std::string> lines;
    const char* tokens;
  };
  const Case cases[] = {
      {{"GOBACK.", "END PROGRAM DEMO.", "MOVE 1 TO B."}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "end method M.", "X"}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "END CLASS C.", "X"}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "ID DIVISION.", "X"}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "identification division.", "X"}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "ENVIRONMENT DIVISION.", "X"}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "DATA\u3000DIVISION.", "X"}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "PROGRAM-ID. SECOND.", "X"}, "W:GOBACK=GOBACK | P:."},
      {{"GOBACK.", "METHOD-ID. M.", "X"}, "W:GOBACK=GOBACK | P:."},
      // A division named inside a statement or a literal ends nothing.
      {{"DISPLAY 'DATA DIVISION'.", "END-IF"}, "W:DISPLAY=DISPLAY | L:'DATA DIVISION' | P:. | W:END-IF=END-IF"},
      {{"END-PROGRAM.", "DATA-DIVISION."}, "W:END-PROGRAM | P:. | W:DATA-DIVISION | P:."},
      // A COPY left as written is a statement of its own, with all its words (its
      // lines were dropped, a COPY over two lines leaving its tail to the statement before).
      {{"COPY MEMBER.", "MOVE A", "  copy REST", "TO B."},
       "W:COPY=COPY | W:MEMBER | P:. | W:MOVE=MOVE | W:A | W:copy=COPY | W:REST | W:TO | W:B | P:."},
      {{"COPYRIGHT-PARA."}, "W:COPYRIGHT-PARA | P:."},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens_of(c.lines), c.tokens) << c.lines[1];
}

// The walk's verbs and terminators include every word of the model's tables.
TEST(ProcedureTokens, KeywordsCoverTheModelsVerbsAndTerminators) {
  for (std::string_view verb : COBOL_VERBS) EXPECT_NE(keyword_of_upper(verb), Keyword::NONE) << verb;
  for (std::string_view end : BLOCK_TERMINATORS) EXPECT_NE(keyword_of_upper(end), Keyword::NONE) << end;
  EXPECT_EQ(keyword_of("Perform"), Keyword::PERFORM);
  EXPECT_EQ(keyword_of("PERFORMANCE-COUNTER-WITH-A-LONG-NAME"), Keyword::NONE);
  EXPECT_EQ(keyword_of("MOVE\u00c4"), Keyword::NONE);
  EXPECT_EQ(keyword_of(""), Keyword::NONE);
}

}  // namespace
}  // namespace cobridge
