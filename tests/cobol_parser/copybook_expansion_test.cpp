#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobol_parser/copybook_fixture.hpp"

namespace cobridge {
namespace {

using testing::CopybookTest;
using testing::fixed;
using testing::Lines;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

TEST_F(CopybookTest, FoldersInOrderThenSuffixesInOrder) {
  write("first/A.cob", fixed({"FROM FIRST COB."}));
  write("second/A.cpy", fixed({"FROM SECOND CPY."}));
  write("first/B.cpy", fixed({"B CPY."}));
  write("first/B.CPY", fixed({"B UPPER CPY."}));
  write("first/B.cbl", fixed({"B CBL."}));
  write("first/C.CPY", fixed({"C UPPER CPY."}));
  write("first/C.cbl", fixed({"C CBL."}));
  write("first/D.cob", fixed({"D COB."}));
  write("first/D", fixed({"D BARE."}));
  write("first/E", fixed({"E BARE."}));
  write("first/F.txt", fixed({"F TXT."}));
  write("first/custrec.cpy", fixed({"LOWER CASE."}));
  fs::create_directories(root_ / "first/G.cpy");  // a folder is no member
  write("first/G.cbl", fixed({"G CBL."}));
  write("secret", fixed({"OUTSIDE."}));
  dirs_ = {root_ / "first", root_ / "second"};

  EXPECT_EQ(
      expand({"COPY A.", "COPY B.", "COPY C.", "COPY D.", "COPY E.", "COPY 'F.txt'.", "COPY custrec.", "COPY G."}),
      (Lines{"FROM FIRST COB.", "B CPY.", "C UPPER CPY.", "D COB.", "E BARE.", "F TXT.", "LOWER CASE.", "G CBL."}));
  // No way out of the folders.
  EXPECT_EQ(expand({"COPY \"../secret\"."}), (Lines{"COPY \"../secret\"."}));
  EXPECT_EQ(report_.missing, (Strings{"../secret"}));
}

TEST_F(CopybookTest, LetterCaseOfTheFileNameDoesNotMatter) {
  write("lib/lgcmarea.cpy", fixed({"LOWER CPY."}));
  write("lib/Mixed.Cpy", fixed({"MIXED."}));
  write("lib/TWIN.cpy", fixed({"EXACT."}));
  write("lib/twin.cpy", fixed({"OTHER CASE."}));
  write("lib/Pair.cpy", fixed({"PAIR UPPER FIRST."}));
  write("lib/pair.cpy", fixed({"PAIR LOWER."}));
  write("lib/\u00c4NDERUNG.cpy", fixed({"UMLAUT."}));
  // The name as written wins; among names that differ only in case, the first in byte order.
  EXPECT_EQ(expand({"COPY LGCMAREA.", "COPY MIXED.", "COPY TWIN.", "COPY twin.", "COPY PAIR.", "COPY \u00e4nderung."}),
            (Lines{"LOWER CPY.", "MIXED.", "EXACT.", "OTHER CASE.", "PAIR UPPER FIRST.", "UMLAUT."}));
  EXPECT_TRUE(report_.missing.empty());
}

TEST_F(CopybookTest, TheIncludingSourcesFolderComesFirst) {
  write("src/PROG.cbl", fixed({"COPY REC.", "COPY ONLY-LIB.", "COPY NEST."}));
  write("src/REC.cpy", fixed({"FROM SRC."}));
  // Programs live beside the program too: only copybook files are members there.
  write("src/ONLY-LIB.cbl", fixed({"A PROGRAM."}));
  write("lib/REC.cpy", fixed({"FROM LIB."}));
  write("lib/ONLY-LIB.cpy", fixed({"ONLY LIB."}));
  write("lib/NEST.cpy", fixed({"COPY INNER."}));
  write("lib/INNER.cpy", fixed({"INNER BESIDE NEST."}));
  write("src/INNER.cpy", fixed({"INNER BESIDE PROG."}));
  const CopybookExpansion expansion = expand_copybooks({"COPY REC.", "COPY ONLY-LIB.", "COPY NEST.", "COPY PROG."},
                                                       dirs_, "utf-8", SourceFormat::AUTO, root_ / "src/PROG.cbl");
  EXPECT_EQ(expansion.lines, (Lines{"FROM SRC.", "ONLY LIB.", "INNER BESIDE NEST.", "COPY PROG."}));
  EXPECT_EQ(expansion.report.missing, (Strings{"PROG"}));
  // A program found as a member of its own is a cycle.
  dirs_.push_back(root_ / "src");
  const CopybookExpansion itself =
      expand_copybooks({"COPY PROG."}, dirs_, "utf-8", SourceFormat::AUTO, root_ / "src/PROG.cbl");
  EXPECT_EQ(itself.report.cycles, (Strings{"PROG.cbl -> PROG"}));
  // Without folders nothing is expanded, not even from beside the program.
  EXPECT_EQ(expand_copybooks({"COPY REC."}, {}, "utf-8", SourceFormat::AUTO, root_ / "src/PROG.cbl").lines,
            (Lines{"COPY REC."}));
}

TEST_F(CopybookTest, StatementFormsAndPlacement) {
  write("lib/REC.cpy", "       05 A PIC X.\n      * a comment line\n       05 B PIC 9.\n");
  // A member whose fixed-format reading gives only scraps falls back to free
  // format like a program does (the fixed reading would give "e" and "AB").
  write("lib/FREE.cpy", "*> note\nAB\n");

  EXPECT_EQ(expand({"01 R.", "COPY REC."}), (Lines{"01 R.", "05 A PIC X.", "05 B PIC 9."}));
  EXPECT_EQ(expand({"01 R. copy Rec OF LIB.  01 S PIC X."}),
            (Lines{"01 R.", "05 A PIC X.", "05 B PIC 9.", "01 S PIC X."}))
      << "names are found in any letter case";
  EXPECT_EQ(expand({"01 R.   COPY REC IN MYLIB SUPPRESS.  01 S PIC X."}),
            (Lines{"01 R.", "05 A PIC X.", "05 B PIC 9.", "01 S PIC X."}));
  EXPECT_EQ(expand({"COPY", "   REC", "   .", "COPY FREE."}), (Lines{"05 A PIC X.", "05 B PIC 9.", "AB"}));
  // A COPY inside a literal or a comment, or a data name containing the word, is none.
  const Lines kept = {"DISPLAY 'COPY REC.'.", "MOVE 1 TO COPY-COUNT. *> COPY REC.", "COPY-REC."};
  EXPECT_EQ(expand(kept), kept);
  // Without a closing period the statement is not read and stays.
  EXPECT_EQ(expand({"COPY REC", "01 X PIC 9.", "COPY REC."}),
            (Lines{"COPY REC", "01 X PIC 9.", "05 A PIC X.", "05 B PIC 9."}));
  EXPECT_EQ(report_.expanded, (Strings{"REC"}));
  EXPECT_TRUE(report_.missing.empty());
}

TEST_F(CopybookTest, WithoutFoldersNothingIsExpanded) {
  member("REC.cpy", {"05 A PIC X."});
  dirs_ = {};
  EXPECT_EQ(expand({"01 R.", "COPY REC."}), (Lines{"01 R.", "COPY REC."}));
  EXPECT_TRUE(report_.expanded.empty());
}

TEST_F(CopybookTest, NestedMembersToAnyDepth) {
  // A chain much deeper than any call stack would survive if it followed the nesting.
  constexpr int kDepth = 3000;
  for (int i = 0; i < kDepth; ++i)
    member("M" + std::to_string(i) + ".cpy",
           {"ITEM-" + std::to_string(i) + ".", "COPY M" + std::to_string(i + 1) + "."});
  member("M" + std::to_string(kDepth) + ".cpy", {"LAST."});

  Lines lines = expand({"COPY M0.", "AFTER."});
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kDepth + 2));
  EXPECT_EQ(lines[0], "ITEM-0.");
  EXPECT_EQ(lines[kDepth - 1], "ITEM-" + std::to_string(kDepth - 1) + ".");
  EXPECT_EQ(lines[kDepth], "LAST.");
  EXPECT_EQ(lines[kDepth + 1], "AFTER.");
  EXPECT_EQ(report_.expanded.size(), static_cast<std::size_t>(kDepth + 1));
}

TEST_F(CopybookTest, CyclesAreCutAndReported) {
  member("A.cpy", {"IN-A.", "COPY B."});
  member("B.cpy", {"IN-B.", "COPY A."});
  member("SELF.cpy", {"IN-SELF.", "COPY SELF."});

  EXPECT_EQ(expand({"COPY A.", "COPY SELF.", "COPY A."}),
            (Lines{"IN-A.", "IN-B.", "COPY A.", "IN-SELF.", "COPY SELF.", "IN-A.", "IN-B.", "COPY A."}));
  EXPECT_EQ(report_.cycles, (Strings{"A -> B -> A", "SELF -> SELF"}));
  // The same member copied twice side by side is no cycle.
  member("TWICE.cpy", {"COPY SELF.", "COPY SELF."});
  expand({"COPY TWICE."});
  EXPECT_EQ(report_.cycles, (Strings{"SELF -> SELF"}));
  EXPECT_EQ(copybook_warning_lines(report_), "  Warning: Copybook cycle cut: SELF -> SELF\n");
}

TEST_F(CopybookTest, MissingMemberStaysAsWrittenAndIsReportedOnce) {
  member("REC.cpy", {"05 A PIC X."});
  const Lines lines = {"01 R.  COPY NOPE", "   REPLACING ==A== BY ==B==.  01 S.", "COPY REC.", "COPY NOPE."};
  EXPECT_EQ(expand(lines),
            (Lines{"01 R.  COPY NOPE", "REPLACING ==A== BY ==B==.  01 S.", "05 A PIC X.", "COPY NOPE."}));
  EXPECT_EQ(report_.missing, (Strings{"NOPE"}));
  EXPECT_EQ(copybook_warning_lines(report_), "  Warning: Copybook not found: NOPE\n");
}

TEST_F(CopybookTest, ExpansionBlowUpFailsTheFileAtTheBound) {
  CopybookLibrary library({root_ / "lib"}, "utf-8", [](const auto& raw) { return _preprocess(raw); });
  // 1,000 copies of a member that makes 1,000 copies of another.
  member("OUTER.cpy", Lines(1000, "COPY INNER."));
  member("INNER.cpy", Lines(1000, "COPY LEAF."));
  member("LEAF.cpy", {"05 LEAF-ITEM PIC X(10)."});
  try {
    expand_copybooks({"COPY OUTER."}, library, 1'000'000);
    FAIL() << "expected the expansion to stop";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with(
        "Copybook expansion too large: more than 1000000 bytes of copybook text (at COPY "))
        << e.what();
  }
  // Members that bring no text count too.
  member("NONE.cpy", Lines(1000, "COPY EMPTY."));
  member("EMPTY.cpy", {});
  EXPECT_THROW(expand_copybooks(Lines(100, "COPY NONE."), library, 50'000), std::runtime_error);
  // A member larger than what is left is refused before it is read.
  write("lib/BIG.cpy", std::string(60'000, 'X'));
  EXPECT_THROW(expand_copybooks({"COPY BIG."}, library, 50'000), std::runtime_error);
}

TEST_F(CopybookTest, TooManyReplacingPairsFailTheFile) {
  member("REC.cpy", {"05 A PIC X."});
  Lines statement = {"COPY REC REPLACING"};
  for (std::size_t i = 0; i < MAX_REPLACING_PAIRS; ++i) statement.push_back("==X" + std::to_string(i) + "== BY ==Y==");
  statement.push_back(".");
  EXPECT_EQ(expand(statement), (Lines{"05 A PIC X."}));
  statement.back() = "==LAST== BY ==Y==.";
  EXPECT_THROW(expand(statement), std::runtime_error);
}

TEST_F(CopybookTest, UnreadableMemberFailsTheFile) {
  member("REC.cpy", {"05 A PIC X."});
  encoding_ = "no-such-encoding";
  EXPECT_THROW(expand({"COPY REC."}), std::runtime_error);
}

}  // namespace
}  // namespace cobridge
