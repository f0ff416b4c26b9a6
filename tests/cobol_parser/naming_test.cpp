/*
 * Checks the rules that turn COBOL pictures, usages and names into Java types and identifiers,
 * mostly as tables of inputs with their expected results. A picture and a usage go together
 * through pic_to_java_type. Names pass through the Pascal and camel case rules, whose result may
 * still be no valid Java identifier, and java_identifier then repairs it. Further tests cover the
 * verb and terminator tables that statement splitting looks words up in, and the types a DataItem
 * derives from its level, children and name.
 */
#include "cobol_parser/naming.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cobol_parser/program_model.hpp"

namespace cobridge {
namespace {

// One table row: the picture and usage passed in, and the Java type name expected back.
struct PictureCase {
  const char* picture;
  const char* usage;
  const char* java_type;
};

// Whole numbers go by their total digit count: up to 9 give int, up to 18 long, and more
// BigDecimal, so 9(9)9(9) with 18 digits is still long. A decimal position or a packed usage gives
// BigDecimal at any size shown. The packed test is case-sensitive: 9(5) with COMP-3 is BigDecimal,
// with comp-3 it is int. Pictures that fit no numeric form fall back to String.
TEST(PicToJavaType, PictureAndUsageTable) {
  const PictureCase cases[] = {
      {"9(4)", "", "int"},
      {"9(9)", "", "int"},
      {"9(10)", "", "long"},
      {"9(18)", "", "long"},
      {"9(19)", "", "java.math.BigDecimal"},
      {"S9(7)V99", "", "java.math.BigDecimal"},
      {"999.99", "", "java.math.BigDecimal"},
      {"9(5)", "COMP-3", "java.math.BigDecimal"},
      {"9(5)", "comp-3", "int"},
      {"9(5)", "PACKED-DECIMAL", "java.math.BigDecimal"},
      {"-ZZ9", "", "int"},
      {"S-+9", "", "int"},
      {"x(10)", "", "String"},
      {"N(5)", "", "String"},
      {"NNN", "COMP-3", "String"},
      {"ZZ,ZZ9.99", "", "String"},
      {"9(3)PPP", "", "String"},
      {"$(5)9", "", "String"},
      {"9 (4)", "", "int"},                     // blanks go before counts are read
      {"9\t(4)", "", "String"},                 // other white space stays
      {"s9(4)v9", "", "java.math.BigDecimal"},  // lower case is upper-cased first
      {"9(0)", "", "String"},                   // expands to nothing
      {"9(0)9", "", "int"},
      {"S", "", "String"},
      {"V99", "", "java.math.BigDecimal"},
      {"9(4)(3)", "", "String"},  // the second count follows ")" and stays
      {"9(", "", "String"},
      {"9(9)9(9)", "", "long"},         // counts add up across runs
      {"9(\uff11\uff10)", "", "long"},  // counts in digits of any script
      {"S9(\u0664)V9", "", "java.math.BigDecimal"},
      {"9(1\u00b2)", "", "String"},  // a superscript is no decimal digit
      {"", "COMP-1", "float"},
      {"", "COMP-2", "double"},
      {"", "COMP-3", "int"},
      {"", "COMP-4", "int"},
      {"", "BINARY-SHORT", "short"},
      {"", "comp-5", "int"},
      {"", "pointer", "long"},
      {"", "binary-char", "byte"},
      {"", "Float-Long", "double"},
      {"", "OBJECT-REFERENCE", "Object"},
      {"", "NATIONAL", "String"},
      {"", "BINARY-C-LONG", "long"},
      {"", "comp", "String"},  // case-sensitive substring test
      {"", "DISPLAY", "String"},
      {"", "", "String"},
      {"", "binary-short", "short"},
      {"", "BINARY-\u017fHORT", "short"},  // the long s upper-cases to S
      {"", "BINARY-SHORTX", "int"},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(pic_to_java_type(c.picture, c.usage), c.java_type) << c.picture << " / " << c.usage;
  }
}

// A count of 999999999 would fill about a gigabyte if the picture were written out symbol by
// symbol. The last row has far more digits than a 64-bit number can hold but is worth 4, so
// overflow has to be judged by value and not by the length of the count.
TEST(PicToJavaType, HugeAndOverflowingCountsAreSafe) {
  const PictureCase cases[] = {
      {"9(999999999)", "", "java.math.BigDecimal"},
      {"X(999999999)", "", "String"},
      {"N(999999999)", "", "String"},
      {"9(99999999999999999999999999999999)", "", "java.math.BigDecimal"},
      {"9(18446744073709551617)", "", "java.math.BigDecimal"},  // 2^64 + 1 must not wrap to 1
      {"9(18446744073709551616)", "", "java.math.BigDecimal"},  // 2^64 must not wrap to 0
      {"9(0000000000000000000000000000000000004)", "", "int"},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(pic_to_java_type(c.picture, c.usage), c.java_type) << c.picture;
  }
}

// Runs of hyphens and underscores split words, and empty words vanish. "--9A_b-" gives the words
// 9A and b, which become 9a and B; camel case then lowers the first character, a digit, and so
// changes nothing. In the last row U+01C6 becomes the title-case letter U+01C5, not the upper-case
// U+01C4.
TEST(Naming, PascalAndCamelCase) {
  struct Case {
    const char* name;
    const char* pascal;
    const char* camel;
  };
  const Case cases[] = {
      {"WS-CUSTOMER-NAME", "WsCustomerName", "wsCustomerName"},
      {"CUST_ID", "CustId", "custId"},
      {"A--B", "AB", "aB"},
      {"2ND-PASS", "2ndPass", "2ndPass"},
      {"-X_-Y-", "XY", "xY"},
      {"FILLER", "Filler", "filler"},
      {"", "", ""},
      {"--__", "", ""},
      {"--9A_b-", "9aB", "9aB"},
      {"\u00c9T\u00c9-\u01c6ON", "\u00c9t\u00e9\u01c5on", "\u00e9t\u00e9\u01c5on"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_pascal_case(c.name), c.pascal) << c.name;
    EXPECT_EQ(to_camel_case(c.name), c.camel) << c.name;
  }
}

// Declarations and references go through one function, so they agree: what a
// rule makes of a COBOL name becomes a valid Java identifier the same way.
TEST(Naming, JavaIdentifiers) {
  // A leading digit gets an underscore in front and a reserved word gets one behind. Each
  // character Java does not allow becomes one underscore, so both quotes of the literal turn into
  // one each. Letters of other scripts stay, and var stays because it is no reserved word.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wsCustomerName", "wsCustomerName"},
      {"9999AbendProgram", "_9999AbendProgram"},
      {"1000Service", "_1000Service"},
      {"class", "class_"},
      {"new", "new_"},
      {"_", "__"},
      {"yield", "yield_"},
      {"var", "var"},
      {"Class", "Class"},
      {"\"httpextensionproc\"", "_httpextensionproc_"},
      {"\u30a2\uff0d\u30a2", "\u30a2_\u30a2"},
      {"caf\u00e9", "caf\u00e9"},
      {"a b", "a_b"},
      {"", "__"},
  };
  for (const auto& [name, java] : cases) EXPECT_EQ(java_identifier(name), java) << name;
  // The member and class forms apply the case rule first and the repair second: CHAR becomes char,
  // which is reserved, and so ends as char_.
  EXPECT_EQ(java_member_name("--"), "__");
  EXPECT_EQ(java_member_name("9999-ABEND-PROGRAM"), "_9999AbendProgram");
  EXPECT_EQ(java_member_name("CHAR"), "char_");
  EXPECT_EQ(java_class_name("2ND-PASS"), "_2ndPass");
  // The naming rules themselves add no prefix.
  EXPECT_EQ(to_pascal_case("2ND-PASS"), "2ndPass");
}

TEST(Naming, WordTablesAndVerbStart) {
  EXPECT_TRUE(std::is_sorted(COBOL_VERBS.begin(), COBOL_VERBS.end()));  // the verb search relies on it
  // Looking up each listed word catches an entry that the search would miss although the table
  // holds it.
  for (std::string_view verb : COBOL_VERBS) EXPECT_TRUE(is_cobol_verb(verb)) << verb;
  for (std::string_view end : BLOCK_TERMINATORS) EXPECT_TRUE(is_block_terminator(end)) << end;
  EXPECT_FALSE(is_cobol_verb(""));
  EXPECT_FALSE(is_cobol_verb("ZAP"));
  EXPECT_FALSE(is_cobol_verb("ACCEPTS"));
  EXPECT_TRUE(is_cobol_verb("XML"));
  EXPECT_TRUE(is_cobol_verb("GO"));
  EXPECT_FALSE(is_cobol_verb("move"));  // tables hold upper-case words only
  EXPECT_TRUE(is_block_terminator("END-UNSTRING"));
  EXPECT_FALSE(is_block_terminator("END-EXEC"));
  EXPECT_FALSE(is_block_terminator("END-ADD"));

  EXPECT_EQ(_first_word("  move a to b"), "MOVE");
  EXPECT_EQ(_first_word("\u3000stra\u00dfe\u3000x"), "STRASSE");
  EXPECT_EQ(_first_word(" \t "), "");

  struct Case {
    const char* text;
    bool verb_start;
  };
  // The first word must match as a whole: MOVE-IT is not MOVE, and the period in "end-if." stays
  // part of the word and spoils the match.
  const Case cases[] = {
      {"move a to b", true}, {"  ELSE", true}, {"when other", true}, {"end-if.", false}, {"END-IF", true},
      {"END-EXEC", false},   {"WS-A", false},  {"", false},          {"MOVE-IT", false}, {"\u3000EXEC SQL", true},
  };
  for (const Case& c : cases) EXPECT_EQ(_is_verb_start(c.text), c.verb_start) << c.text;
}

TEST(DataItemTypes, DerivedTypes) {
  // Level 88 wins over the picture, which by itself would give int.
  DataItem cond{.level = 88, .name = "IS-OK", .picture = "9(4)", .is_88_level = true};
  EXPECT_EQ(cond.java_type(), "boolean");

  // A level-88 child alone is enough to make an item a group, and a group takes its type from its
  // own name.
  DataItem group{.level = 1, .name = "WS-REC"};
  group.children.push_back(DataItem{.level = 88, .name = "ON", .is_88_level = true});
  EXPECT_TRUE(group.is_group());
  EXPECT_EQ(group.java_type(), "WsRec");

  DataItem bare{.level = 5, .name = "X"};
  EXPECT_EQ(bare.java_type(), "String");
}

}  // namespace
}  // namespace cobridge
