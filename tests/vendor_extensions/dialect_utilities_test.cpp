/*
 * Tests the helpers for vendor dialects of COBOL: type tables, national pictures, screen items,
 * vendor statements and import lists. Most tests walk a table of inputs with the expected result
 * beside each. For vendor statements, recognising and generating are separate calls: one looks at
 * the text, the other returns Java comment lines that end by quoting the original. The screen part
 * chains its two steps, since parsed items feed the class generator.
 */
#include "dialect_utilities.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace cobridge {
namespace {

using V = VendorType;
using Lines = std::vector<std::string>;

TEST(VendorTablesTest, UsageTypesAndNationalVendors) {
  for (V v : {V::STANDARD, V::BULL_ATOS, V::AUTO_DETECT}) EXPECT_FALSE(VENDOR_PIC_TYPES.contains(v));
  EXPECT_EQ(VENDOR_PIC_TYPES.size(), 8u);
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::IBM).at("XML-NTEXT"), "String");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::FUJITSU).at("NC"), "String");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::NEC).at("KANJI"), "String");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::HITACHI).at("OBJECT-REFERENCE"), "Object");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::MICRO_FOCUS).at("BINARY-CHAR"), "byte");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::MICRO_FOCUS).at("FLOAT-EXTENDED"), "double");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::HP_TANDEM).at("NATIVE-8"), "long");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::GNU_COBOL).at("BINARY-C-LONG"), "long");
  EXPECT_EQ(VENDOR_PIC_TYPES.at(V::UNISYS).size(), 2u);
  EXPECT_EQ(PIC_N_VENDORS, (std::array<V, 4>{V::FUJITSU, V::NEC, V::HITACHI, V::IBM}));
}

// Blanks are dropped, case is ignored, and what remains must be N symbols, each with an optional
// count, that add up to more than zero. N(0)N gives 0 + 1 and passes, N(000) gives 0 and fails,
// and N(3)(2) fails because its second count follows no N. Of the vendors tried, STANDARD passes
// although it is not in PIC_N_VENDORS.
TEST(IsPicNTest, NationalPictures) {
  const struct {
    const char* picture;
    V vendor;
    bool expected;
  } cases[] = {
      {"N(5)", V::STANDARD, true},
      {"N(5)", V::MICRO_FOCUS, false},
      {"N(5)", V::GNU_COBOL, false},
      {"N(5)", V::BULL_ATOS, false},
      {"N(5)", V::AUTO_DETECT, false},
      {"N (5)", V::NEC, true},
      {" N N ", V::IBM, true},
      {"n(3)", V::HITACHI, true},
      {"NNN", V::FUJITSU, true},
      {"N(10)", V::FUJITSU, true},
      {"N(2)N", V::IBM, true},
      {"N(0)N", V::IBM, true},
      {"", V::STANDARD, false},
      {"N(0)", V::STANDARD, false},
      {"N(000)", V::STANDARD, false},
      {"NX", V::STANDARD, false},
      {"X(5)", V::STANDARD, false},
      {"N(", V::STANDARD, false},
      {"N()", V::STANDARD, false},
      {"N(3)(2)", V::STANDARD, false},
      {"N(X)", V::STANDARD, false},
      {"(3)", V::STANDARD, false},
      // A count far beyond memory is judged without expanding it.
      {"N(999999999999999999999999)", V::STANDARD, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_pic_n(c.picture, c.vendor), c.expected) << c.picture << " " << vendor_code(c.vendor);
  }
}

// Returns void because ASSERT_TRUE needs that. On an empty result it leaves only this helper,
// before got is dereferenced, and the caller goes on with its next case.
void expect_field(const std::optional<ScreenField>& got, const ScreenField& want, std::string_view line) {
  ASSERT_TRUE(got.has_value()) << line;
  EXPECT_EQ(got->level, want.level) << line;
  EXPECT_EQ(got->name, want.name) << line;
  EXPECT_EQ(got->line, want.line) << line;
  EXPECT_EQ(got->col, want.col) << line;
  EXPECT_EQ(got->pic, want.pic) << line;
  EXPECT_EQ(got->value, want.value) << line;
  EXPECT_EQ(got->from_field, want.from_field) << line;
  EXPECT_EQ(got->to_field, want.to_field) << line;
  EXPECT_EQ(got->attribute, want.attribute) << line;
}

TEST(ParseScreenItemTest, ReadsClauses) {
  const struct {
    const char* line;
    ScreenField want;
  } cases[] = {
      {"05 TITLE-LINE LINE 1 COL 10 VALUE 'MAIN MENU'.", {5, "TITLE-LINE", 1, 10, "", "MAIN MENU"}},
      {"05 IN-NAME LINE 3 COL 5 PIC X(20) TO WS-NAME.", {5, "IN-NAME", 3, 5, "X(20)", "", "", "WS-NAME"}},
      // TO inside the literal ends the value and names the input target.
      {"05 MSG LINE 2 VALUE 'GO TO MENU'.", {5, "MSG", 2, 0, "", "GO", "", "MENU'"}},
      // So does a word that merely begins with a clause word.
      {"05 T VALUE \"SUM\" TOTAL-LINE", {5, "T", 0, 0, "", "SUM"}},
      {"05 T VALUE IS \"HELLO WORLD\".", {5, "T", 0, 0, "", "HELLO WORLD"}},
      // Quote characters go only at the very ends, after blanks and periods.
      {"05 T VALUE 'A B' .", {5, "T", 0, 0, "", "A B' "}},
      {"01 S LINE NUMBER IS 7 COLUMN NUMBER IS 12.", {1, "S", 7, 12}},
      {"01 S LINE IS 7 COL 2.", {1, "S", 0, 2}},
      {"01 S. LINE 4 LINE 9", {1, "S", 4}},
      {"01 S PICTURE IS 9(3).. FROM WS-TOTAL.", {1, "S", 0, 0, "9(3)", "", "WS-TOTAL"}},
      {"05 f line 2 col 3 value 'x' to ws-x.", {5, "f", 2, 3, "", "x", "", "ws-x"}},
      {"05 E LINE 2 BLANK WHEN ZERO REVERSE-VIDEO UNDERLINE", {5, "E", 2, 0, "", "", "", "", "REVERSE-VIDEO"}},
      {"05 E blank when zero", {5, "E", 0, 0, "", "", "", "", "BLANK WHEN ZERO"}},
      // The clauses end at the first line break.
      {"7 ITEM\nLINE 9", {7, "ITEM"}},
      // The white space after the level may span lines.
      {"05\n  ITEM LINE 9", {5, "ITEM", 9}},
      {"05 X LINE 99999999999999999999", {5, "X", INT_MAX}},
  };
  for (const auto& c : cases) expect_field(parse_screen_section_item(c.line), c.want, c.line);
}

TEST(ParseScreenItemTest, RejectsLinesWithoutLevelAndName) {
  // The level is one or two digits at the very start, followed by white space and a name; 005 has
  // a digit too many, 05X has no gap, and a leading blank is not skipped.
  for (const char* line : {"005 X LINE 1", " 05 X LINE 1", "X LINE 1", "05", "05 ", "", "05X LINE 1"}) {
    EXPECT_FALSE(parse_screen_section_item(line).has_value()) << line;
  }
}

// display prints a literal VALUE or the variable named by FROM, and accept reads a line into the
// variable named by TO after a prompt made from the item's own name. For cust2name-x the prompt is
// Cust2Name X, as a letter after a digit is capitalised too, and 'WS_CUST' becomes wsCust once the
// quotes go and the underscore splits the words. LABEL-ONLY has none of these clauses and leaves
// no line.
TEST(ScreenJavaTest, DisplayAndAcceptMethods) {
  const std::vector<ScreenField> fields = {
      *parse_screen_section_item("05 TITLE-LINE LINE 1 COL 10 VALUE 'MAIN MENU'."),
      *parse_screen_section_item("05 SHOW-TOTAL LINE 2 COL 1 FROM WS-GRAND-TOTAL."),
      *parse_screen_section_item("05 IN-NAME LINE 3 COL 5 PIC X(20) TO WS-NAME."),
      *parse_screen_section_item("05 cust2name-x LINE 4 PIC X(9) TO 'WS_CUST'."),
      {10, "LABEL-ONLY"},
  };
  // The indent goes in front of each line except the blank ones, which stay empty strings.
  const Lines want = {
      "  /**",
      "   * Screen UI class generated from COBOL SCREEN SECTION",
      "   */",
      "  public class MenuScreen {",
      "      private final java.util.Scanner scanner = new java.util.Scanner(System.in);",
      "",
      "      public void display() {",
      "          System.out.println(\"MAIN MENU\");",
      "          System.out.println(wsGrandTotal);",
      "      }",
      "",
      "      public void accept() {",
      "          System.out.print(\"In Name: \");",
      "          wsName = scanner.nextLine();",
      "          System.out.print(\"Cust2Name X: \");",
      "          wsCust = scanner.nextLine();",
      "      }",
      "  }",
  };
  EXPECT_EQ(generate_screen_section_java(fields, "Menu", "  "), want);
}

// Without a TO target the accept method is left out, but the scanner field and the blank line
// after display remain.
TEST(ScreenJavaTest, WithoutInputOnlyDisplays) {
  const Lines want = {
      "/**",
      " * Screen UI class generated from COBOL SCREEN SECTION",
      " */",
      "public class EmptyScreen {",
      "    private final java.util.Scanner scanner = new java.util.Scanner(System.in);",
      "",
      "    public void display() {",
      "    }",
      "",
      "}",
  };
  // Position and picture alone print nothing, so this item gives the same class as the empty list.
  EXPECT_EQ(generate_screen_section_java({{1, "S", 1, 1, "X"}}, "Empty", ""), want);
  EXPECT_EQ(generate_screen_section_java({}, "Empty", ""), want);
}

TEST(UnisysTest, Classifies) {
  // Keywords are tested as prefixes of the trimmed text, whatever its case, and need not be whole
  // words: PORTION counts as PORT, and GIVEPORT as GIVE. DMSII may stand anywhere. CHANGE F1 alone
  // is no match, as CHANGE needs ATTRIBUTE after it, while CHANGE F1 IN DMSII is caught through
  // DMSII.
  const struct {
    const char* text;
    std::optional<std::string> expected;
  } cases[] = {
      {"GIVE CONTROL TO PROG2", "GIVE"},
      {"  receive msg from port1  ", "RECEIVE"},
      {"PORTION OF X", "PORT"},
      {"GIVEPORT", "GIVE"},
      {"CHANGE ATTRIBUTE TITLE OF F1 TO \"X\"", "CHANGE_ATTRIBUTE"},
      {"CHANGE F1", std::nullopt},
      {"CHANGE F1 IN DMSII", "DMSII"},
      {"OPEN UPDATE dmsii-db", "DMSII"},
      {"MOVE A TO B", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(classify_unisys_statement(c.text), c.expected) << c.text;
}

TEST(UnisysTest, GeneratesCommentsByType) {
  const struct {
    const char* type;
    const char* what;
    const char* todo;
  } cases[] = {
      {"GIVE", "// GIVE - transfer control to another program", "// TODO: Convert to inter-process communication"},
      {"RECEIVE", "// RECEIVE - receive message from port", "// TODO: Convert to message queue consumer"},
      {"PORT", "// PORT - port-based communication", "// TODO: Convert to socket/MQ communication"},
      {"CHANGE_ATTRIBUTE", "// CHANGE ATTRIBUTE - modify file attributes",
       "// TODO: Convert to Java NIO file attribute change"},
      {"DMSII", "// DMSII database operation", "// TODO: Convert to JPA/Hibernate database call"},
  };
  for (const auto& c : cases) {
    const Lines want = {std::string("    // Unisys MCP: ") + c.type, std::string("    ") + c.what,
                        std::string("    ") + c.todo, "    // Original: GIVE X"};
    EXPECT_EQ(generate_unisys_java(c.type, "GIVE X", "    "), want) << c.type;
  }
  // An unknown type drops both middle lines and keeps the heading and the quote.
  EXPECT_EQ(generate_unisys_java("OTHER", "X", ""), (Lines{"// Unisys MCP: OTHER", "// Original: X"}));
}

TEST(ExcerptTest, QuotesFirstHundredCharactersOnOneLine) {
  // 99 letters, a two-byte letter, then more: the cut falls after the 100th character.
  const std::string long_text = std::string(99, 'A') + "\xC3\xA9" + "ZZZ";
  // The 100 characters take 101 bytes, so a cut by bytes would split the last letter. ZZZ is
  // dropped without any mark.
  EXPECT_EQ(generate_fujitsu_format_java(long_text, "").back(), "// Original: " + std::string(99, 'A') + "\xC3\xA9");
  // A line break would end the comment and leave the rest as Java code.
  EXPECT_EQ(generate_unisys_java("GIVE", "GIVE X\r\n   TO Y", "").back(), "// Original: GIVE X     TO Y");
  // Each break character turns into one blank and blanks are not merged; that is why the two
  // breaks and three blanks above come out as five.
  EXPECT_EQ(generate_nec_acos_java("ACOS\nX", "").back(), "// Original: ACOS X");
}

TEST(FujitsuFormatTest, RecognisesAndComments) {
  // FORMAT must come with FREE, FIXED or PRINTING MODE. They match inside longer words, so
  // FORMATTED FREEDOM passes, while the double blank between PRINTING and MODE fails.
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"FORMAT FREE", true},
      {"format printing mode is prt1", true},
      {"SOURCE FORMAT IS FIXED", true},
      {"FORMATTED FREEDOM", true},
      {"FORMAT", false},
      {"FIXED FREE", false},
      {"FORMAT PRINTING  MODE", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_fujitsu_format_clause(c.text), c.expected) << c.text;
  EXPECT_EQ(
      generate_fujitsu_format_java("FORMAT FREE", "  "),
      (Lines{"  // Fujitsu NetCOBOL FORMAT clause",
             "  // TODO: Convert to Java print formatting (PrintWriter/PrintStream)", "  // Original: FORMAT FREE"}));
}

TEST(NecAcosTest, RecognisesAndComments) {
  // The keywords match even inside a word, which is how CLAIM passes through AIM.
  for (const char* text : {"ACOS-4 CALL", "display-all scr", "ACCEPT-ALL X", "WRITE-ALL F", "READ-ALL F", "CLAIM"}) {
    EXPECT_TRUE(is_nec_acos_extension(text)) << text;
  }
  for (const char* text : {"MOVE A TO B", "READ F", "", "A I M"}) EXPECT_FALSE(is_nec_acos_extension(text)) << text;

  // Full-screen input and output takes precedence over AIM, so accept-all x via aim gets the
  // terminal lines. ACOS-2 and WRITE-ALL are recognised but fit neither group and get the general
  // reminder.
  const struct {
    const char* text;
    Lines middle;
  } cases[] = {
      {"DISPLAY-ALL SCR", {"// Full-screen terminal I/O", "// TODO: Convert to console/web UI interaction"}},
      {"accept-all x via aim", {"// Full-screen terminal I/O", "// TODO: Convert to console/web UI interaction"}},
      {"AIM FIND",
       {"// AIM (Advanced Information Manager) database access", "// TODO: Convert to JPA/Hibernate or JDBC call"}},
      {"ACOS-2", {"// TODO: Convert NEC-specific extension to Java"}},
      {"WRITE-ALL F", {"// TODO: Convert NEC-specific extension to Java"}},
  };
  for (const auto& c : cases) {
    Lines want = {"// NEC ACOS-specific extension"};
    want.insert(want.end(), c.middle.begin(), c.middle.end());
    want.push_back(std::string("// Original: ") + c.text);
    EXPECT_EQ(generate_nec_acos_java(c.text, ""), want) << c.text;
  }
}

TEST(BullGcosTest, RecognisesAndComments) {
  for (const char* text : {"GCOS8", "TP8 BEGIN", "TDS", "store rec", "FETCH NEXT", "MODIFY R"}) {
    EXPECT_TRUE(is_bull_gcos_extension(text)) << text;
  }
  for (const char* text : {"MOVE A TO B", "", "T D S"}) EXPECT_FALSE(is_bull_gcos_extension(text)) << text;

  // The database verbs take precedence over TP8 and TDS, so tds modify x counts as a database
  // operation; GCOS 7 matches neither group and gets the general reminder.
  const struct {
    const char* text;
    Lines middle;
  } cases[] = {
      {"STORE CUST-REC", {"// IDSII database operation", "// TODO: Convert to JPA/Hibernate or JDBC call"}},
      {"tds modify x", {"// IDSII database operation", "// TODO: Convert to JPA/Hibernate or JDBC call"}},
      {"TP8 COMMIT", {"// TP8/TDS transaction processing", "// TODO: Convert to Java transaction management"}},
      {"ENTER TDS", {"// TP8/TDS transaction processing", "// TODO: Convert to Java transaction management"}},
      {"GCOS 7", {"// TODO: Convert GCOS-specific extension to Java"}},
  };
  for (const auto& c : cases) {
    Lines want = {"\t// Bull/Atos GCOS-specific extension"};
    for (const std::string& line : c.middle) want.push_back("\t" + line);
    want.push_back(std::string("\t// Original: ") + c.text);
    EXPECT_EQ(generate_bull_gcos_java(c.text, "\t"), want) << c.text;
  }
}

TEST(VendorImportsTest, SqlThenCics) {
  const Lines sql = {"java.sql.Connection", "java.sql.DriverManager", "java.sql.PreparedStatement",
                     "java.sql.ResultSet", "java.sql.SQLException"};
  const std::string cics = "// TODO: Add CICS service interface imports";
  // Three unlike vendors must give equal lists, so for them the two flags alone decide the
  // imports.
  for (V v : {V::STANDARD, V::IBM, V::GNU_COBOL}) {
    EXPECT_EQ(get_vendor_imports(v, false, false), Lines{});
    EXPECT_EQ(get_vendor_imports(v, true, false), sql);
    EXPECT_EQ(get_vendor_imports(v, false, true), Lines{cics});
    Lines both = sql;
    both.push_back(cics);
    EXPECT_EQ(get_vendor_imports(v, true, true), both);
  }
}

}  // namespace
}  // namespace cobridge
