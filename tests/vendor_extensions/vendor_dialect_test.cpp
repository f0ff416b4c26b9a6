#include "vendor_extensions/vendor_dialect.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cobol_parser/source_reader.hpp"

namespace cobridge {
namespace {

using V = VendorType;
using Lines = std::vector<std::string>;

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

V detect(std::string_view text) { return detect_vendor(lines_of(text)); }

TEST(VendorTypeTest, CodesAndDisplayNamesRoundTrip) {
  ASSERT_EQ(all_vendor_types().size(), VENDOR_TYPE_COUNT);
  for (V v : all_vendor_types()) {
    EXPECT_EQ(vendor_from_code(vendor_code(v)), v);
    EXPECT_EQ(vendor_display_name(v), VENDOR_DISPLAY_NAMES.at(v));
  }
  EXPECT_EQ(VENDOR_DISPLAY_NAMES.size(), VENDOR_TYPE_COUNT);
  EXPECT_EQ(vendor_code(V::MICRO_FOCUS), "microfocus");
  EXPECT_EQ(vendor_code(V::BULL_ATOS), "bull");
  EXPECT_EQ(*vendor_display_name(V::HP_TANDEM), "HP NonStop COBOL (Tandem)");
  EXPECT_EQ(*vendor_display_name(V::AUTO_DETECT), "Auto Detect");
  EXPECT_FALSE(vendor_from_code("IBM").has_value());
}

TEST(DetectVendorTest, NothingToGoOnIsStandard) {
  EXPECT_EQ(detect_vendor(Lines{}), V::STANDARD);
  EXPECT_EQ(detect_vendor(Lines{""}), V::STANDARD);
  EXPECT_EQ(detect("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. HELLO.\n"
                   "       PROCEDURE DIVISION.\n           DISPLAY 'HI'.\n           STOP RUN.\n"),
            V::STANDARD);
}

struct DetectCase {
  const char* text;
  V expected;
};

// Each signal alone, so the winner is the vendor the rule favours most
// (ties go to the vendor declared first).
TEST(DetectVendorTest, EverySignalAlone) {
  const DetectCase cases[] = {
      {"EXEC CICS RETURN END-EXEC", V::IBM},
      {"EXEC SQL SELECT 1 END-EXEC", V::IBM},  // 3 against Micro Focus 2
      {"EXEC DLI GU END-EXEC", V::IBM},
      {"USAGE DISPLAY-1", V::IBM},
      {"XML GENERATE OUT FROM REC", V::IBM},
      {"JSON GENERATE OUT FROM REC", V::IBM},
      {"XML PARSE DOC", V::IBM},
      {"JSON PARSE DOC", V::IBM},
      {"CHANNEL('A')\nCONTAINER('B')", V::IBM},
      {"MOVE FUNCTION CURRENT-DATE TO WS-DATE", V::IBM},
      {"SERVICE SECTION.", V::IBM},
      {"COPY SQLCA.", V::IBM},
      {"IF EIBCALEN = 0", V::IBM},
      {"MOVE EIBTRNID TO X", V::IBM},
      {"01 DFHCOMMAREA.", V::IBM},
      {"CICS\nHANDLE", V::IBM},
      {"SCREEN SECTION.", V::FUJITSU},  // 5 against GnuCOBOL 3 and Micro Focus 2
      {"05 K PIC N(10).", V::FUJITSU},  // 4 against NEC 3 and Hitachi 3
      {"FORMAT\nPRINTING MODE", V::FUJITSU},
      {"CALL-CONVENTION 1", V::FUJITSU},
      {"PRINTER-CONTROL", V::FUJITSU},
      {"FORMS-OVERLAY", V::FUJITSU},
      {"SYMBOLIC-TERMINAL", V::FUJITSU},
      {"ACOS-4", V::NEC},
      {"DISPLAY-ALL", V::NEC},
      {"ACCEPT-ALL", V::NEC},
      {"AIM X\nFETCH", V::NEC},
      {"AIM X\nSTORE", V::NEC},
      {"READ-ALL", V::NEC},
      {"WRITE-ALL", V::NEC},
      {"CLASS-ID. A.\nMETHOD-ID. B.", V::MICRO_FOCUS},  // 6 against Hitachi 4
      {"USAGE OBJECT-REFERENCE", V::HITACHI},
      {"INVOKE X\nSELF", V::HITACHI},  // 3 each: Hitachi comes first
      {"VOS3", V::HITACHI},
      {"COBOL2002", V::HITACHI},
      {"CLASS-ID. A.", V::MICRO_FOCUS},
      {"$SET SOURCEFORMAT", V::MICRO_FOCUS},
      {">>DEFINE X 1", V::MICRO_FOCUS},  // 3 each: Micro Focus comes first
      {"COMP-X", V::MICRO_FOCUS},
      {"BINARY-LONG", V::MICRO_FOCUS},
      {"BINARY-SHORT", V::MICRO_FOCUS},
      {"FLOAT-SHORT", V::MICRO_FOCUS},
      {"FLOAT-LONG", V::MICRO_FOCUS},
      {"ILUSING", V::MICRO_FOCUS},
      {"ILSMARTLINKAGE", V::MICRO_FOCUS},
      {">>SOURCE FORMAT FREE", V::GNU_COBOL},
      {"USAGE BINARY-C-LONG", V::GNU_COBOL},
      {"CALL 'CBL_TOUPPER'", V::GNU_COBOL},
      {"CALL \"CBL_GC_NANOSLEEP\"", V::GNU_COBOL},
      {">>TURN EC-ALL", V::GNU_COBOL},
      {">>LISTING OFF", V::GNU_COBOL},
      {"GUARDIAN", V::HP_TANDEM},
      {"ENSCRIBE", V::HP_TANDEM},
      {"NATIVE-2", V::HP_TANDEM},
      {"NATIVE-4", V::HP_TANDEM},
      {"ENTER TAL X", V::HP_TANDEM},
      {"ENTER COBOL X", V::HP_TANDEM},
      {"NONSTOP", V::HP_TANDEM},
      {"TANDEM", V::HP_TANDEM},
      {"PATHWAY", V::HP_TANDEM},
      {"SERVERCLASS", V::HP_TANDEM},
      {"ALGOL", V::UNISYS},
      {"WFL", V::UNISYS},
      {"DMSII", V::UNISYS},
      {"GIVE X\nTO PORT Y", V::UNISYS},
      {"MCP\nCLEARPATH", V::UNISYS},
      {"CHANGE ATTRIBUTE TITLE", V::UNISYS},
      {"GCOS", V::BULL_ATOS},
      {"TP8", V::BULL_ATOS},
      {"TDS X", V::BULL_ATOS},
      {"IDSII", V::BULL_ATOS},
  };
  for (const DetectCase& c : cases) EXPECT_EQ(detect(c.text), c.expected) << c.text;
}

// The fine print of the matches: substrings, phrases on one line with one
// blank, trailing blanks, whole words, the patterns and upper-casing.
TEST(DetectVendorTest, HowSignalsMatch) {
  const DetectCase cases[] = {
      // Phrases need exactly one blank on one line.
      {"EXEC\nCICS", V::STANDARD},
      {"EXEC  CICS", V::STANDARD},
      {"EXEC\tCICS", V::STANDARD},
      {"EXEC\nCICS HANDLE", V::IBM},  // rule 11 still holds
      // Substrings count inside longer words.
      {"01 NEWFLAG PIC X.", V::UNISYS},
      {"01 COMP-X-FIELD PIC X.", V::MICRO_FOCUS},
      {"01 CLAIM PIC X.\n01 STORE-NO PIC 9.", V::NEC},
      // A trailing blank in a signal needs a blank, not a line end.
      {"01 CLAIM\n01 STORE-NO PIC 9.", V::STANDARD},
      {"01 X PIC X VALUE 'TDS'.\n   MOVE TDS", V::STANDARD},
      {"INVOKE\nSELF", V::STANDARD},
      // Whole words: a hyphen separates, longer words do not count.
      {"01 GIVE-BACK PIC X.\n01 WS-PORT PIC X.", V::UNISYS},
      {"GIVEN\nPORT", V::STANDARD},
      {"GIVE\nPORTS", V::STANDARD},
      {"GIVE_X\nPORT", V::STANDARD},
      {"\xC3\x89GIVE\nPORT", V::STANDARD},  // a letter of another alphabet joins the word
      {"GIVE.PORT", V::UNISYS},
      {"GIVE PORT", V::UNISYS},
      {"GIVEN GIVE\nPORT", V::UNISYS},  // a later occurrence may qualify
      // National pictures.
      {"05 K PIC N.", V::FUJITSU},
      {"05 K PIC NN.", V::FUJITSU},
      {"05 K PIC N VALUE SPACES.", V::FUJITSU},
      {"05 K PIC\n   N(4).", V::FUJITSU},
      {"05 K PIC \t NNN", V::FUJITSU},
      {"05 K EPIC N(2).", V::FUJITSU},
      {"05 K PICTURE N(10).", V::STANDARD},
      {"05 K PIC NX.", V::STANDARD},
      {"05 K PIC NATIONAL.", V::STANDARD},
      {"05 K PICN(3).", V::STANDARD},
      {"05 K PIC X. 05 L PIC N(3).", V::FUJITSU},
      // Routine calls.
      {"CALL 'CBL_OC_NANOSLEEP' USING X", V::GNU_COBOL},
      {"CALL\n   \"CBL_EXIT_PROC\"", V::GNU_COBOL},
      {"CALL CBL_TOUPPER", V::STANDARD},
      {"CALL 'CBLTOUPPER'", V::STANDARD},
      {"CALL'CBL_TOUPPER'", V::STANDARD},
      {"CALL 'SUB'. CALL 'CBL_X'", V::GNU_COBOL},
      // Case does not matter; comments and sequence areas count.
      {"exec cics return end-exec", V::IBM},
      {"      * originally written for a Tandem machine", V::HP_TANDEM},
      {"TANDEMPROGRAM-ID. X.", V::HP_TANDEM},
      // Unicode upper-casing: the dotless i upper-cases to I.
      {"exec c\xC4\xB1"
       "cs return",
       V::IBM},
  };
  for (const DetectCase& c : cases) EXPECT_EQ(detect(c.text), c.expected) << c.text;
}

TEST(DetectVendorTest, HighestScoreWinsAndTiesGoToEarlierVendor) {
  const DetectCase cases[] = {
      // Rules 35 and 36 together: 18 for GnuCOBOL beats IBM's 10 + 3 + 2.
      {"EXEC CICS X\nEXEC SQL Y\nCOPY SQLCA\nCALL 'CBL_OC_DUMP'", V::GNU_COBOL},
      // Only rule 35: 8 against IBM 10.
      {"EXEC CICS X\nCALL 'CBL_TOUPPER'", V::IBM},
      // IBM 10 against HP 10: IBM first.
      {"EXEC CICS X\nENTER TAL Y", V::IBM},
      // Scores add up over rules: Hitachi 3 + 8 against Fujitsu 5 + 4.
      {"SCREEN SECTION.\n05 K PIC N(3).\nVOS3", V::HITACHI},
      // Repeating a signal adds nothing: Unisys 5 against Bull 7.
      {"WFL WFL WFL ALGOL\nTP8", V::BULL_ATOS},
      // GnuCOBOL 3 + 5 against Micro Focus 3 + 2.
      {">>DEFINE X\n>>SOURCE FREE\nEXEC SQL", V::GNU_COBOL},
  };
  for (const DetectCase& c : cases) EXPECT_EQ(detect(c.text), c.expected) << c.text;
}

TEST(DetectVendorTest, LineEndsAndJoiningDoNotMatter) {
  EXPECT_EQ(detect_vendor(Lines{"EXEC\r\n", "CICS\r\n"}), V::STANDARD);
  EXPECT_EQ(detect_vendor(Lines{"       EXEC CICS\r\n", "       END-EXEC.\r\n"}), V::IBM);
  EXPECT_EQ(detect_vendor(Lines{"       CALL\r\n", "       'CBL_OC_X'\n"}), V::GNU_COBOL);
  // Lines are joined with a line feed, so a word never spans two lines.
  EXPECT_EQ(detect_vendor(Lines{"TAND", "EM"}), V::STANDARD);
  EXPECT_EQ(detect_vendor(Lines{"GIVE", "PORT"}), V::UNISYS);
}

// The batch hands detection the decoded text; its lines must count as they do
// when given one by one.
TEST(DetectVendorTest, SourceTextAgreesWithItsLines) {
  const DetectCase cases[] = {
      {"", V::STANDARD},
      {"       EXEC CICS\r\n       END-EXEC.\r\n", V::IBM},
      {"       CALL\r       'CBL_OC_X'\r", V::GNU_COBOL},
      {"GIVE\rPORT", V::UNISYS},
      {"TAND\r\nEM\n", V::STANDARD},
      {"\n\n       exec sql select 1 end-exec\n\n", V::IBM},
      {"05 N\xC3\x84ME PIC N(5).\r\n", V::FUJITSU},
      {"\xC3\xA9 screen section.\r\n>>source free", V::GNU_COBOL},
  };
  for (const DetectCase& c : cases) {
    const V from_text = detect_vendor(std::string_view(c.text));
    EXPECT_EQ(from_text, detect_vendor(split_source_lines_with_ends(c.text))) << c.text;
    EXPECT_EQ(from_text, c.expected) << c.text;
  }
}

TEST(DetectVendorTest, ExamplesAreDetectedAsIntended) {
  const struct {
    const char* file;
    V expected;
  } examples[] = {
      {"gnucobol_file_util.cbl", V::GNU_COBOL},
      {"fujitsu_order_screen.cbl", V::FUJITSU},
      {"microfocus_ledger.cbl", V::MICRO_FOCUS},
  };
  for (const auto& example : examples) {
    std::ifstream in(std::string(COBRIDGE_SOURCE_DIR) + "/examples/dialects/" + example.file);
    ASSERT_TRUE(in) << example.file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(detect_vendor(lines), example.expected) << example.file;
  }
}

}  // namespace
}  // namespace cobridge
