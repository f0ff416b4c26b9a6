/*
 * Checks the Java lines generated for EXEC DLI blocks and for calls to GnuCOBOL system routines.
 * The DLI test parses its text with parse_exec_block and hands the block to the generator, while
 * the routine tests pass a name and an argument list directly. Routine expectations sit in
 * RoutineCase rows that one parameterized test runs through, so covering a further routine means
 * adding a row. Both generators take the indentation as their last argument, and the lines are
 * compared exactly, blanks and punctuation included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vendor_extensions/exec_block.hpp"
#include "vendor_extensions/exec_dli.hpp"
#include "vendor_extensions/gnucobol_routines.hpp"

namespace cobridge {
namespace {

using Lines = std::vector<std::string>;

// A DL/I call gets no Java statement, only three comment lines: the function, the work to be done
// and the quoted source.
TEST(ExecDli, MarksTheCallForManualWork) {
  // The text is 101 characters long, one more than the quotation keeps, so the expected last line
  // ends in END-EXE. A shorter sample would no longer exercise the cut.
  const std::string text =
      "EXEC DLI GU USING PCB(1) SEGMENT(ROOT) INTO(ROOT-SEG) WHERE(ROOTKEY = WS-KEY) "
      "FIELDLENGTH(8) END-EXEC";
  const std::optional<ExecBlock> block = parse_exec_block(text);
  ASSERT_TRUE(block.has_value());
  // substr counts bytes, which equals characters here because the text is plain ASCII.
  EXPECT_EQ(generate_exec_dli_java(*block, "    "),
            (Lines{"    // EXEC DLI GU (IMS Database)", "    // TODO: Convert IMS DL/I call to JPA/Hibernate",
                   "    // Original: " + text.substr(0, 100)}));
  // With nothing between the kind and END-EXEC the parser still returns a block, and its command
  // is UNKNOWN.
  const std::optional<ExecBlock> empty = parse_exec_block("exec dli end-exec");
  ASSERT_TRUE(empty.has_value());
  // These 17 characters are under the limit, so the quotation is whole and keeps its lower case,
  // unlike the header line.
  EXPECT_EQ(generate_exec_dli_java(*empty, ""),
            (Lines{"// EXEC DLI UNKNOWN (IMS Database)", "// TODO: Convert IMS DL/I call to JPA/Hibernate",
                   "// Original: exec dli end-exec"}));
}

struct RoutineCase {
  std::string name;
  // Argument text goes into the template as given: wsName stays wsName, and no COBOL name is
  // converted at this stage.
  std::vector<std::string> args;
  Lines java;  // at indent ""
};

// Holds no state; it only ties the row type to the suite name. Instantiated tests carry the prefix
// of their INSTANTIATE line, as in EveryRoutine/GnuCobolCall, so the plain TESTs under the same
// name form a separate suite.
class GnuCobolCall : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(GnuCobolCall, FillsTheTemplate) {
  const RoutineCase& c = GetParam();
  const auto lines = generate_gnucobol_call_java(c.name, c.args, "");
  // An unrecognised name gives an empty optional, so the test has to stop here, before the
  // dereference below.
  ASSERT_TRUE(lines.has_value()) << c.name;
  EXPECT_EQ(*lines, c.java);
}

// Every routine with three arguments: placeholders and the receiver take theirs,
// the surplus follows on a TODO line (it was dropped without a trace).
const std::vector<std::string> kXyz{"x", "y", "z"};

INSTANTIATE_TEST_SUITE_P(
    EveryRoutine, GnuCobolCall,
    ::testing::Values(
        RoutineCase{"CBL_OPEN_FILE",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_OPEN_FILE (Open file)", "new java.io.FileInputStream(x);",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_CREATE_FILE",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_CREATE_FILE (Create file)", "new java.io.FileOutputStream(x);",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{
            "CBL_READ_FILE", kXyz, {"// GnuCOBOL system routine: CBL_READ_FILE (Read from file)", "x.read(y, 0, z);"}},
        RoutineCase{"CBL_WRITE_FILE",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_WRITE_FILE (Write to file)", "x.write(y, 0, z);"}},
        RoutineCase{"CBL_CLOSE_FILE",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_CLOSE_FILE (Close file)", "x.close();",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_DELETE_FILE",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_DELETE_FILE (Delete file)", "new java.io.File(x).delete();",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_RENAME_FILE",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_RENAME_FILE (Rename file)",
                     "new java.io.File(x).renameTo(new java.io.File(y));", "// TODO: arguments left out: z"}},
        RoutineCase{"CBL_CHECK_FILE_EXIST",
                    kXyz,
                    // RETURN-CODE tells whether the file exists (the test's value was discarded).
                    {"// GnuCOBOL system routine: CBL_CHECK_FILE_EXIST (Check file exists)",
                     "returnCode = new java.io.File(x).exists() ? 0 : 35;", "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_COPY_FILE",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_COPY_FILE (Copy file)",
                     "java.nio.file.Files.copy(java.nio.file.Path.of(x), java.nio.file.Path.of(y));",
                     "// TODO: arguments left out: z"}},
        RoutineCase{"CBL_TOUPPER",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_TOUPPER (Convert to uppercase)", "x = x.toUpperCase();",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_TOLOWER",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_TOLOWER (Convert to lowercase)", "x = x.toLowerCase();",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_GET_CSR_POS",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_GET_CSR_POS (Get cursor position)",
                     "x = /* cursor position */ 0;", "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_SET_CSR_POS",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_SET_CSR_POS (Set cursor position)", "/* set cursor position */;",
                     "// TODO: arguments left out: x, y, z"}},
        RoutineCase{"CBL_READ_KBD_CHAR",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_READ_KBD_CHAR (Read keyboard char)", "x = System.in.read();",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_OC_NANOSLEEP",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_OC_NANOSLEEP (Sleep nanoseconds)", "Thread.sleep(x);",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_GC_NANOSLEEP",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_GC_NANOSLEEP (Sleep nanoseconds)", "Thread.sleep(x);",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{"SYSTEM",
                    kXyz,
                    {"// GnuCOBOL system routine: SYSTEM (Execute system command)", "Runtime.getRuntime().exec(x);",
                     "// TODO: arguments left out: y, z"}},
        RoutineCase{
            "CBL_AND",
            kXyz,
            {"// GnuCOBOL system routine: CBL_AND (Bitwise AND)", "y = (x & y);", "// TODO: arguments left out: z"}},
        RoutineCase{
            "CBL_OR",
            kXyz,
            {"// GnuCOBOL system routine: CBL_OR (Bitwise OR)", "y = (x | y);", "// TODO: arguments left out: z"}},
        RoutineCase{
            "CBL_XOR",
            kXyz,
            {"// GnuCOBOL system routine: CBL_XOR (Bitwise XOR)", "y = (x ^ y);", "// TODO: arguments left out: z"}},
        RoutineCase{
            "CBL_NOT",
            kXyz,
            {"// GnuCOBOL system routine: CBL_NOT (Bitwise NOT)", "x = (~x);", "// TODO: arguments left out: y, z"}},
        RoutineCase{"CBL_EQ",
                    kXyz,
                    {"// GnuCOBOL system routine: CBL_EQ (Bitwise equivalence)", "y = ~(x ^ y);",
                     "// TODO: arguments left out: z"}}));

INSTANTIATE_TEST_SUITE_P(
    MissingArgumentsAndCase, GnuCobolCall,
    ::testing::Values(
        RoutineCase{"CBL_READ_FILE",
                    {"fh", "buf"},
                    {"// GnuCOBOL system routine: CBL_READ_FILE (Read from file)", "// TODO: fh.read(buf, 0, {2});"}},
        RoutineCase{"CBL_COPY_FILE",
                    {},
                    {"// GnuCOBOL system routine: CBL_COPY_FILE (Copy file)",
                     "// TODO: java.nio.file.Files.copy(java.nio.file.Path.of({0}), java.nio.file.Path.of({1}));"}},
        RoutineCase{
            "cbl_toupper",
            {"wsName"},
            {"// GnuCOBOL system routine: CBL_TOUPPER (Convert to uppercase)", "wsName = wsName.toUpperCase();"}},
        RoutineCase{"Cbl_And", {"a", "b"}, {"// GnuCOBOL system routine: CBL_AND (Bitwise AND)", "b = (a & b);"}},
        RoutineCase{"CBL_NOT", {}, {"// GnuCOBOL system routine: CBL_NOT (Bitwise NOT)", "// TODO: (~{0});"}},
        // An argument that looks like a placeholder is not filled again.
        RoutineCase{"CBL_AND", {"{1}", "b"}, {"// GnuCOBOL system routine: CBL_AND (Bitwise AND)", "b = ({1} & b);"}}));

// An empty optional marks a name that is not a system routine. The whole name has to match: a
// blank at either end, a hyphen for the underscore or the bare prefix CBL_ is enough to miss.
TEST(GnuCobolCall, OtherNamesAreNotRoutines) {
  for (const char* name : {"SUBPROG", " CBL_TOUPPER", "CBL_TOUPPER ", "CBL-TOUPPER", "", "CBL_"}) {
    // One argument would satisfy CBL_TOUPPER, so a refusal here comes from the name and not from
    // the argument count.
    EXPECT_FALSE(generate_gnucobol_call_java(name, {"x"}, "").has_value()) << name;
  }
}

// SYSTEM has one placeholder and gets one argument, so no third line follows.
TEST(GnuCobolCall, IndentsBothLines) {
  EXPECT_EQ(generate_gnucobol_call_java("SYSTEM", {"cmd"}, "        "),
            (Lines{"        // GnuCOBOL system routine: SYSTEM (Execute system command)",
                   "        Runtime.getRuntime().exec(cmd);"}));
}

}  // namespace
}  // namespace cobridge
