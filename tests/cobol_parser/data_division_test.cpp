/*
 * Tests how DATA DIVISION text becomes trees of DataItem, one stage at a time.
 * _join_data_statements cuts source lines into entries, _parse_data_statement reads the clauses of
 * one entry and places the item in the list it is given, and the section parsers run over lines
 * from a start index and return the index where they stopped. Placement depends on the items
 * already in the list, so entries must be fed in source order. Some tests go through CobolParser
 * instead, to cover the path from raw source to finished program.
 */
#include "data_division.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/model_text.hpp"

namespace cobridge {
namespace {

using model_text::tree;

// A fixed-format source: every line starts in column 8.
std::string fixed(const std::vector<std::string>& lines) {
  // Seven blanks fill columns 1 to 7, the sequence area and the indicator, so no test line is read
  // as a comment or a continuation.
  std::string out;
  for (const std::string& line : lines) out += "       " + line + "\n";
  return out;
}

// The headers before the entries bring the parser into WORKING-STORAGE and the PROCEDURE DIVISION
// line closes the section, so the items returned come from the given entries alone.
std::vector<DataItem> working_storage(const std::vector<std::string>& entries) {
  std::vector<std::string> lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. T.", "DATA DIVISION.",
                                    "WORKING-STORAGE SECTION."};
  lines.insert(lines.end(), entries.begin(), entries.end());
  lines.push_back("PROCEDURE DIVISION.");
  return CobolParser().parse_string(fixed(lines)).working_storage;
}

TEST(JoinDataStatements, EntriesBlocksAndStopLines) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<DataEntry> entries;
    // Index of the line on which joining stopped. It equals the number of lines when the end was
    // reached, as with 4 in the first row; the LINKAGE SECTION row stops at 1, the index of that
    // header.
    std::size_t stop;
  };
  const Case cases[] = {
      // Every separator period ends an entry: two on one line are two.
      {{"01 A", "PIC X.", "05 B PIC X. 05 C PIC X.", "05 D"},
       {{"01 A PIC X.", false}, {"05 B PIC X.", false}, {"05 C PIC X.", false}, {"05 D", false}},
       4},
      // A period inside a literal or a picture ends nothing.
      {{"01 A PIC X(9) VALUE 'B. C'. 01 D PIC 9.99."},
       {{"01 A PIC X(9) VALUE 'B. C'.", false}, {"01 D PIC 9.99.", false}},
       1},
      // A division header inside a literal stops nothing.
      {{"01 A PIC X(20) VALUE 'DATA DIVISION'.", "01 B PIC X."},
       {{"01 A PIC X(20) VALUE 'DATA DIVISION'.", false}, {"01 B PIC X.", false}},
       2},
      {{"01 A PIC X.", "EXEC SQL", "INCLUDE SQLCA", "END-EXEC.", "01 B PIC X."},
       {{"01 A PIC X.", false}, {"EXEC SQL INCLUDE SQLCA END-EXEC.", true}, {"01 B PIC X.", false}},
       5},
      // A block begun mid-entry emits what came before it first.
      {{"01 A", "EXEC SQL DECLARE C END-EXEC", "PIC X."},
       {{"01 A", false}, {"EXEC SQL DECLARE C END-EXEC", true}, {"PIC X.", false}},
       3},
      {{"01 A PIC X", "LINKAGE SECTION.", "01 B."}, {{"01 A PIC X", false}}, 1},
      {{"01 A PIC X.", "fd  in-file.", "01 R."}, {{"01 A PIC X.", false}}, 1},
      {{"01 A PIC X.", "FDX."}, {{"01 A PIC X.", false}, {"FDX.", false}}, 2},
      // A stop line drops an open block; a block still open at the end is kept.
      {{"EXEC SQL BEGIN", "procedure division."}, {}, 1},
      {{"EXEC SQL BEGIN", "X"}, {{"EXEC SQL BEGIN X", true}}, 2},
      {{"01 MY-REPORT-SECTION PIC X.", "01 B REPORT SECTION X."}, {{"01 MY-REPORT-SECTION PIC X.", false}}, 1},
      {{"EXECUTE-ME PIC X."}, {{"EXECUTE-ME PIC X.", false}}, 1},
      // An entry keeps its lines as given; only the whole entry is trimmed.
      {{"  01 A  ", "  PIC X.  "}, {{"01 A     PIC X.", false}}, 2},
  };
  for (const Case& c : cases) {
    auto [entries, stop] = _join_data_statements(c.lines, 0);
    // The counts have to agree before the loop indexes both lists with the same i.
    ASSERT_EQ(entries.size(), c.entries.size()) << c.lines.front();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Inner blanks are part of the comparison. In the last row two trailing blanks, the joining
      // blank and two leading blanks add up to the five between A and PIC.
      EXPECT_EQ(entries[i].text, c.entries[i].text);
      EXPECT_EQ(entries[i].is_block, c.entries[i].is_block) << entries[i].text;
    }
    EXPECT_EQ(stop, c.stop) << c.lines.front();
  }
}

TEST(ParseDataStatement, ClauseExtraction) {
  struct Case {
    const char* entry;
    const char* name;
    int level;
    // Keeps the letter case of the entry, so s9(5)v99 stays in lower case. The period that ends
    // the entry is not part of the picture.
    const char* picture;
    // Empty when no usage is found. POINTER counts only after the word USAGE, whereas COMP-3 or
    // BINARY-LONG is also recognised standing alone.
    const char* usage;
    // No value and an empty value are different results: VALUE '' gives an empty string, while an
    // entry without a VALUE clause gives nullopt.
    std::optional<std::string> value;
    // Zero means no OCCURS clause. A range keeps its lower bound, so OCCURS 1 TO 50 gives 1, and a
    // count too large for 64 bits is held at INT64_MAX.
    std::int64_t occurs;
    const char* redefines;
  };
  const Case cases[] = {
      {"01 WS-A PIC X(10) VALUE 'HELLO'.", "WS-A", 1, "X(10)", "", "HELLO", 0, ""},
      {"1 ws-a picture is s9(5)v99.", "ws-a", 1, "s9(5)v99", "", std::nullopt, 0, ""},
      {"05 N PIC S9(5) VALUE 0 COMP-3.", "N", 5, "S9(5)", "COMP-3", "0", 0, ""},
      {"05 N PIC 9 VALUE 5 USAGE IS BINARY.", "N", 5, "9", "BINARY", "5", 0, ""},
      {"05 N VALUE 7   PICTURE 9.", "N", 5, "9", "", "7", 0, ""},
      {"05 T OCCURS 1 TO 50 DEPENDING ON K PIC X.", "T", 5, "X", "", std::nullopt, 1, ""},
      {"05 T PIC X VALUE SPACE OCCURS 3.", "T", 5, "X", "", "SPACE", 3, ""},
      {"05 P USAGE IS POINTER.", "P", 5, "", "POINTER", std::nullopt, 0, ""},
      {"05 P POINTER.", "P", 5, "", "", std::nullopt, 0, ""},
      // Usage words whole, in any case and form, upper-cased with COMP for
      // COMPUTATIONAL (were COMP, BINARY, nothing and "packed-decimal").
      {"05 X COMP-X.", "X", 5, "", "COMP-X", std::nullopt, 0, ""},
      {"05 X BINARY-LONG.", "X", 5, "", "BINARY-LONG", std::nullopt, 0, ""},
      {"05 X PIC 9 COMPUTATIONAL-3.", "X", 5, "9", "COMP-3", std::nullopt, 0, ""},
      {"05 X PIC 9 packed-decimal.", "X", 5, "9", "PACKED-DECIMAL", std::nullopt, 0, ""},
      {"05 X PIC 9 usage comp-5.", "X", 5, "9", "COMP-5", std::nullopt, 0, ""},
      {"05 X PIC X(6) VALUE 'BINARY'.", "X", 5, "X(6)", "", "BINARY", 0, ""},
      // ALL fills the item's positions (was "ALL '*"); QUOTE is the quotation mark.
      {"05 X PIC X VALUE ALL '*'.", "X", 5, "X", "", "*", 0, ""},
      {"05 X PIC X(5) VALUE ALL 'AB'.", "X", 5, "X(5)", "", "ABABA", 0, ""},
      {"05 X PIC X VALUE QUOTE.", "X", 5, "X", "", "\"", 0, ""},
      {"05 X VALUE ALL SPACES.", "X", 5, "", "", "SPACES", 0, ""},
      // The value is one literal, figurative constant or number (was "0 COMP-3").
      {"05 X PIC 9 VALUE 0 COMP-3.", "X", 5, "9", "COMP-3", "0", 0, ""},
      {"05 X PIC X(9) VALUE 'A PIC B' DISPLAY.", "X", 5, "X(9)", "", "A PIC B", 0, ""},
      // One literal gives its value: quotes undoubled, prefixes read.
      {"05 X PIC X(4) VALUE 'IT''S'.", "X", 5, "X(4)", "", "IT'S", 0, ""},
      {"05 X PIC XX VALUE X'FF41'.", "X", 5, "XX", "", "\u00ffA", 0, ""},
      {"05 X PIC N(2) VALUE N\"\u58f2\u4e0a\".", "X", 5, "N(2)", "", "\u58f2\u4e0a", 0, ""},
      {"05 X PIC N VALUE NX'0041'.", "X", 5, "N", "", "A", 0, ""},
      {"05 X PIC X(3) VALUE Z'AB'.", "X", 5, "X(3)", "", std::string("AB\0", 3), 0, ""},
      {"05 X PIC X VALUE X'F'.", "X", 5, "X", "", "X'F", 0, ""},
      {"05 X PIC X VALUE ''.", "X", 5, "X", "", "", 0, ""},
      {"05 X PIC X VALUES 'A'.", "X", 5, "X", "", std::nullopt, 0, ""},
      {"05 X PIC X VALUE IS ZERO.", "X", 5, "X", "", "ZERO", 0, ""},
      {"05 B REDEFINES A. PIC X.", "B", 5, "X", "", std::nullopt, 0, "A"},
      {"05 FILLER PIC X(3).", "FILLER", 5, "X(3)", "", std::nullopt, 0, ""},
      {"05 PIC X(10).", "PIC", 5, "", "", std::nullopt, 0, ""},
      {"05 LINE 1 COL 10 VALUE 'NAME'.", "LINE", 5, "", "", "NAME", 0, ""},
      {"05 T OCCURS 99999999999999999999999 PIC X.", "T", 5, "X", "", std::nullopt, INT64_MAX, ""},
      // Level numbers, counts and COMP-n take decimal digits of any script.
      {"\uff10\uff15 W OCCURS \uff13\uff12 COMP-\uff15.", "W", 5, "", "COMP-\uff15", std::nullopt, 32, ""},
      {"\u0661 W PIC X OCCURS \u0663.", "W", 1, "X", "", std::nullopt, 3, ""},
      // Caseless keywords also match the long s and the Kelvin sign.
      {"05 B REDEFINE\u017f A OCCUR\u017f 4 PIC X.", "B", 5, "X", "", std::nullopt, 4, "A"},
      {"05 X PIC 9 PAC\u212aED-DECIMAL VALUE 1.", "X", 5, "9", "PAC\u212aED-DECIMAL", "1", 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<DataItem> items;
    // The list starts empty, so the item lands at the top whatever its level, and items[0] is the
    // one under test.
    _parse_data_statement(c.entry, items);
    ASSERT_EQ(items.size(), 1u) << c.entry;
    const DataItem& item = items[0];
    EXPECT_EQ(item.name, c.name) << c.entry;
    EXPECT_EQ(item.level, c.level) << c.entry;
    EXPECT_EQ(item.picture, c.picture) << c.entry;
    EXPECT_EQ(item.usage, c.usage) << c.entry;
    // VALUE ALL repeats its literal over the length of the picture: 'AB' in X(5) gives ABABA. A Z
    // literal ends in a NUL, so its row builds the expected string with an explicit length of 3;
    // without it the string would end before the NUL.
    EXPECT_EQ(item.value, c.value) << c.entry;
    EXPECT_EQ(item.occurs, c.occurs) << c.entry;
    EXPECT_EQ(item.redefines, c.redefines) << c.entry;
    // The std::string makes this a comparison of characters; comparing the bare pointer with the
    // literal would compare addresses.
    EXPECT_EQ(item.is_filler, std::string(c.name) == "FILLER") << c.entry;
    EXPECT_TRUE(item.occurs_depending.empty());
  }
}

TEST(ParseDataStatement, EntriesWithoutLevelNumberAreIgnored) {
  std::vector<DataItem> items;
  // An item needs a level number of one or two digits and then a name. So 123 is too long, 05
  // alone names nothing, and a clause such as BLOCK CONTAINS starts with a word; these entries
  // must leave the list empty.
  for (const char* entry :
       {"COPY CUSTREC.", "BLOCK CONTAINS 0 RECORDS.", "123 X PIC X.", "05", "", "...", "LABEL RECORDS ARE STANDARD"}) {
    _parse_data_statement(entry, items);
  }
  EXPECT_TRUE(items.empty());
}

TEST(ParseDataStatement, ConditionValues) {
  struct Case {
    const char* entry;
    // Words and literals in the order written. THRU stays an element of its own, so 1 THRU 5 gives
    // three elements and the range is not expanded.
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"88 X VALUES ARE 1 THRU 5.", {"1", "THRU", "5"}},
      {"88 X VALUE 'Y'.", {"Y"}},
      {"88 X value is 'A' \"B\" ''.", {"A", "B", ""}},
      {"88 X VALUE ' '.", {"", ""}},
      {"88 X.", {}},
      {"88 X VALUE ISLAND.", {"ISLAND"}},
  };
  for (const Case& c : cases) {
    std::vector<DataItem> items;
    // A condition hangs on an item that came before it, so FLAG is parsed first. Without one the
    // 88 would be dropped, as the LOST row of the tree test shows.
    _parse_data_statement("05 FLAG PIC X.", items);
    _parse_data_statement(c.entry, items);
    ASSERT_EQ(items[0].children.size(), 1u) << c.entry;
    const DataItem& cond = items[0].children[0];
    EXPECT_TRUE(cond.is_88_level);
    // The literals of a condition go into condition_values; value stays unset even when there is
    // just one, as in VALUE 'Y'.
    EXPECT_FALSE(cond.value.has_value());
    EXPECT_EQ(cond.condition_values, c.values) << c.entry;
  }
}

// Any white space separates the words of an entry: one with an ideographic space
// in place of each blank reads the same, once the space is turned back into a blank.
TEST(ParseDataStatement, IdeographicSpacesReadLikeBlanks) {
  // Neither 123 nor x is a level number, so some rounds check that both spellings are turned down
  // alike.
  const char* levels[] = {"01", "5", "05", "88", "77", "123", "7", "x"};
  const char* names[] = {"A", "WS-X", "FILLER", "filler", "PIC", "VALUE.", "IS"};
  // Real clause words are mixed with near misses such as PICX, XCOMP and OCCURS3, where the result
  // hangs on finding the edge of a word. The halves 'A and B' can also enclose other words and
  // form a literal with blanks inside.
  const char* words[] = {"PIC",
                         "PICTURE",
                         "pic",
                         "Picture",
                         "IS",
                         "is",
                         "X(3)",
                         "9(4)V99",
                         "S9.",
                         "VALUE",
                         "VALUES",
                         "value",
                         "ARE",
                         "'A",
                         "B'",
                         "ZERO",
                         "USAGE",
                         "usage",
                         "COMP",
                         "COMP-3",
                         "COMP-X",
                         "comp-5",
                         "COMP-33",
                         "BINARY",
                         "BINARY-LONG",
                         "PACKED-DECIMAL",
                         "COMPUTATIONAL",
                         "OCCURS",
                         "occurs",
                         "3",
                         "10",
                         "REDEFINES",
                         "B",
                         "DEPENDING",
                         "THRU",
                         "PICX",
                         "XCOMP",
                         "_COMP",
                         "COMP_1",
                         "-COMP",
                         "IS.",
                         ".",
                         "ISLAND",
                         "VALUEIS",
                         "OCCURS3",
                         "PICTURES"};
  const char* blanks[] = {" ", "  ", "\t", " \t "};
  // The fixed seed gives the same entries on each run with the same standard library, so a
  // reported failure can be replayed.
  std::mt19937 rng(7);
  // The list is taken by reference so that it stays an array whose length std::size can tell. One
  // is subtracted because the distribution includes its upper bound.
  const auto pick = [&rng](auto& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(rng)];
  };
  // Swaps each blank for one U+3000 and leaves tabs alone, so two blanks become two ideographic
  // spaces and a tab between blanks stays where it is.
  const auto widen = [](std::string s) {
    std::string out;
    for (char c : s) out += c == ' ' ? std::string("\u3000") : std::string(1, c);
    return out;
  };
  // U+3000 takes three bytes in UTF-8, hence the length 3. Each pass removes one of them, so the
  // loop comes to an end.
  const auto narrow = [](std::string s) {
    for (std::size_t at; (at = s.find("\u3000")) != std::string::npos;) s.replace(at, 3, " ");
    return s;
  };
  for (int round = 0; round < 4000; ++round) {
    std::string entry = std::string(pick(levels)) + pick(blanks) + pick(names);
    for (int n = std::uniform_int_distribution<int>(0, 7)(rng); n > 0; --n) {
      entry += pick(blanks);
      entry += pick(words);
    }
    if (round % 3 == 0) entry += ".";
    // A level-88 entry needs an item to qualify.
    std::vector<DataItem> ascii_items;
    std::vector<DataItem> general_items;
    _parse_data_statement("01 R.", ascii_items);
    _parse_data_statement("01 R.", general_items);
    _parse_data_statement(entry, ascii_items);
    _parse_data_statement(widen(entry), general_items);
    ASSERT_EQ(ascii_items.size(), general_items.size()) << entry;
    ASSERT_EQ(ascii_items.back().children.size(), general_items.back().children.size()) << entry;
    // Picks the item that the entry made. A level such as 05 or 88 puts it below R as the only
    // child; 01 and 77 start a new tree, which is then the last one. If the entry was refused, R
    // itself is compared with R.
    const DataItem& a = ascii_items.back().children.empty() ? ascii_items.back() : ascii_items.back().children[0];
    const DataItem& g = general_items.back().children.empty() ? general_items.back() : general_items.back().children[0];
    EXPECT_EQ(a.level, g.level) << entry;
    EXPECT_EQ(a.name, g.name) << entry;
    EXPECT_EQ(a.is_filler, g.is_filler) << entry;
    EXPECT_EQ(a.picture, g.picture) << entry;
    EXPECT_EQ(a.usage, g.usage) << entry;
    // A literal can span several words, as in 'A IS B', and then holds the widened blanks as data.
    // They are narrowed before the comparison, and an absent value must be absent on both sides.
    EXPECT_EQ(a.value, g.value ? std::optional<std::string>(narrow(*g.value)) : std::nullopt) << entry;
    EXPECT_EQ(a.occurs, g.occurs) << entry;
    EXPECT_EQ(a.redefines, g.redefines) << entry;
    EXPECT_EQ(a.condition_values, g.condition_values) << entry;
  }
}

TEST(PlaceDataItem, TreesByLevelNumber) {
  struct Case {
    std::vector<std::string> entries;
    // Children stand in parentheses after their parent, commas part siblings, and a question mark
    // marks a level-88 condition. So A(B(C),D) has B and D under A, and C under B.
    const char* tree;
  };
  const Case cases[] = {
      {{"01 REC.", "05 A PIC X(5).", "05 B PIC 9(3)."}, "REC(A,B)"},
      {{"01 A.", "05 B.", "10 C PIC X.", "05 D PIC X."}, "A(B(C),D)"},
      {{"05 FLAG PIC X.", "88 FLAG-ON VALUE 'Y'.", "88 FLAG-OFF VALUE 'N'."}, "FLAG(?FLAG-ON,?FLAG-OFF)"},
      {{"88 LOST VALUE 1.", "01 A PIC X."}, "A"},
      {{"01 A.", "05 B.", "10 C PIC X.", "88 C-ON VALUE 1.", "88 C-OFF VALUE 0.", "05 D PIC X."},
       "A(B(C(?C-ON,?C-OFF)),D)"},
      // An 88 after a condition run goes to the item that holds the run.
      {{"01 A.", "05 B PIC X.", "88 B1 VALUE 1.", "05 C PIC X.", "88 C1 VALUE 1."}, "A(B(?B1),C(?C1))"},
      {{"01 A.", "05 B PIC X.", "77 N PIC 9.", "05 C PIC X."}, "A(B,C),N"},
      {{"77 N PIC 9.", "05 C PIC X."}, "N,C"},
      {{"01 A.", "05 B.", "10 C PIC X.", "66 R RENAMES C."}, "A(B(C(R)))"},
      {{"01 A.", "00 Z PIC X.", "05 B PIC X."}, "A,Z(B)"},
      {{"01 A.", "01 B.", "05 C PIC X."}, "A,B(C)"},
      {{"05 A PIC X. 05 B PIC X."}, "A,B"},
      {{"01 A.", "05 B PIC X.", "03 C PIC X.", "05 D PIC X."}, "A(B,C(D))"},
  };
  for (const Case& c : cases) {
    // A lower number closes the deeper items before it: after 01 A and 05 B, 03 C goes under A and
    // the next 05 goes under C, which gives A(B,C(D)). Level 77 stands at the top and takes no
    // children, so the 05 after it still goes to A.
    EXPECT_EQ(tree(working_storage(c.entries)), c.tree) << c.entries.front();
  }
}

TEST(FindParent, SearchesEachSubtreeBeforeItsRoot) {
  // Trees not built by the parser: the search order alone decides.
  std::vector<DataItem> target;
  target.push_back(DataItem{.level = 1, .name = "A"});
  target[0].children.push_back(DataItem{.level = 3, .name = "LOW"});
  target[0].children.push_back(DataItem{.level = 2, .name = "COND", .is_88_level = true});
  target.push_back(DataItem{.level = 9, .name = "HIGH"});
  // HIGH is out because 9 is not below 5. LOW and its root A would both do with 3 and 1, and the
  // subtree is searched before the root, so LOW is found.
  EXPECT_EQ(_find_parent(target, 5)->name, "LOW");
  // An equal level is no parent, so LOW is out here. The number 2 of COND would fit, but a
  // condition takes no children, which leaves A.
  EXPECT_EQ(_find_parent(target, 3)->name, "A");
  // No item has a level below 1, so the search returns null: the new item has no parent in this
  // list.
  EXPECT_EQ(_find_parent(target, 1), nullptr);
  // This call looks into one tree, and the root it is given counts as a candidate too.
  EXPECT_EQ(_find_parent_recursive(target[1], 10)->name, "HIGH");
}

TEST(PlaceDataItem, SectionParserPlacesLikeTheParentSearch) {
  // Any order of levels: the section parser's placement must equal the entry-by-entry search.
  constexpr int LEVELS[] = {0, 1, 1, 3, 5, 5, 5, 10, 10, 15, 66, 77, 88, 88};
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines;
    for (int i = 0; i < 25; ++i) {
      // Levels listed more than once are drawn more often, which makes nested items and runs of
      // conditions more likely.
      const int level = LEVELS[random() % std::size(LEVELS)];
      // The running number makes each name unique, so an item under the wrong parent changes the
      // tree text.
      lines.push_back(std::to_string(level) + " N" + std::to_string(i) + " PIC X.");
    }
    std::vector<DataItem> by_section;
    ParseContext context;
    // Places the whole list in one call, while by_entry below grows by one call per line. The
    // parent chosen must be the same although the section parser can carry knowledge from one
    // entry to the next.
    _parse_data_section(lines, 0, by_section, context);
    std::vector<DataItem> by_entry;
    for (const std::string& line : lines) _parse_data_statement(line, by_entry);
    ASSERT_EQ(tree(by_section), tree(by_entry)) << round;
  }

  // A list whose trees the level rule could not have built is still searched in full.
  std::vector<DataItem> odd;
  odd.push_back(DataItem{.level = 5, .name = "A"});
  odd[0].children.push_back(DataItem{.level = 3, .name = "LOW"});
  ParseContext context;
  // The list already holds a tree when parsing starts. Root A has level 5 and cannot take level 4,
  // but its child LOW has level 3, so a search of the roots alone would miss the parent.
  _parse_data_section({"04 X PIC X."}, 0, odd, context);
  EXPECT_EQ(tree(odd), "A(LOW(X))");
}

TEST(DataSections, EndToEndThroughTheScanner) {
  const std::string source = fixed({
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. T.",
      "ENVIRONMENT DIVISION.",
      "INPUT-OUTPUT SECTION.",
      "FILE-CONTROL.",
      "    SELECT In-File ASSIGN TO 'IN.DAT'.",
      "DATA DIVISION.",
      "FILE SECTION.",
      "FD  IN-FILE",
      "    RECORDING MODE IS F.",
      "01  IN-REC.",
      "    05 IN-KEY PIC 9(4).",
      "FD  OUT-FILE.",
      "01  OUT-REC PIC X(80).",
      "SD  SORT-FILE.",
      "01  SORT-REC PIC X(10).",
      "WORKING-STORAGE SECTION.",
      "    EXEC SQL INCLUDE SQLCA END-EXEC.",
      "    EXEC CICS",
      "       ASKTIME",
      "    END-EXEC.",
      "    EXEC SQL BEGIN DECLARE SECTION",
      "    END-EXEC.",
      "01  HOST-VAR PIC X(8).",
      "    EXEC SQL END DECLARE SECTION END-EXEC.",
      "LINKAGE SECTION.",
      "01  LK-AREA PIC X(4).",
      "LOCAL-STORAGE SECTION.",
      "01  LS-X PIC 9.",
      "PROCEDURE DIVISION.",
  });
  CobolProgram program = CobolParser().parse_string(source);
  // IN-FILE comes from the SELECT that its FD completes, and OUT-FILE is added by its FD.
  // SORT-FILE adds no file, which leaves two.
  ASSERT_EQ(program.files.size(), 2u);
  // The match between SELECT and FD ignores case, yet each name keeps the spelling of its own
  // clause.
  EXPECT_EQ(program.files[0].select_name, "In-File");
  EXPECT_EQ(program.files[0].fd_name, "IN-FILE");
  EXPECT_EQ(tree(program.files[0].data_items), "IN-REC(IN-KEY)");
  // There is no SELECT for this file, so the name from the FD fills both fields.
  EXPECT_EQ(program.files[1].select_name, "OUT-FILE");
  EXPECT_EQ(program.files[1].fd_name, "OUT-FILE");
  // The SD is not recognised: its record joins the FD before it.
  EXPECT_EQ(tree(program.files[1].data_items), "OUT-REC,SORT-REC");
  EXPECT_EQ(tree(program.working_storage), "HOST-VAR");
  EXPECT_EQ(tree(program.linkage_section), "LK-AREA");
  EXPECT_EQ(tree(program.local_storage), "LS-X");
  EXPECT_TRUE(program.has_exec_sql);
  // The SQL blocks are kept in source order, and the CICS block is not among them. BEGIN DECLARE
  // SECTION stood on two indented lines and comes back with a single blank at the join.
  EXPECT_EQ(program.exec_data_blocks,
            (std::vector<std::string>{"EXEC SQL INCLUDE SQLCA END-EXEC.", "EXEC SQL BEGIN DECLARE SECTION END-EXEC.",
                                      "EXEC SQL END DECLARE SECTION END-EXEC."}));
}

TEST(DataSections, FileSectionQuirks) {
  CobolProgram program;
  // An SD before every FD is skipped with its records; a SCREEN SECTION after
  // the FILE SECTION is passed over line by line; FD.. keeps no periods.
  const std::vector<std::string> lines = {
      "SD SORT-FILE.", "01 SORT-REC PIC X.", "fd in-file..",    "01 IN-REC PIC X.", "SCREEN SECTION.",
      "01 SCR.",       "FD OTHER",           "01 O-REC PIC X.", "LINKAGE SECTION.", "01 L PIC X."};
  ParseContext context;
  // The scan goes on past SCREEN SECTION to the later FD and ends on LINKAGE SECTION, whose index
  // is 8.
  EXPECT_EQ(_parse_file_section(lines, 0, program, context), 8u);
  ASSERT_EQ(program.files.size(), 2u);
  // The FD was written in lower case. With no SELECT to supply a name, the upper-cased form is
  // stored.
  EXPECT_EQ(program.files[0].select_name, "IN-FILE");
  // SORT-REC came before there was a file to hold it, and SCR lies in the section passed over, so
  // neither appears here.
  EXPECT_EQ(tree(program.files[0].data_items), "IN-REC");
  EXPECT_EQ(program.files[1].fd_name, "OTHER");
  EXPECT_EQ(tree(program.files[1].data_items), "O-REC");
}

TEST(DataSections, EachFdCompletesTheFirstFileOfItsNameIgnoringCase) {
  for (int round = 0; round < 2; ++round) {  // each program's parse has a context of its own
    CobolProgram program;
    // Names are compared in upper case, where the sharp s becomes SS, so the first one matches
    // STRASSE. The names a and A fall together, which gives FD A two candidates.
    for (const char* name : {"stra\u00dfe", "a", "A"}) program.files.push_back(FileDefinition{.select_name = name});
    const std::vector<std::string> lines = {"FD STRASSE.", "01 S PIC X.", "FD A.",   "01 R PIC X.",
                                            "FD new.",     "01 N PIC X.", "FD NEW.", "01 M PIC X."};
    ParseContext context;
    _parse_file_section(lines, 0, program, context);
    // Three names from the start plus NEW. The second FD of that name finds the file added by the
    // first, so the list grows by one and not by two.
    ASSERT_EQ(program.files.size(), 4u);
    EXPECT_EQ(program.files[0].fd_name, "STRASSE");
    EXPECT_EQ(tree(program.files[0].data_items), "S");
    EXPECT_EQ(tree(program.files[1].data_items), "R");
    // FD A went to the earlier a, so this file is left without an FD.
    EXPECT_EQ(program.files[2].fd_name, "");
    EXPECT_EQ(program.files[3].select_name, "NEW");
    // Both FDs named NEW feed the same file, and their records follow each other in source order.
    EXPECT_EQ(tree(program.files[3].data_items), "N,M");
  }
}

TEST(DataSections, DirectCallWithoutProgramSkipsFlags) {
  CobolParser parser;
  // A finished parse leaves nothing pointing at its program.
  const CobolProgram earlier = parser.parse_string(fixed({"DATA DIVISION.", "WORKING-STORAGE SECTION."}));
  std::vector<DataItem> items;
  const std::vector<std::string> lines = {"EXEC SQL INCLUDE SQLCA END-EXEC.", "01 A PIC X."};
  ParseContext context;
  // Both lines are consumed, hence 2. The block makes no item, and the context was given no
  // program in which to record it.
  EXPECT_EQ(_parse_data_section(lines, 0, items, context), 2u);
  EXPECT_EQ(tree(items), "A");
  EXPECT_FALSE(earlier.has_exec_sql);
  EXPECT_TRUE(earlier.exec_data_blocks.empty());
}

}  // namespace
}  // namespace cobridge
