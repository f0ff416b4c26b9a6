/*
 * Checks how a text is chosen, filled and kept whole between threads. I18n looks a key up in its
 * current language, then in English, and returns an unknown key in brackets; the named arguments
 * then fill the placeholders, all of them or none. The filling rules and the conversion of
 * argument values are also tested on their own, without a translator. The last test switches the
 * language in one thread while another translates.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <thread>

#include "i18n/i18n.hpp"
#include "placeholders.hpp"

namespace cobridge {
namespace {

TEST(Translator, LooksUpTheCurrentLanguageWithEnglishAsFallback) {
  I18n i18n;
  EXPECT_EQ(i18n.lang(), "en");
  EXPECT_EQ(i18n.t("convert_button"), "Convert");

  i18n.set_lang("ms");
  // Malay has a title of its own and nothing else, so it shows both paths: its own text here and
  // the English fallback for the button.
  EXPECT_EQ(i18n.t("app_title"), *own_text("app_title", "ms"));
  // The line before would also hold if the catalogue had the English title under "ms"; this one
  // rules that out.
  EXPECT_NE(i18n.t("app_title"), "COBOL to Java Migration Tool v1.1");
  EXPECT_EQ(i18n.t("convert_button"), "Convert");

  i18n.set_lang("ja");
  EXPECT_EQ(i18n.t("convert_button"), "変換実行");
  EXPECT_EQ(i18n.t("warn_no_input"), "COBOL入力フォルダを選択してください。");
}

TEST(Translator, ProductNamesAreEnglishInEveryLanguage) {
  I18n i18n;
  for (const Language& language : LANGUAGES) {
    i18n.set_lang(language.code);
    // The name has a text in English only, so each other language gets here by the fallback.
    EXPECT_EQ(i18n.t("vendor_ibm"), "IBM Enterprise COBOL (z/OS, AS/400)") << language.code;
  }
}

TEST(Translator, UnknownKeyComesBackInBrackets) {
  I18n i18n("de");
  EXPECT_EQ(i18n.t("no_such_key"), "[no_such_key]");
  EXPECT_EQ(i18n.t("no_such_key", {{"count", 1}}), "[no_such_key]");
  EXPECT_EQ(i18n.t(""), "[]");
  // Keys are matched with their case, so the upper-case form is unknown.
  EXPECT_EQ(i18n.t("APP_TITLE"), "[APP_TITLE]");
}

TEST(Translator, UnknownLanguageCodesChangeNothing) {
  // A new translator with an unknown code starts in English, while set_lang below keeps the
  // language it had.
  EXPECT_EQ(I18n("xx").lang(), "en");
  EXPECT_EQ(I18n("").lang(), "en");
  EXPECT_EQ(I18n("EN").lang(), "en");
  EXPECT_EQ(I18n("fr").lang(), "fr");

  // Starting from Korean makes a wrong reset to English visible. The codes include another case, a
  // region suffix and the single letter "j", so neither case folding nor matching by prefix is
  // allowed.
  I18n i18n("ko");
  for (const char* code : {"xx", "", "KO", "en-US", "j"}) {
    i18n.set_lang(code);
    EXPECT_EQ(i18n.lang(), "ko") << code;
  }
  i18n.set_lang("gl");
  EXPECT_EQ(i18n.lang(), "gl");
}

TEST(Translator, FillsAllPlaceholdersOrNone) {
  I18n i18n;
  EXPECT_EQ(i18n.t("log_found_files", {{"count", 3}}), "Found 3 COBOL file(s)");
  EXPECT_EQ(i18n.t("log_found_files"), "Found {count} COBOL file(s)");
  // An argument with the wrong name fills nothing, and the placeholder stays visible.
  EXPECT_EQ(i18n.t("log_found_files", {{"file", "x.cbl"}}), "Found {count} COBOL file(s)");
  EXPECT_EQ(i18n.t("convert_button", {{"count", 1}}), "Convert");
  EXPECT_EQ(i18n.t("error_no_input_dir", {{"path", "/no/such dir"}}), "Input folder does not exist:\n/no/such dir");

  i18n.set_lang("ja");
  EXPECT_EQ(i18n.t("log_generated", {{"count", 12}, {"name", "unused"}}), "  12 個のJavaクラスを生成");
  i18n.set_lang("it");  // falls back to English, and fills the English text
  EXPECT_EQ(i18n.t("log_main_class", {{"name", "Payroll"}}), "  Main class: Payroll");
}

TEST(Placeholders, FillingRules) {
  struct Case {
    const char* text;
    NamedArgs args;
    const char* expected;
  };
  // In "a { b {n}" the nearest opening brace counts: the first is left as text, and {n} still
  // becomes 1. A text without any placeholder comes back unchanged, and an empty value is a value,
  // not a missing one.
  const std::vector<Case> cases = {
      {"{a} and {b}", {{"a", 1}, {"b", "two"}}, "1 and two"},
      {"{n}-{n}", {{"n", 7}}, "7-7"},
      {"{a} {b}", {{"a", 1}}, "{a} {b}"},              // one missing: nothing filled
      {"{a} {}", {{"a", 1}}, "{a} {}"},                // positional
      {"{a} {0}", {{"a", 1}, {"0", 5}}, "{a} {0}"},    // numbered counts as positional
      {"{a}{b}", {{"a", "{b}"}, {"b", "x"}}, "{b}x"},  // values are not filled again
      {"{a}", {{"a", 1}, {"a", 2}}, "2"},              // the last of a repeated name
      {"a { b {n}", {{"n", 1}}, "a { b 1"},            // an unclosed brace is text
      {"x } {n} {", {{"n", 1}}, "x } 1 {"},
      {"{n", {{"n", 1}}, "{n"},
      {"処理中: {file} ✓", {{"file", "ü.cbl"}}, "処理中: ü.cbl ✓"},
      {"plain", {{"n", 1}}, "plain"},
      {"{a}", {{"a", ""}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fill_placeholders(c.text, c.args), c.expected) << c.text;
}

TEST(Placeholders, WholeNumbersInPlainDecimal) {
  EXPECT_EQ(TextArg(0).text(), "0");
  EXPECT_EQ(TextArg(-42).text(), "-42");
  EXPECT_EQ(TextArg(std::size_t{1234567}).text(), "1234567");
  // The smallest 64-bit number has no positive counterpart in its type, so it cannot be written by
  // negating it first.
  EXPECT_EQ(TextArg(INT64_MIN).text(), "-9223372036854775808");
  // Passing through a signed type would turn this into -1.
  EXPECT_EQ(TextArg(UINT64_MAX).text(), "18446744073709551615");
  // A small integer type is written as a number, not as the character with that code.
  EXPECT_EQ(TextArg(static_cast<unsigned char>(200)).text(), "200");
  EXPECT_EQ(TextArg(std::string("12")).text(), "12");
  EXPECT_EQ(TextArg(static_cast<const char*>(nullptr)).text(), "");
  // A bool would otherwise convert silently to 1 or 0, so it is refused when compiling.
  static_assert(!std::is_constructible_v<TextArg, bool>);
}

TEST(Translator, AvailableLanguagesIsACopy) {
  auto languages = I18n::available_languages();
  ASSERT_EQ(languages.size(), 59u);
  EXPECT_EQ(languages.front().code, "en");
  EXPECT_EQ(languages.back().code, "gl");
  // Changing and shortening the returned list must reach neither LANGUAGES nor a list fetched
  // later.
  languages[0] = {"xx", "Changed"};
  languages.pop_back();
  EXPECT_EQ(LANGUAGES[0].code, "en");
  EXPECT_EQ(I18n::available_languages().size(), 59u);
  EXPECT_EQ(I18n::available_languages()[0].native_name, "English");
}

// The UI thread switches the language while the worker translates: each text must be
// wholly one language's, never a mix or a torn read.
TEST(Translator, LanguageSwitchesDuringTranslationGiveWholeTexts) {
  I18n i18n;
  // Holds each text a reader may see. Languages without their own text give the English one, so
  // the set has at most ten entries.
  std::set<std::string> whole;
  for (const Language& language : LANGUAGES) {
    I18n single(language.code);
    whole.insert(single.t("log_found_files", {{"count", 3}}));
  }
  std::atomic<bool> done = false;
  std::thread switcher([&] {
    for (int round = 0; round < 200; ++round)
      for (const Language& language : LANGUAGES) i18n.set_lang(language.code);
    done = true;
  });
  int checked = 0;
  // Runs until the switcher has finished, but for at least 1000 texts, so a fast switcher does not
  // leave the test with hardly any checks.
  while (!done || checked < 1000) {
    std::string text = i18n.t("log_found_files", {{"count", 3}});
    ASSERT_TRUE(whole.count(text)) << text;
    ASSERT_TRUE(whole.count(i18n.t("log_found_files", {{"count", 3}})));
    ++checked;
  }
  switcher.join();
  // Read after the join, when the last switch is certain to be done; "gl" is the last code in the
  // list.
  EXPECT_EQ(i18n.lang(), "gl");
}

}  // namespace
}  // namespace cobridge
