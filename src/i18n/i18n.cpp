/*
 * Turns a message key into text by way of its key index and the current language, which is one
 * atomic index shared by all calls, and fills placeholders last.
 */
#include "i18n/i18n.hpp"

#include "catalogue.hpp"
#include "placeholders.hpp"

namespace cobridge {
namespace {

// Must stay the position of "en" in LANGUAGES.
constexpr std::size_t ENGLISH = 0;

}  // namespace

I18n::I18n(std::string_view code) : lang_index_(language_index(code).value_or(ENGLISH)) {}

std::string I18n::lang() const { return std::string(LANGUAGES[lang_index_.load()].code); }

void I18n::set_lang(std::string_view code) {
  if (auto index = language_index(code)) lang_index_.store(*index);
}

std::string I18n::t(std::string_view key, const NamedArgs& args) const {
  // Read once, so that the whole text comes from one language even while
  // another thread switches it.
  const std::size_t lang = lang_index_.load();
  auto key_at = key_index(key);
  std::string_view text;
  if (key_at) {
    text = catalogue_text(*key_at, lang);
    if (text.empty()) text = catalogue_text(*key_at, ENGLISH);
  }
  // Reached when English has no text either, so t("foo") shows "[foo]" if no catalogue knows foo.
  if (text.empty()) return "[" + std::string(key) + "]";
  if (args.empty()) return std::string(text);
  return fill_placeholders(text, args);
}

std::vector<Language> I18n::available_languages() { return {LANGUAGES.begin(), LANGUAGES.end()}; }

}  // namespace cobridge
