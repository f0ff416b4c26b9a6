/*
 * Checks the translation catalogue against a separate statement of which languages must have their
 * own text for which key. KEY_GROUPS lists the keys in order with a group letter, and
 * group_languages turns the letter into language codes; together they predict whether own_text
 * finds something. all_own_texts pairs each translation with its English text, and the rule tests
 * compare the two for placeholders, edge blanks, line breaks and technical names. The rows are
 * read directly where the lookup would hide a mistake. The tests only read, so their order does
 * not matter.
 */
#include "catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "i18n/i18n.hpp"

namespace cobridge {
namespace {

// Which languages have their own text, per coverage group.
std::set<std::string> group_languages(char group) {
  // Groups A to C start from the language list itself, so a language added there joins them unless
  // it is left out by name. The later groups name their codes and stay as they are.
  std::set<std::string> all;
  for (const Language& language : LANGUAGES) all.emplace(language.code);
  auto all_except = [&](std::set<std::string> left_out) {
    std::set<std::string> kept;
    for (const auto& code : all)
      if (!left_out.count(code)) kept.insert(code);
    return kept;
  };
  // The ten languages with the widest coverage. They form group G and are the base of D, E and F.
  const std::set<std::string> first10 = {"en", "ja", "zh", "ko", "es", "pt", "fr", "de", "it", "ru"};
  // The set comes in by value, so the ten codes are added to a copy: group D gets 8 more and has
  // 18 languages, F gets 2 and has 12.
  auto first10_and = [&](std::set<std::string> more) {
    more.insert(first10.begin(), first10.end());
    return more;
  };
  // Each group lies wholly within the one before it, from all 59 languages in A through 48 in B
  // and 34 in C down to English alone. A language's number of texts is therefore the sum of the
  // groups that contain it.
  switch (group) {
    case 'A': return all;
    case 'B': return all_except({"ms", "gu", "kn", "ml", "ne", "si", "my", "km", "lo", "eu", "gl"});
    case 'C':
      return all_except({"ms", "bn", "tl", "sw", "sl", "sr", "lt", "lv", "et", "fa", "ur", "ta", "te",
                         "mr", "gu", "kn", "ml", "ne", "si", "my", "km", "lo", "am", "eu", "gl"});
    case 'D': return first10_and({"ar", "hi", "th", "vi", "id", "tr", "pl", "nl"});
    case 'E': return first10_and({"ar", "hi", "tr", "pl"});
    case 'F': return first10_and({"tr", "pl"});
    case 'G': return first10;
    case 'H': return {"en", "ja", "zh", "ko", "es", "pt", "fr", "de"};
    case 'I': return {"en", "ja", "zh", "ko", "es", "pt"};
    case 'J': return {"en", "ja", "zh", "ko"};
    case 'K': return {"en", "ja", "zh"};
    // Group L, used for most dialect names, has no case of its own and ends here: English only.
    // Any other letter without a case would mean the same.
    default: return {"en"};
  }
}

// Every key in catalogue order with its coverage group.
const std::vector<std::pair<std::string, char>> KEY_GROUPS = {
    {"app_title", 'A'},
    {"app_heading", 'D'},
    {"language_label", 'B'},
    {"folders_frame", 'D'},
    {"input_folder_label", 'D'},
    {"output_folder_label", 'D'},
    {"browse_button", 'C'},
    {"browse_input_title", 'G'},
    {"browse_output_title", 'G'},
    {"options_frame", 'D'},
    {"package_name_label", 'E'},
    {"encoding_label", 'G'},
    {"extensions_label", 'G'},
    {"opt_getters_setters", 'G'},
    {"opt_big_decimal", 'G'},
    {"opt_javadoc", 'G'},
    {"opt_extract_classes", 'G'},
    {"opt_extract_enums", 'G'},
    {"opt_extract_services", 'G'},
    {"opt_toString", 'G'},
    {"opt_file_handlers", 'G'},
    {"convert_button", 'D'},
    {"cancel_button", 'D'},
    {"clear_log_button", 'E'},
    {"status_ready", 'D'},
    {"status_complete", 'D'},
    {"status_processing", 'G'},
    {"log_frame", 'G'},
    {"log_starting", 'G'},
    {"log_input", 'G'},
    {"log_output", 'G'},
    {"log_found_files", 'G'},
    {"log_no_files", 'G'},
    {"log_processing", 'G'},
    {"log_parsing", 'G'},
    {"log_transforming", 'G'},
    {"log_generating", 'G'},
    {"log_generated", 'G'},
    {"log_migration_complete", 'G'},
    {"log_success", 'G'},
    {"log_errors", 'G'},
    {"log_cancelled", 'G'},
    {"log_cancel_request", 'G'},
    {"log_program_id", 'G'},
    {"log_ws_items", 'H'},
    {"log_paragraphs", 'H'},
    {"log_sections", 'H'},
    {"log_files", 'H'},
    {"log_main_class", 'H'},
    {"log_fields", 'H'},
    {"log_methods", 'H'},
    {"log_data_classes", 'H'},
    {"log_enum_classes", 'H'},
    {"log_service_classes", 'H'},
    {"log_file_handlers", 'H'},
    {"warn_title", 'D'},
    {"error_title", 'D'},
    {"warn_no_input", 'G'},
    {"warn_no_output", 'G'},
    {"error_no_input_dir", 'H'},
    {"vendor_frame", 'E'},
    {"vendor_label", 'F'},
    {"vendor_auto", 'E'},
    {"vendor_standard", 'G'},
    {"vendor_ibm", 'L'},
    {"vendor_fujitsu", 'K'},
    {"vendor_nec", 'L'},
    {"vendor_hitachi", 'K'},
    {"vendor_microfocus", 'L'},
    {"vendor_unisys", 'L'},
    {"vendor_bull", 'L'},
    {"vendor_hp", 'L'},
    {"vendor_gnucobol", 'L'},
    {"log_vendor_detected", 'G'},
    {"log_vendor_set", 'H'},
    {"log_exec_sql", 'H'},
    {"log_exec_cics", 'H'},
    {"log_screen_section", 'I'},
    {"log_gnucobol_cbl", 'I'},
    {"log_exec_dli", 'I'},
    {"log_xml_json", 'J'},
    {"log_oo_cobol", 'J'},
    {"log_vendor_extensions", 'I'},
};

// Every own text of every language, with its English counterpart.
struct OwnText {
  // For English itself text and english are equal, so its entries pass the comparisons between the
  // two and are tested only by the rules that look at one text.
  std::string lang, key, text, english;
};

// Goes by language, then by key, and skips keys the language has no text for. The English text is
// read without a check, so each key must have one; each group contains "en" for that reason. The
// strings are copies and do not depend on the catalogue's views.
std::vector<OwnText> all_own_texts() {
  std::vector<OwnText> texts;
  for (const Language& language : LANGUAGES)
    for (std::string_view key : translation_keys())
      if (auto text = own_text(key, language.code))
        texts.push_back(
            {std::string(language.code), std::string(key), std::string(*text), std::string(*own_text(key, "en"))});
  return texts;
}

// Every "{...}" without a brace inside, sorted.
std::vector<std::string> placeholders(const std::string& text) {
  std::vector<std::string> found;
  std::size_t open = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A later opening brace replaces an earlier one, which keeps braces out of the result: "{a {b}
    // }" gives only "{b}", and the last closing brace finds nothing open and is passed over.
    if (text[i] == '{') open = i;
    if (text[i] != '}' || open == std::string::npos) continue;
    found.push_back(text.substr(open, i + 1 - open));
    open = std::string::npos;
  }
  // Sorting lets a translation put its placeholders in another order than English. Repeats are
  // kept, so a placeholder used twice must be used twice in both texts.
  std::sort(found.begin(), found.end());
  return found;
}

// Only the plain space counts, not a line break or a wide blank. The result is the index of the
// first other character, so " Folders " gives 1.
std::size_t leading_blanks(const std::string& s) { return s.find_first_not_of(' '); }
// For "ab  " the size is 4 and the last other character is at 1, so 4 - 1 - 1 gives 2.
std::size_t trailing_blanks(const std::string& s) { return s.size() - 1 - s.find_last_not_of(' '); }

TEST(Catalogue, KeysAreInCatalogueOrder) {
  std::vector<std::string> keys(translation_keys().begin(), translation_keys().end());
  std::vector<std::string> expected;
  for (const auto& [key, group] : KEY_GROUPS) expected.push_back(key);
  // Comparing whole lists catches a key that is missing, added or out of place. A new key
  // therefore has to be entered in KEY_GROUPS at the same position.
  EXPECT_EQ(keys, expected);
}

TEST(Catalogue, EachKeyHasOwnTextsExactlyForItsGroup) {
  // The comparison works in both directions: a missing translation fails, and so does one that the
  // group does not list. Adding a translation to a language means giving the key another group.
  for (const auto& [key, group] : KEY_GROUPS) {
    const auto covered = group_languages(group);
    for (const Language& language : LANGUAGES)
      EXPECT_EQ(own_text(key, language.code).has_value(), covered.count(std::string(language.code)) == 1)
          << key << " in " << language.code;
  }
}

TEST(Catalogue, LanguagesHaveTheirCountsOfOwnTexts) {
  // These totals are written out by hand as a second check on the groups. Turkish has 19, for
  // example: one key each in A, B and C, 11 in D, 4 in E and 1 in F. The eleven languages with a
  // single text have only the window title.
  std::map<std::string, int> expected = {{"en", 83}, {"ja", 76}, {"zh", 76}, {"ko", 74}, {"es", 72}, {"pt", 72},
                                         {"fr", 68}, {"de", 68}, {"it", 53}, {"ru", 53}, {"tr", 19}, {"pl", 19},
                                         {"ar", 18}, {"hi", 18}, {"th", 14}, {"vi", 14}, {"id", 14}, {"nl", 14}};
  for (const char* code :
       {"sv", "da", "fi", "no", "cs", "hu", "ro", "el", "he", "uk", "bg", "hr", "sk", "ka", "af", "ca"})
    expected[code] = 3;
  for (const char* code : {"bn", "tl", "sw", "sl", "sr", "lt", "lv", "et", "fa", "ur", "ta", "te", "mr", "am"})
    expected[code] = 2;
  for (const char* code : {"ms", "gu", "kn", "ml", "ne", "si", "my", "km", "lo", "eu", "gl"}) expected[code] = 1;
  // Comes before the loop because reading expected with an unknown code would add an entry of 0
  // instead of reporting the code.
  ASSERT_EQ(expected.size(), LANGUAGES.size());
  for (const Language& language : LANGUAGES) {
    int count = 0;
    // has_value adds 1 or 0. own_text does not fall back to English, so only the language's own
    // texts are counted.
    for (std::string_view key : translation_keys()) count += own_text(key, language.code).has_value();
    EXPECT_EQ(count, expected[std::string(language.code)]) << language.code;
  }
}

// Rows that the index would hide: an unknown or repeated key, or an empty text.
TEST(Catalogue, LanguageRowsAreWellFormed) {
  for (const Language& language : LANGUAGES) {
    // Starts empty for each language: the same key in two languages is normal, twice in one is a
    // mistake.
    std::set<std::string_view> seen;
    for (const CatalogueRow& row : catalogue_rows(language.code)) {
      EXPECT_TRUE(key_index(row.key).has_value()) << language.code << ": " << row.key;
      EXPECT_TRUE(seen.insert(row.key).second) << language.code << " repeats " << row.key;
      EXPECT_FALSE(row.text.empty()) << language.code << ": " << row.key;
    }
  }
  // An unknown code gives no rows at all, not the English ones.
  EXPECT_TRUE(catalogue_rows("xx").empty());
}

TEST(Catalogue, TextsKeepThePlaceholdersAndEdgeBlanksOfEnglish) {
  // These are the only names a text may use. A text with a new placeholder needs its name added
  // here.
  static const std::set<std::string> names = {"{file}", "{path}", "{count}", "{ext}", "{id}", "{name}", "{vendor}"};
  for (const OwnText& own : all_own_texts()) {
    // Puts the language and key into each failure message of this round; the checks alone would
    // show only the differing values.
    SCOPED_TRACE(own.lang + " " + own.key);
    EXPECT_EQ(placeholders(own.text), placeholders(own.english));
    // Braces appear only as placeholders, and only the known names are used.
    auto found = placeholders(own.text);
    // Each placeholder has one brace of either kind, so equal counts mean there is no stray one.
    // "{{a}" has two opening braces but one placeholder, and fails.
    EXPECT_EQ(std::count(own.text.begin(), own.text.end(), '{'), static_cast<long>(found.size()));
    EXPECT_EQ(std::count(own.text.begin(), own.text.end(), '}'), static_cast<long>(found.size()));
    for (const auto& placeholder : found) EXPECT_TRUE(names.count(placeholder)) << placeholder;
    // The blanks at the edges are part of the layout: they indent log lines such as "  Errors:"
    // and set off frame titles such as " Folders ".
    EXPECT_EQ(leading_blanks(own.text), leading_blanks(own.english));
    EXPECT_EQ(trailing_blanks(own.text), trailing_blanks(own.english));
  }
}

TEST(Catalogue, OnlyTheMissingFolderMessageBreaksTheLine) {
  for (const OwnText& own : all_own_texts()) {
    SCOPED_TRACE(own.lang + " " + own.key);
    auto breaks = std::count(own.text.begin(), own.text.end(), '\n');
    if (own.key != "error_no_input_dir") {
      EXPECT_EQ(breaks, 0);
      continue;
    }
    // The one break must stand between a colon and the path that ends the text. The colon may be
    // the plain one or the full-width one used in East Asian texts.
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(own.text.ends_with(":\n{path}") || own.text.ends_with("\uff1a\n{path}"));
  }
}

TEST(Catalogue, EveryWindowTitleEndsInTheVersion) {
  for (const Language& language : LANGUAGES) {
    auto title = own_text("app_title", language.code);
    // Stops before the title is read through the optional, which would be undefined if it were
    // empty.
    ASSERT_TRUE(title.has_value()) << language.code;
    EXPECT_TRUE(title->ends_with(" v1.1")) << language.code << ": " << *title;
  }
}

// Technical names are never translated: whatever the English text names, each own
// text names too.
TEST(Catalogue, TechnicalNamesStayAsTheyAre) {
  // The names are searched as plain parts of a text, with exact case. The dots and dashes count as
  // well: a translation that writes the single ellipsis character for "..." fails.
  const std::vector<std::string> names = {"COBOL",      "Java",      "BigDecimal",         "Javadoc",
                                          "toString()", "EXEC SQL",  "EXEC CICS",          "EXEC DLI",
                                          "(IMS)",      "CLASS-ID",  "SCREEN SECTION",     "CBL_*",
                                          "GnuCOBOL",   "XML/JSON",  "NetCOBOL",           "PRIMERGY/PRIMEQUEST",
                                          "VOS3",       "COBOL2002", "COBOL-85/2002/2014", "88",
                                          "---",        "..."};
  for (const OwnText& own : all_own_texts()) {
    for (const auto& name : names) {
      // Only names present in the English text are required. A translation may mention others
      // without failing.
      if (own.english.find(name) == std::string::npos) continue;
      EXPECT_NE(own.text.find(name), std::string::npos) << own.lang << " " << own.key << " lacks " << name;
    }
  }
}

TEST(Catalogue, EnglishAndJapaneseSamplesAreExact) {
  // Whole texts are compared, so details the rule tests leave open are fixed here, such as the two
  // blanks inside "Input:  {path}" that line it up with the output line.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"en", "app_title", "COBOL to Java Migration Tool v1.1"},
      {"en", "log_input", "Input:  {path}"},
      {"en", "log_errors", "  Errors:  {count} file(s)"},
      {"en", "log_fields", "    Fields: {count}"},
      {"en", "folders_frame", " Folders "},
      {"en", "error_no_input_dir", "Input folder does not exist:\n{path}"},
      {"en", "vendor_ibm", "IBM Enterprise COBOL (z/OS, AS/400)"},
      {"ja", "app_title", "COBOL\u2192Java マイグレーションツール v1.1"},
      {"ja", "log_output", "出力:  {path}"},
      {"ja", "log_no_files", "COBOLファイルが見つかりません (拡張子: {ext})"},
      {"ja", "error_no_input_dir", "入力フォルダが存在しません:\n{path}"},
      {"ja", "vendor_hitachi", "日立 VOS3 COBOL / COBOL2002"},
  };
  // An absent text compares as unequal to any string, so a missing entry fails here without being
  // read.
  for (const auto& [lang, key, text] : cases) EXPECT_EQ(own_text(key, lang), text) << lang << " " << key;
}

TEST(Catalogue, LanguagesAreInTheirOrderWithUniqueCodes) {
  // A few fixed places hold the order: the first two, the fifteenth and the last. The order
  // matters because the window's language box is addressed by row.
  EXPECT_EQ(LANGUAGES.front().code, "en");
  EXPECT_EQ(LANGUAGES.front().native_name, "English");
  EXPECT_EQ(LANGUAGES[1].native_name, "日本語");
  EXPECT_EQ(LANGUAGES[14].code, "id");
  EXPECT_EQ(LANGUAGES.back().code, "gl");
  EXPECT_EQ(LANGUAGES.back().native_name, "Galego");
  std::set<std::string_view> codes;
  for (const Language& language : LANGUAGES) EXPECT_TRUE(codes.insert(language.code).second) << language.code;
}

}  // namespace
}  // namespace cobridge
