/*
 * Exercises the java helpers that decide what text may stand in generated Java source: reserved
 * words and identifiers, string and integer literals, and a syntax check for whole expressions.
 * Most tests run lists of inputs straight through one function. The expression check gets a list
 * to accept and a list to refuse, then one deeply nested input that tests its cost.
 */
#include "support/java_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cobridge {
namespace {

TEST(JavaText, ReservedWordsAndIdentifiers) {
  for (const char* word : {"class", "new", "char", "int", "true", "null", "_", "goto", "const", "yield"}) {
    EXPECT_TRUE(java::is_reserved_word(word)) << word;
    EXPECT_FALSE(java::is_identifier(word)) << word;
  }
  // Contextual words are names wherever a field or method stands.
  for (const char* word :
       {"var", "record", "sealed", "permits", "Class", "NEW", "main", "$x", "_9", "caf\u00e9", "\u540d\u524d"}) {
    EXPECT_TRUE(java::is_identifier(word)) << word;
  }
  for (const char* word : {"", "9x", "a-b", "a b", "x'", "\u30a2\uff0d\u30a2", "a\u00a0"}) {
    EXPECT_FALSE(java::is_identifier(word)) << word;
  }
}

TEST(JavaText, StringLiteralsEscapeWhatJavaReadsSpecially) {
  EXPECT_EQ(java::string_literal(""), "\"\"");
  EXPECT_EQ(java::string_literal("IT'S"), "\"IT'S\"");
  EXPECT_EQ(java::string_literal("say \"hi\""), "\"say \\\"hi\\\"\"");
  // Left single, the backslash before u would start a Unicode escape, which Java decodes before it
  // looks at strings.
  EXPECT_EQ(java::string_literal("C:\\users"), "\"C:\\\\users\"");
  // Control characters become three-digit octal escapes, for example tab 9 as \011 and delete 127
  // as \177; the fixed width keeps a following digit out of the escape.
  EXPECT_EQ(java::string_literal("a\tb\nc\x7f"), "\"a\\011b\\012c\\177\"");
  EXPECT_EQ(java::string_literal("\u00e9\u540d"), "\"\u00e9\u540d\"");
}

TEST(JavaText, IntegerLiteralsInTheTypeThatHoldsThem) {
  // Leading zeros go because Java reads 007 as octal and refuses 08. Past 2147483647 the literal
  // needs an L, and past 9223372036854775807 no primitive integer holds it, so a BigDecimal is
  // built from text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "0"},
      {"000", "0"},
      {"", "0"},
      {"007", "7"},
      {"08", "8"},
      {"2147483647", "2147483647"},
      {"2147483648", "2147483648L"},
      {"9223372036854775807", "9223372036854775807L"},
      {"9223372036854775808", "new java.math.BigDecimal(\"9223372036854775808\")"},
  };
  for (const auto& [digits, java] : cases) EXPECT_EQ(java::integer_literal(digits), java) << digits;
}

// The check accepts what the generator writes and refuses, for each kind of
// fault the converters once left behind, the text javac would refuse.
TEST(JavaText, ExpressionCheckFollowsJavaSyntax) {
  for (const char* text : {
           "wsA",
           "wsA = 5 && wsB > 3 || eof",
           "!(!(eof))",
           "x != null",
           "wsTab.get(i - 1)",
           "t(i, j)",
           "wsTab (wsI)",
           "custRec.custName",
           "Math.pow(-2, 2)",
           "a = 1 || b = 2",
           "0xFF",
           "0x00",
           ".5",
           "5.",
           "12.50",
           "+7",
           "2147483647",
           "9999999999L",
           "1.5e3",
           "new java.math.BigDecimal(\"-1\")",
           "CobolFunctions.currentDate()",
           "x.substring(3 - 1).substring(0, 2)",
           "\"\\\"\\\\\\377\"",
           "'Y'",
           "'\\''",
           "true",
           "null",
           "this",
           "f()",
           "(a)",
           "a.b.c(d).e",
       }) {
    EXPECT_TRUE(java::is_expression(text)) << text;
  }
  for (const char* text : {
           "",
           "wsA not = 1",
           "eibcalen < 91 then",
           "x = 'ABC'",
           "'AB'",
           "wsYear.get(3:2 - 1)",
           "function currentDate",
           "2147483648",
           "99999999999999999999L",
           "08",
           "010",
           "1stTime",
           "9999AbendProgram()",
           "class",
           "x = new",
           "a,",
           "a, = 1",
           "\"A\" + , + b",
           "f(a,)",
           "f(,a)",
           "()",
           "(a",
           "a)",
           "a(b)(c)",
           "\"open",
           "\"a\nb\"",
           "\"\"\"",
           "a b",
           "a ++ b",
           "a-- b",
           "a >> b",
           "a // b",
           "a /* b */",
           "x\u00a0== 1",
           "\"\\u0022\"",
           "\"C:\\users\"",
           "1e999",
           "new",
           "new X",
           "f(-)",
           "0xFFa.b",
           "5.b",
           "a.",
           ".a",
           "a..b",
           "x = 0xFFFFFFFFF",
           "#",
       }) {
    EXPECT_FALSE(java::is_expression(text)) << text;
  }
}

TEST(JavaText, ExpressionCheckIsLinearInNesting) {
  // A checker that called itself once per parenthesis could run out of stack at this depth.
  const std::size_t depth = 200000;
  std::string nested(depth, '(');
  nested += "x";
  nested.append(depth, ')');
  EXPECT_TRUE(java::is_expression(nested));
  // One closing parenthesis fewer leaves 199999 against 200000 opening ones.
  nested.pop_back();
  EXPECT_FALSE(java::is_expression(nested));
}

}  // namespace
}  // namespace cobridge
