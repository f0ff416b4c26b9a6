/*
 * Covers the text helpers and the Regex wrapper, largely on input where bytes, code points and
 * ASCII rules would give different answers. The text functions are called directly; the patterns
 * are static Regex objects whose matches are examined group by group.
 */
#include <gtest/gtest.h>

#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

TEST(UnicodeText, TrimAndSplitUseUnicodeWhiteSpace) {
  EXPECT_EQ(text::trim("\u3000 A B\t\u00a0"), "A B");
  auto pieces = text::split_ws("MOVE\u3000A  TO\tB");
  // The double blank yields no empty piece, and the ideographic space U+3000 separates words like
  // any other.
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[1], "A");
  EXPECT_TRUE(text::is_blank(" \t\u2003"));
}

TEST(UnicodeText, CaseMappingIsFullUnicode) {
  EXPECT_EQ(text::to_upper("stra\u00dfe"), "STRASSE");
  EXPECT_EQ(text::to_upper("ws-name"), "WS-NAME");
  EXPECT_EQ(text::to_lower("\u00c9T\u00c9"), "\u00e9t\u00e9");
  EXPECT_EQ(text::title_first("\u01c6x"), "\u01c5x");  // dž takes its title-case form Dž
  EXPECT_TRUE(text::iequals("Stra\u00dfe", "STRASSE"));
}

TEST(UnicodeText, CharacterCountsNeverSplitCodePoints) {
  EXPECT_EQ(text::code_point_count("a\u00e9\u6f22"), 3u);
  EXPECT_EQ(text::first_chars("\u6f22\u5b57abc", 2), "\u6f22\u5b57");
  // Start and length count characters: position 2 is the three-byte ideograph, and two characters
  // from there are it and c.
  EXPECT_EQ(text::char_slice("ab\u6f22cd", 2, 2), "\u6f22c");
}

TEST(UnicodeText, WholeWordTestUsesUnicodeWordCharacters) {
  EXPECT_TRUE(text::contains_word("A EXEC SQL", "EXEC"));
  EXPECT_FALSE(text::contains_word("XEXEC", "EXEC"));
  EXPECT_FALSE(text::contains_word("\u00e9EXEC", "EXEC"));
  EXPECT_TRUE(text::contains_word("EXEC-X", "EXEC"));
}

TEST(Pattern, SearchGroupsAndCaseInsensitiveWords) {
  static const Regex move(R"(MOVE\s+(.+?)\s+TO\s+(.+))", Regex::IGNORE_CASE | Regex::ANCHORED);
  auto m = move.search("move 'a b' to X Y");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->group(1), "'a b'");
  EXPECT_EQ(m->group(2), "X Y");
  EXPECT_FALSE(move.search("X MOVE A TO B"));
}

TEST(Pattern, GroupsThatTookNoPartAreUnmatchedHoweverManyGroupsThereAre) {
  static const Regex two(R"((A)|(B))");
  auto m = two.search("xA");
  ASSERT_TRUE(m);
  // Group 0, the whole match, is counted too, so two pairs of parentheses give 3.
  EXPECT_EQ(m->group_count(), 3u);
  EXPECT_TRUE(m->matched(1));
  EXPECT_FALSE(m->matched(2));
  EXPECT_EQ(m->group(2), "");
  // More groups than a match keeps in place.
  static const Regex many(R"((a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)?)");
  auto n = many.search("-abcdefghijk-");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->group_count(), 13u);
  EXPECT_EQ(n->group(0), "abcdefghijk");
  EXPECT_EQ(n->group(11), "k");
  EXPECT_EQ(n->start(11), 11u);
  EXPECT_FALSE(n->matched(12));
  // Group 13 does not exist in the pattern, and asking for it answers like group 12, which took no
  // part.
  EXPECT_FALSE(n->matched(13));
  auto all = many.find_all("abcdefghijklabcdefghijk");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].group(12), "l");
  EXPECT_EQ(all[1].suffix(), "");
}

TEST(Pattern, ReplaceAllAndSplit) {
  static const Regex dash("-");
  EXPECT_EQ(dash.replace_all("A-B-C", [](const RegexMatch&) { return std::string("_"); }), "A_B_C");
  auto parts = dash.split("A--B");
  // Split keeps the empty piece between adjacent dashes, unlike split_ws above.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[1], "");
  static const Regex word(R"(\bAB\b)");
  // The accented letter is a word character, so no boundary lies before A.
  EXPECT_FALSE(word.contains("\u00e9AB"));
  EXPECT_TRUE(word.contains("(AB)"));
}

}  // namespace
}  // namespace cobridge
