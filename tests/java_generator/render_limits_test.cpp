/*
 * Feeds the Java generator very deep, very wide and ordinary COBOL programs, and checks the stack
 * helper and the clean-up of leftover temporary files directly. The rendering tests build source
 * text in memory and send it through parser, transformer and generator, so the first two stages
 * must cope with the same depth before rendering is reached. The size estimate is compared with
 * real output over the example programs. The clean-up test works in a scratch folder of its own.
 */
#include "render_limits.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "cobol_parser/cobol_parser.hpp"
#include "java_generator/class_file_output.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

// Seven blanks put these words in column 8 and eleven put the statements in column 12, as
// fixed-format COBOL expects. DEEP is the origin of the class name Deep that the refusal test
// looks for.
constexpr std::string_view HEADER =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. DEEP.\n"
    "       PROCEDURE DIVISION.\n"
    "       MAIN-PARA.\n";

// Statements that open a scope, nested `depth` deep around one MOVE, each
// closed by its terminator.
std::string nested(std::size_t depth, std::string_view open = "IF A > 1", std::string_view close = "END-IF") {
  std::string source(HEADER);
  for (std::size_t i = 0; i < depth; ++i) (source += "           ") += std::string(open) + "\n";
  source += "           MOVE 1 TO B\n";
  // Only STOP RUN ends with a period: an earlier one would end every open scope at once. Appending
  // in place avoids copying the growing text at each of up to 200,000 levels.
  for (std::size_t i = 0; i < depth; ++i) (source += "           ") += std::string(close) + "\n";
  return source + "           STOP RUN.\n";
}

// Exceptions pass through to the caller, which the refusal test relies on.
std::string main_class_text(const std::string& source) {
  const CobolProgram program = CobolParser().parse_string(source);
  const JavaProject project = OopTransformer().transform(program);
  return JavaCodeGenerator().generate_class(*project.main_class);
}

TEST(RenderLimits, DeepNestingRendersOnItsOwnStack) {
  struct Scope {
    std::string_view open, close;
    // EVALUATE counts 2 because the switch and its case each indent. At depth 1 its MOVE stands at
    // 4 * (2 * 1 + 2) = 16 blanks, that of an IF at 12.
    std::size_t levels;  // Java blocks per COBOL scope
  };
  // Branches, loop bodies, conditional phrases and WHENs all nest.
  const Scope scopes[] = {
      {"IF A > 1", "END-IF", 1},
      {"PERFORM UNTIL A > 1", "END-PERFORM", 1},
      {"READ F AT END", "END-READ", 1},
      {"ADD 1 TO A ON SIZE ERROR", "END-ADD", 1},
      {"SEARCH T WHEN A > 1", "END-SEARCH", 1},
      {"EVALUATE A WHEN 1", "END-EVALUATE", 2},
  };
  // Deeper than rendering goes on the caller's stack.
  constexpr std::size_t depth = 10 * INLINE_RENDER_NESTING;
  for (const Scope& scope : scopes) {
    const std::string text = main_class_text(nested(depth, scope.open, scope.close));
    // The MOVE sits inside the class, the method and every scope.
    const std::string innermost = "\n" + std::string(4 * (scope.levels * depth + 2), ' ') + "b = 1;\n";
    // The leading newline makes the indent exact: a line indented deeper would otherwise match
    // too.
    EXPECT_NE(text.find(innermost), std::string::npos) << scope.open;
    EXPECT_TRUE(text.ends_with("\n}")) << scope.open;
  }
}

TEST(RenderLimits, NestingBeyondTheFileLimitIsRefusedBeforeRendering) {
  for (const auto& [open, close] : {std::pair{"IF A > 1", "END-IF"}, std::pair{"PERFORM 2 TIMES", "END-PERFORM"},
                                    std::pair{"CALL 'P' ON EXCEPTION", "END-CALL"}}) {
    // Indentation alone grows with the square of the depth: opening and closing lines at 200,000
    // levels need about 2 * 4 * 200,000² / 2 bytes, some 160 GB.
    const std::string source = nested(200'000, open, close);
    try {
      main_class_text(source);
      // A normal return would otherwise pass unnoticed, since the checks on the message run only
      // in the handler.
      ADD_FAILURE() << "rendering should have been refused: " << open;
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Class Deep"), std::string::npos) << message;
      EXPECT_NE(message.find("at most 512 MiB"), std::string::npos) << message;
      EXPECT_NE(message.find("200000 levels"), std::string::npos) << message;
    }
  }
}

// Tests width instead of depth: 100,000 sibling branches at one level must neither be refused nor
// lose the last one.
TEST(RenderLimits, ManyWhenBranches) {
  std::string source(HEADER);
  source += "           EVALUATE WS-CODE\n";
  constexpr int branches = 100'000;
  for (int i = 0; i < branches; ++i) {
    source += "               WHEN " + std::to_string(i) + "\n                   MOVE " + std::to_string(i) + " TO B\n";
  }
  source += "           END-EVALUATE.\n";
  const std::string text = main_class_text(source);
  EXPECT_NE(text.find("            case 99999:\n                b = 99999;\n                break;\n"),
            std::string::npos);
}

// The estimate refuses classes before rendering them, so it must never exceed
// what rendering really gives: checked on every example program and option set.
TEST(RenderLimits, EstimateIsALowerBoundOfTheRenderedSize) {
  std::size_t checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(COBRIDGE_SOURCE_DIR) / "examples")) {
    if (!entry.is_regular_file()) continue;
    const CobolProgram program = CobolParser().parse_file(entry.path().string());
    for (bool javadoc : {true, false}) {
      TransformOptions options;
      options.generate_javadoc = javadoc;
      const JavaProject project = OopTransformer(options).transform(program);
      const JavaCodeGenerator generator(options);
      for (const auto* kind :
           {&project.data_classes, &project.enum_classes, &project.file_handler_classes, &project.service_classes}) {
        for (const JavaClass& cls : *kind) {
          EXPECT_LE(estimate_rendering(cls).minimum_bytes, generator.generate_class(cls).size()) << cls.name;
        }
      }
      ASSERT_TRUE(project.main_class);
      const RenderEstimate estimate = estimate_rendering(*project.main_class);
      EXPECT_LE(estimate.minimum_bytes, generator.generate_class(*project.main_class).size()) << entry.path();
      // An estimate of zero would pass as a lower bound while refusing nothing.
      EXPECT_GT(estimate.minimum_bytes, 0u) << entry.path();
      ++checked;
    }
  }
  // Fails when the examples folder holds no files, where the loop would prove nothing.
  EXPECT_GT(checked, 0u);
}

TEST(RenderLimits, WorkOnALargeStackReportsItsFailure) {
  EXPECT_EQ(run_with_stack(RENDER_STACK_BASE, [] { return std::string("done"); }), "done");
  // The explicit return type is needed because a body that only throws would be deduced as void.
  EXPECT_THROW(run_with_stack(RENDER_STACK_BASE, []() -> std::string { throw std::invalid_argument("bad"); }),
               std::invalid_argument);
}

TEST(StaleTemporaries, OnlyTheWritersTemporariesAreRemoved) {
  // The process id keeps parallel runs apart.
  const fs::path root = fs::temp_directory_path() / ("cobridge-stale-" + std::to_string(::getpid()));
  const fs::path outside = root / "outside";
  const fs::path output = root / "out";
  fs::remove_all(root);
  fs::create_directories(output / "a" / "com" / "migrated");
  fs::create_directories(outside);
  const auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };
  const fs::path stale[] = {output / ".Prog.java.tmp-a1b2c3", output / "a" / "com" / "migrated" / ".X.java.tmp-zzzzzz"};
  // Each name misses the pattern in one way: no temporary suffix, capitals, three characters
  // instead of six, no leading dot, not a Java file, or a folder outside the output.
  const fs::path kept[] = {output / "Prog.java",
                           output / ".Prog.java.tmp-ABCDEF",
                           output / ".Prog.java.tmp-abc",
                           output / "Prog.java.tmp-abcdef",
                           output / ".notes.txt.tmp-abcdef",
                           outside / ".Y.java.tmp-abcdef"};
  for (const fs::path& p : stale) touch(p);
  for (const fs::path& p : kept) touch(p);
  // Links are not followed: neither to a folder outside nor in a loop.
  fs::create_directory_symlink(outside, output / "link-out");
  fs::create_directory_symlink(output, output / "a" / "loop");

  // One folder at a time: sub-folders are not entered.
  EXPECT_EQ(remove_stale_temporaries(output), 1u);
  EXPECT_TRUE(fs::exists(stale[1]));
  StaleTemporarySweep sweep;
  sweep.note_written({output / "a" / "com" / "migrated" / "X.java", output / "Prog.java"});
  // Counts 1, not 2, because the call above already removed the temporary in the top folder.
  EXPECT_EQ(sweep.sweep(), 1u);
  for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_EQ(remove_stale_temporaries(root / "missing"), 0u);
  fs::remove_all(root);
}

}  // namespace
}  // namespace cobridge
