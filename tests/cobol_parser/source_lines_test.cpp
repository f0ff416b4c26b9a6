// Each statement, paragraph and section knows the line of the source file it
// begins on, through everything that makes logical lines out of physical ones:
// dropped comment and blank lines, merged continuation lines, line ends of every
// kind, expanded copybooks and sources that hold several programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "copybook_fixture.hpp"

namespace cobridge {
namespace {

// "line: words" for every paragraph header and statement, nested ones indented
// below the statement that holds them.
void list_statements(const std::vector<Statement>& statements, const std::string& indent,
                     std::vector<std::string>& out) {
  for (const Statement& stmt : statements) {
    // The number is the first physical line of the statement, while raw_text holds the whole
    // joined statement without its period, so one entry checks both the position and the merging
    // of lines.
    out.push_back(indent + std::to_string(stmt.source_line) + ": " + stmt.raw_text);
    for_each_nested_list(stmt,
                         [&](const std::vector<Statement>& nested) { list_statements(nested, indent + "  ", out); });
  }
}

void list_paragraphs(const std::vector<Paragraph>& paragraphs, std::vector<std::string>& out) {
  for (const Paragraph& paragraph : paragraphs) {
    // The period is added here and is not part of the name, which lets a header be told from a
    // statement in the expected lists.
    out.push_back(std::to_string(paragraph.source_line) + ": " + paragraph.name + ".");
    list_statements(paragraph.statements, "  ", out);
  }
}

// Paragraphs outside a section come first, then each section with its own paragraphs. The order
// follows the containers and not the line numbers, so a wrong number shows up as a changed entry
// and never as a reordered list.
std::vector<std::string> listing(const CobolProgram& program) {
  std::vector<std::string> out;
  list_paragraphs(program.paragraphs, out);
  for (const Section& section : program.sections) {
    out.push_back(std::to_string(section.source_line) + ": " + section.name + " SECTION.");
    list_paragraphs(section.paragraphs, out);
  }
  return out;
}

// The listings of all programs in the source are joined without a separator. Numbers therefore
// have to count from the top of the whole source: P2 of the second program is expected at 10, not
// at 4, its place within that program.
std::vector<std::string> parse_listing(const std::string& source) {
  CobolParser parser;
  std::vector<std::string> out;
  for (const CobolProgram& program : parser.parse_file_programs("PROG.cbl", source)) {
    std::vector<std::string> lines = listing(program);
    out.insert(out.end(), lines.begin(), lines.end());
  }
  return out;
}

using Listing = std::vector<std::string>;

// One source text with the listing it must give; the name is only printed when the comparison
// fails.
struct Case {
  const char* name;
  std::string source;
  Listing expected;
};

TEST(SourceLines, StatementsKnowThePhysicalLineTheyBeginOn) {
  const Case cases[] = {
      {"fixed format: comments, blank lines, a debugging line and a continuation",
       "       IDENTIFICATION DIVISION.\n"      // 1
       "       PROGRAM-ID. P.\n"                // 2
       "      * a comment\n"                    // 3
       "\n"                                     // 4
       "       PROCEDURE DIVISION.\n"           // 5
       "       MAIN-PARA.\n"                    // 6
       "      D    DISPLAY \"DEBUG\".\n"        // 7
       "           DISPLAY \"ONE\n"             // 8
       "      -    \"TWO\".\n"                  // 9
       "           MOVE 1 TO X. ADD 1 TO X.\n"  // 10
       "      /\n"                              // 11
       "           IF X > 1\n"                  // 12
       "              DISPLAY \"BIG\"\n"        // 13
       "           ELSE\n"                      // 14
       "              DISPLAY \"SMALL\"\n"      // 15
       "           END-IF.\n"                   // 16
       "           STOP RUN.\n",                // 17
       {"6: MAIN-PARA.", "  8: DISPLAY \"ONE" + std::string(49, ' ') + "TWO\"", "  10: MOVE 1 TO X", "  10: ADD 1 TO X", "  12: IF X > 1",
        "    13: DISPLAY \"BIG\"", "    15: DISPLAY \"SMALL\"", "  17: STOP RUN"}},
      {"free format with CR LF and lone CR line ends and floating comments",
       "IDENTIFICATION DIVISION.\r\n"  // 1
       "PROGRAM-ID. P.\r\n"            // 2
       "*> comment\r\n"                // 3
       "PROCEDURE DIVISION.\r"         // 4
       "\r\n"                          // 5
       "FIRST-PARA.\r\n"               // 6
       "  DISPLAY 'A' *> note\r\n"     // 7
       "  PERFORM 2 TIMES\n"           // 8
       "    DISPLAY 'B'\n"             // 9
       "  END-PERFORM.\n"              // 10
       "WORK SECTION.\n"               // 11
       "SECOND-PARA.\n"                // 12
       "  GOBACK.\n",                  // 13
       {"6: FIRST-PARA.", "  7: DISPLAY 'A'", "  8: PERFORM 2 TIMES", "    9: DISPLAY 'B'", "11: WORK SECTION.",
        "12: SECOND-PARA.", "  13: GOBACK"}},
      {"statements before any paragraph header, spread over lines",
       "       PROCEDURE DIVISION.\n"  // 1
       "           COMPUTE X =\n"      // 2
       "               Y + 1\n"        // 3
       "           DISPLAY X.\n",      // 4
       {"2: MAIN.", "  2: COMPUTE X = Y + 1", "  4: DISPLAY X"}},
      {"two programs in one source",
       "       IDENTIFICATION DIVISION.\n"  // 1
       "       PROGRAM-ID. FIRST.\n"        // 2
       "       PROCEDURE DIVISION.\n"       // 3
       "           DISPLAY 'ONE'.\n"        // 4
       "       END PROGRAM FIRST.\n"        // 5
       "      * between\n"                  // 6
       "       IDENTIFICATION DIVISION.\n"  // 7
       "       PROGRAM-ID. SECOND.\n"       // 8
       "       PROCEDURE DIVISION.\n"       // 9
       "       P2.\n"                       // 10
       "           DISPLAY 'TWO'.\n"        // 11
       "       END PROGRAM SECOND.\n",      // 12
       {"4: MAIN.", "  4: DISPLAY 'ONE'", "10: P2.", "  11: DISPLAY 'TWO'"}},
  };
  // EXPECT_EQ lets the remaining cases run after a failure, and comparing whole listings also
  // catches missing, extra and misplaced entries.
  for (const Case& c : cases) EXPECT_EQ(parse_listing(c.source), c.expected) << c.name;
}

// Text that comes from a copybook stands at the line of its COPY statement; the
// program's own lines after it keep their own numbers.
using SourceLinesWithCopybooks = testing::CopybookTest;

TEST_F(SourceLinesWithCopybooks, CopiedStatementsStandAtTheirCopyStatement) {
  member("STEPS.cpy", {"DISPLAY 'FROM MEMBER'.", "COPY INNER.", "MOVE 1 TO X."});
  member("INNER.cpy", {"DISPLAY 'NESTED'."});
  // The replaced word sits in the first of two statements, which shows that REPLACING changes the
  // text but not the line: both statements stay at 8.
  member("RENAMED.cpy", {"DISPLAY OLD-WORD.", "DISPLAY 'SECOND'."});
  const std::string source = testing::fixed({
      "IDENTIFICATION DIVISION.",                                  // 1
      "PROGRAM-ID. P.",                                            // 2
      "PROCEDURE DIVISION.",                                       // 3
      "MAIN-PARA.",                                                // 4
      "    DISPLAY 'BEFORE'.",                                     // 5
      "    COPY STEPS.",                                           // 6
      "    DISPLAY 'AFTER'.",                                      // 7
      "    COPY RENAMED REPLACING ==OLD-WORD== BY ==NEW-WORD==.",  // 8
      "    STOP RUN.",                                             // 9
  });
  CobolParser parser;
  // The folders have to be set before parse_file, because the COPY statements are expanded during
  // that call.
  parser.set_copybook_dirs(dirs_);
  const CobolProgram program = parser.parse_file(write("PROG.cbl", source).string(), source);
  EXPECT_EQ(listing(program), (Listing{"4: MAIN-PARA.", "  5: DISPLAY 'BEFORE'", "  6: DISPLAY 'FROM MEMBER'",
                                       "  6: DISPLAY 'NESTED'", "  6: MOVE 1 TO X", "  7: DISPLAY 'AFTER'",
                                       "  8: DISPLAY NEW-WORD", "  8: DISPLAY 'SECOND'", "  9: STOP RUN"}));
}

}  // namespace
}  // namespace cobridge
