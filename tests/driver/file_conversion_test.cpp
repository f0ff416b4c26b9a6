// The per-file conversion both front ends run: the steps it reports, in order,
// how the dialect is set, and where a failure ends the file.
#include "driver/file_conversion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "cobol_parser/source_reader.hpp"

namespace cobridge {
namespace {

using testing::TempTree;
namespace fs = std::filesystem;
using Events = std::vector<std::string>;

// Writes down every report as a short line.
class RecordingObserver final : public ConversionObserver {
 public:
  // Only the file name is kept, so the expected lines do not depend on where the scratch tree
  // lies.
  void started(const SourceFile& file) override { add("started " + file.path.filename().string()); }
  void parsed(const CopybookReport& copybooks) override {
    add("parsed, " + std::to_string(copybooks.expanded.size()) + " member(s)");
  }
  void dialect_detected(VendorType vendor) override { add("detected " + std::string(vendor_code(vendor))); }
  void dialect_chosen(std::string_view code) override { add("chosen " + std::string(code)); }
  // The exception is dropped here and in failed(): the tests check which report came and in which
  // step, not the wording of the error.
  void dialect_warning(const std::exception_ptr&) override { add("dialect warning"); }
  void program_facts(const CobolProgram& program) override {
    // The " sql" ending appears only for a program with embedded SQL: ORDERS with its SELECT,
    // taken as ibm, gives "facts ORDERS ibm sql".
    add("facts " + program.program_id + " " + program.vendor_type + (program.has_exec_sql ? " sql" : ""));
  }
  void transforming() override { add("transforming"); }
  void transformed(const JavaProject& project) override { add("transformed " + project.main_class->name); }
  void generating() override { add("generating"); }
  void rendered(const RenderedProject& rendered) override {
    add("rendered " + std::to_string(rendered.classes.size()));
  }
  void succeeded(std::size_t classes) override { add("succeeded, " + std::to_string(classes) + " class(es)"); }
  void failed(const std::exception_ptr&, std::string_view step) override { add("failed in " + std::string(step)); }

  // Holds the reports in the order they came; convert() moves them out once the conversion has
  // returned.
  Events events;

 private:
  void add(std::string event) { events.push_back(std::move(event)); }
};

// A program with one group item and the given statement before STOP RUN.
std::string orders_program(const std::string& statement) {
  // Fixed source format: seven spaces put headers, paragraph names and level 01 in column 8,
  // eleven put statements in column 12. The statement is passed without indentation or line feed,
  // since both are added here.
  return "       IDENTIFICATION DIVISION.\n"
         "       PROGRAM-ID. ORDERS.\n"
         "       DATA DIVISION.\n"
         "       WORKING-STORAGE SECTION.\n"
         "       01 WS-ORDER.\n"
         "          05 WS-ID PIC 9(6).\n"
         "       PROCEDURE DIVISION.\n"
         "       MAIN-PARA.\n"
         "           " +
         statement +
         "\n"
         "           STOP RUN.\n";
}

// Must stay above SQL_PROGRAM, which reads it while being built: globals of one source file are
// initialised in the order they are defined. Swapped, orders_program() would be given a string not
// yet constructed.
const std::string SELECT_STATEMENT = "EXEC SQL SELECT ID INTO :WS-ID FROM ORDERS END-EXEC.";
const std::string SQL_PROGRAM = orders_program(SELECT_STATEMENT);

struct Conversion {
  FileResult result;
  Events events;
};

// Each call has its own pipeline and observer, so nothing recorded in one conversion shows up in
// the next one of the same test. With the default, empty placement the class files still land
// under the output root, as the first test checks.
Conversion convert(const fs::path& input, const fs::path& source, PipelineSettings settings,
                   const ClassPlacement& placement = {}) {
  ConversionPipeline pipeline(std::move(settings));
  RecordingObserver observer;
  // The second value is the source's folder relative to the input: in/sub/ORDERS.cbl under in
  // gives "sub", which returns in out/sub/com/migrated; a file directly in the input gives ".". It
  // is worked out from the path text alone, so a link to nothing gets one too.
  const SourceFile file{source, source.parent_path().lexically_relative(input)};
  Conversion conversion;
  conversion.result = convert_file(pipeline, file, observer, placement);
  conversion.events = std::move(observer.events);
  return conversion;
}

// Without a dialect argument the conversion detects one; a code such as "nec" is used as given.
PipelineSettings settings_for(const fs::path& output, std::string dialect = std::string(AUTO_DIALECT)) {
  PipelineSettings settings;
  settings.output_root = output;
  settings.options.vendor_type = std::move(dialect);
  return settings;
}

TEST(FileConversion, ReportsEveryStepInOrderAndWritesTheClasses) {
  TempTree tree;
  const fs::path source = tree.write("in/sub/ORDERS.cbl", SQL_PROGRAM);
  const Conversion detected = convert(tree.path("in"), source, settings_for(tree.path("out")));
  // The whole list is compared, so an extra, missing or swapped report fails. The EXEC SQL in the
  // source is what makes it ibm; the two classes are Orders for the program and WsOrder for its
  // group item.
  EXPECT_EQ(detected.events,
            (Events{"started ORDERS.cbl", "parsed, 0 member(s)", "detected ibm", "facts ORDERS ibm sql", "transforming",
                    "transformed Orders", "generating", "rendered 2", "succeeded, 2 class(es)"}));
  ASSERT_TRUE(detected.result.converted());
  EXPECT_EQ(detected.result.written.size(), 2u);
  for (const fs::path& written : detected.result.written) EXPECT_TRUE(fs::is_regular_file(written)) << written;
  EXPECT_TRUE(fs::is_regular_file(tree.path("out/sub/com/migrated/Orders.java")));

  // A chosen dialect is set as it is, without detection.
  const Conversion chosen = convert(tree.path("in"), source, settings_for(tree.path("out"), "nec"));
  // The choice takes the place of the detection report at index 2, and nec holds although the same
  // source was detected as ibm above.
  EXPECT_EQ(chosen.events[2], "chosen nec");
  EXPECT_EQ(chosen.events[3], "facts ORDERS nec sql");
  EXPECT_TRUE(chosen.result.converted());
}

TEST(FileConversion, ClassesGoThroughTheGivenPlacement) {
  TempTree tree;
  const fs::path source = tree.write("in/ORDERS.cbl", SQL_PROGRAM);
  std::vector<std::string> placed;
  // Must outlive the conversion, because the placement keeps only its address; the lambda likewise
  // refers to the local list of names.
  OutputFolders folders(tree.path("out"));
  const ClassPlacement placement{&folders, [&](const ClassTarget& target, std::string_view text) {
                                   placed.push_back(target.path.filename().string());
                                   write_file_if_changed(target, text);
                                 }};
  const Conversion conversion = convert(tree.path("in"), source, settings_for(tree.path("out")), placement);
  ASSERT_TRUE(conversion.result.converted());
  // Order counts here: the main class is placed before the class of the group item, and each of
  // them once.
  EXPECT_EQ(placed, (std::vector<std::string>{"Orders.java", "WsOrder.java"}));
}

// The dialect is detected in the source as read: a marker that only a copybook
// brings in does not count, though the program parsed with the member has it.
TEST(FileConversion, DetectsTheDialectInTheSourceAsReadNotInTheExpandedText) {
  TempTree tree;
  // The member holds the very statement SQL_PROGRAM has inline, with the same indentation, so the
  // two programs differ only in where the marker stands.
  tree.write("lib/SELECT1.cpy", "           " + SELECT_STATEMENT + "\n");
  const fs::path source = tree.write("in/ORDERS.cbl", orders_program("COPY SELECT1."));
  PipelineSettings settings = settings_for(tree.path("out"));
  settings.copybook_dirs = {tree.path("lib")};
  const Conversion conversion = convert(tree.path("in"), source, std::move(settings));
  ASSERT_GE(conversion.events.size(), 4u);
  EXPECT_EQ(conversion.events[1], "parsed, 1 member(s)");
  EXPECT_EQ(conversion.events[2], "detected standard");
  // The " sql" shows that the member did reach the parser, so "standard" cannot come from a COPY
  // that was not found.
  EXPECT_EQ(conversion.events[3], "facts ORDERS standard sql");
}

// Undecodable bytes reach the detection as the parser saw them: replaced, once.
TEST(FileConversion, DetectsOnTheTextAsDecodedForTheParse) {
  TempTree tree;
  // Mixes CR LF, a lone CR and LF line ends with two stray bytes. The full stop after the second
  // byte also ends its hex escape; a hex digit there would be read as part of the number.
  const std::string program =
      "       IDENTIFICATION DIVISION.\r\n       PROGRAM-ID. BAD\xff\xfe.\r\n"
      "       PROCEDURE DIVISION.\r       EXEC CICS RETURN END-EXEC.\n";
  const fs::path source = tree.write("in/BAD.cbl", program);
  for (const char* encoding : {"utf-8", "shift_jis", "ascii"}) {
    PipelineSettings settings = settings_for(tree.path("out"));
    settings.encoding = encoding;
    const Conversion conversion = convert(tree.path("in"), source, std::move(settings));
    // Worked out with the reader and the same encoding instead of written down, so the test asks
    // for agreement with the decoded text, whichever dialect that gives.
    const VendorType expected = detect_vendor(read_source_text(source.string(), encoding));
    ASSERT_GE(conversion.events.size(), 3u) << encoding;
    EXPECT_EQ(conversion.events[2], "detected " + std::string(vendor_code(expected))) << encoding;
  }
}

TEST(FileConversion, AFailureEndsTheFileInItsStep) {
  TempTree tree;
  const fs::path input = tree.folder("in");
  // Unreadable: a link to nothing.
  fs::create_symlink(tree.path("gone"), input / "GONE.cbl");
  const Conversion unreadable = convert(input, input / "GONE.cbl", settings_for(tree.path("out")));
  // The start is reported before the source is read, so even an unreadable file is announced; no
  // "parsed" may follow.
  EXPECT_EQ(unreadable.events, (Events{"started GONE.cbl", "failed in parse"}));
  EXPECT_FALSE(unreadable.result.converted());
  EXPECT_EQ(unreadable.result.failed_step, "parse");

  // Unwritable: the output folder is a file.
  const fs::path source = tree.write("in/ORDERS.cbl", SQL_PROGRAM);
  tree.write("blocked", "a file where the output folder should be");
  const Conversion unwritable = convert(input, source, settings_for(tree.path("blocked")));
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was
  // reported.
  ASSERT_FALSE(unwritable.events.empty());
  EXPECT_EQ(unwritable.events.back(), "failed in generate");
  // A file has one ending: the failure must not come after a success already reported.
  EXPECT_EQ(std::count(unwritable.events.begin(), unwritable.events.end(), "succeeded, 2 class(es)"), 0);
  EXPECT_TRUE(unwritable.result.written.empty());
  EXPECT_FALSE(unwritable.result.converted());
}

}  // namespace
}  // namespace cobridge
