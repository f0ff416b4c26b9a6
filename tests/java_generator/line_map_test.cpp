// The line map the generator records while it renders: which COBOL line each
// Java line was made from, for statements at any depth, for the lines a
// statement's translator writes around its nested statements, and for classes
// too deeply nested to render on the calling thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"

namespace cobridge {
namespace {

struct MappedLine {
  std::string java;
  std::uint32_t cobol = 0;  // 0: in no run
};

// Each line of the main class with the COBOL line the map gives it.
std::vector<MappedLine> mapped_main_class(const std::string& source) {
  CobolParser parser;
  const CobolProgram program = parser.parse_string(source);
  const JavaProject project = OopTransformer().transform(program);
  const RenderedProject rendered = JavaCodeGenerator().render_project(project);
  EXPECT_FALSE(rendered.failure);
  const RenderedClass& main = rendered.classes.at(0);
  std::vector<MappedLine> lines;
  std::size_t pos = 0;
  while (pos <= main.text.size()) {
    std::size_t end = main.text.find('\n', pos);
    if (end == std::string::npos) end = main.text.size();
    lines.push_back({main.text.substr(pos, end - pos), 0});
    pos = end + 1;
  }
  std::uint32_t previous_last = 0;
  for (const JavaLineRun& run : main.origins.line_map) {
    EXPECT_LT(previous_last, run.first);
    EXPECT_LE(run.first, run.last);
    EXPECT_LE(run.last, lines.size());
    for (std::uint32_t j = run.first; j <= run.last && j <= lines.size(); ++j) lines[j - 1].cobol = run.cobol_line;
    previous_last = run.last;
  }
  return lines;
}

// The COBOL line of the first Java line that holds `text` (-1: no such line).
long cobol_line_of(const std::vector<MappedLine>& lines, const std::string& text) {
  for (const MappedLine& line : lines) {
    if (line.java.find(text) != std::string::npos) return line.cobol;
  }
  return -1;
}

TEST(LineMap, StatementsAndTheLinesAroundTheirBranches) {
  const std::string source =
      "       IDENTIFICATION DIVISION.\n"                      // 1
      "       PROGRAM-ID. MAPPED.\n"                           // 2
      "       DATA DIVISION.\n"                                // 3
      "       WORKING-STORAGE SECTION.\n"                      // 4
      "       01 WS-N PIC 9(3) VALUE 0.\n"                     // 5
      "       PROCEDURE DIVISION.\n"                           // 6
      "       FIRST-PARA.\n"                                   // 7
      "           PERFORM UNTIL WS-N > 3\n"                    // 8
      "              ADD 1 TO WS-N\n"                          // 9
      "              IF WS-N = 2\n"                            // 10
      "                 DISPLAY \"TWO\"\n"                     // 11
      "              END-IF\n"                                 // 12
      "           END-PERFORM\n"                               // 13
      "           INSPECT WS-N TALLYING WS-N FOR ALL \"1\"\n"  // 14
      "           STOP RUN.\n";                                // 15
  const std::vector<MappedLine> lines = mapped_main_class(source);
  const struct {
    const char* java;
    long cobol;
  } cases[] = {
      {"public void firstPara()", 7},  // a method's head: its paragraph header
      {"System.out.println(\"TWO\")", 11},
      {"if (", 10},
      {"while (", 8},
      {"// TODO:", 14},  // a statement kept as a comment
      {"System.exit(0)", 15},
      {"package ", 0},
      {"private int wsN", 5},  // a field: its data item
      {"this.wsN = 0;", 0},    // the constructor's own lines
  };
  for (const auto& c : cases) EXPECT_EQ(cobol_line_of(lines, c.java), c.cobol) << c.java;
  // The closing braces of the IF and the loop belong to them, the method's to its
  // paragraph; the constructor's, main's and the class's to no COBOL line.
  std::vector<std::uint32_t> braces;
  for (const MappedLine& line : lines) {
    if (line.java.find_first_not_of(' ') != std::string::npos &&
        line.java.substr(line.java.find_first_not_of(' ')) == "}") {
      braces.push_back(line.cobol);
    }
  }
  EXPECT_EQ(braces, (std::vector<std::uint32_t>{0, 10, 8, 7, 0, 0}));
}

// Past a depth the class renders on a thread of its own; its map comes along.
TEST(LineMap, DeeplyNestedStatementsRenderedApart) {
  constexpr int DEPTH = 260;
  std::string source =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. DEEP.\n"
      "       PROCEDURE DIVISION.\n"
      "       DEEP-PARA.\n";
  for (int i = 0; i < DEPTH; ++i) source += "           IF A = 1\n";
  source += "           DISPLAY \"INNERMOST\"\n";
  for (int i = 0; i < DEPTH; ++i) source += "           END-IF\n";
  source += "           STOP RUN.\n";
  const std::vector<MappedLine> lines = mapped_main_class(source);
  EXPECT_EQ(cobol_line_of(lines, "System.out.println(\"INNERMOST\")"), 5 + DEPTH);
  EXPECT_EQ(cobol_line_of(lines, "System.exit(0)"), 5 + 2 * DEPTH + 1);
}

}  // namespace
}  // namespace cobridge
