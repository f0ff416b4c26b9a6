/*
 * Ties each language code to its display name and to the function that supplies its rows, in one
 * table from which the public LANGUAGES array is derived at compile time. Codes are turned into
 * positions by a search of that array, and the same position then selects the entry in the table.
 */
#include <algorithm>

#include "catalogue.hpp"
#include "i18n/i18n.hpp"

namespace cobridge {
namespace {

// Each language next to its rows, so that the two can never fall out of step.
struct LanguageEntry {
  Language language;
  // A pointer rather than the rows themselves, so a catalogue is only asked for when
  // catalogue_rows calls it.
  CatalogueRows (*rows)();
};

// The order decides each language's index: "en" must stay first because I18n falls back to index
// 0, and "hi" is at 11. Codes must be unique, since a search stops at the first match.
constexpr LanguageEntry LANGUAGE_ENTRIES[] = {
    {{"en", "English"}, rows_en},       {{"ja", "日本語"}, rows_ja},     {{"zh", "中文"}, rows_zh},
    {{"ko", "한국어"}, rows_ko},        {{"es", "Español"}, rows_es},    {{"pt", "Português"}, rows_pt},
    {{"fr", "Français"}, rows_fr},      {{"de", "Deutsch"}, rows_de},    {{"it", "Italiano"}, rows_it},
    {{"ru", "Русский"}, rows_ru},       {{"ar", "العربية"}, rows_ar},    {{"hi", "हिन्दी"}, rows_hi},
    {{"th", "ไทย"}, rows_th},           {{"vi", "Tiếng Việt"}, rows_vi}, {{"id", "Bahasa Indonesia"}, rows_id},
    {{"ms", "Bahasa Melayu"}, rows_ms}, {{"tr", "Türkçe"}, rows_tr},     {{"pl", "Polski"}, rows_pl},
    {{"nl", "Nederlands"}, rows_nl},    {{"sv", "Svenska"}, rows_sv},    {{"da", "Dansk"}, rows_da},
    {{"fi", "Suomi"}, rows_fi},         {{"no", "Norsk"}, rows_no},      {{"cs", "Čeština"}, rows_cs},
    {{"hu", "Magyar"}, rows_hu},        {{"ro", "Română"}, rows_ro},     {{"el", "Ελληνικά"}, rows_el},
    {{"he", "עברית"}, rows_he},         {{"uk", "Українська"}, rows_uk}, {{"bn", "বাংলা"}, rows_bn},
    {{"tl", "Filipino"}, rows_tl},      {{"sw", "Kiswahili"}, rows_sw},  {{"bg", "Български"}, rows_bg},
    {{"hr", "Hrvatski"}, rows_hr},      {{"sk", "Slovenčina"}, rows_sk}, {{"sl", "Slovenščina"}, rows_sl},
    {{"sr", "Srpski"}, rows_sr},        {{"lt", "Lietuvių"}, rows_lt},   {{"lv", "Latviešu"}, rows_lv},
    {{"et", "Eesti"}, rows_et},         {{"fa", "فارسی"}, rows_fa},      {{"ur", "اردو"}, rows_ur},
    {{"ta", "தமிழ்"}, rows_ta},          {{"te", "తెలుగు"}, rows_te},      {{"mr", "मराठी"}, rows_mr},
    {{"gu", "ગુજરાતી"}, rows_gu},        {{"kn", "ಕನ್ನಡ"}, rows_kn},       {{"ml", "മലയാളം"}, rows_ml},
    {{"ne", "नेपाली"}, rows_ne},         {{"si", "සිංහල"}, rows_si},       {{"my", "မြန်မာ"}, rows_my},
    {{"km", "ខ្មែរ"}, rows_km},          {{"lo", "ລາວ"}, rows_lo},        {{"ka", "ქართული"}, rows_ka},
    {{"am", "አማርኛ"}, rows_am},          {{"af", "Afrikaans"}, rows_af},  {{"ca", "Català"}, rows_ca},
    {{"eu", "Euskara"}, rows_eu},       {{"gl", "Galego"}, rows_gl},
};

constexpr std::array<Language, 59> languages_of_entries() {
  // Adding a language means raising 59 here, in the array types of this file and in the header's
  // declaration. Without this check, surplus entries would be dropped silently.
  static_assert(std::size(LANGUAGE_ENTRIES) == 59);
  std::array<Language, 59> languages{};
  for (std::size_t i = 0; i < languages.size(); ++i) languages[i] = LANGUAGE_ENTRIES[i].language;
  return languages;
}

}  // namespace

// The extern declaration in i18n.hpp gives this constant external linkage; without that include it
// would be private to this file.
constexpr std::array<Language, 59> LANGUAGES = languages_of_entries();

std::optional<std::size_t> language_index(std::string_view code) {
  // The match is exact, so "EN" or "en-US" is not found.
  auto it = std::find_if(LANGUAGES.begin(), LANGUAGES.end(),
                         [code](const Language& language) { return language.code == code; });
  if (it == LANGUAGES.end()) return std::nullopt;
  return static_cast<std::size_t>(it - LANGUAGES.begin());
}

CatalogueRows catalogue_rows(std::string_view lang) {
  auto index = language_index(lang);
  // An index into LANGUAGES also fits the table because the copy keeps its order. An unknown code
  // gives empty rows.
  return index ? LANGUAGE_ENTRIES[*index].rows() : CatalogueRows{};
}

}  // namespace cobridge
