// The window's texts: the supported languages, the message catalogue and the
// translator that looks a key up in the current language (English as fallback)
// and fills its named placeholders.
#pragma once

#include <array>
#include <atomic>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cobridge {

struct Language {
  std::string_view code;
  std::string_view native_name;
};

// In the order the window lists them; "en" first.
extern const std::array<Language, 59> LANGUAGES;

// Argument of I18n::t: whole numbers in plain decimal, texts as they are.
class TextArg {
 public:
  TextArg(std::string_view text) : text_(text) {}
  TextArg(const char* text) : text_(text ? text : "") {}
  TextArg(const std::string& text) : text_(text) {}
  // bool is left out on purpose: it has no decimal form a message could mean.
  template <std::integral T>
  requires(!std::same_as<T, bool>) TextArg(T n) : text_(decimal(n)) {}

  const std::string& text() const { return text_; }

 private:
  template <std::integral T>
  static std::string decimal(T n) {
    // Widened first so that the character types also print as numbers.
    using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<Wide>(n));
    return std::string(buffer, result.ptr);
  }

  std::string text_;
};

using NamedArgs = std::vector<std::pair<std::string, TextArg>>;

class I18n {
 public:
  // A code that is not in LANGUAGES gives "en".
  explicit I18n(std::string_view code = "en");

  std::string lang() const;
  // A code that is not in LANGUAGES changes nothing.
  void set_lang(std::string_view code);

  // The key's text in the current language, or English when the language has
  // none; "[key]" for a key the catalogue does not hold. With arguments, every
  // placeholder is filled, or none is (see fill_placeholders).
  std::string t(std::string_view key, const NamedArgs& args = {}) const;

  static std::vector<Language> available_languages();

 private:
  // The window's worker calls t while the UI thread may switch the language;
  // an index into LANGUAGES is read and replaced in one step.
  std::atomic<std::size_t> lang_index_;
};

// The catalogue's keys in catalogue order.
std::span<const std::string_view> translation_keys();
// The language's own text for the key; empty when it falls back to English
// (or the key or language is unknown).
std::optional<std::string_view> own_text(std::string_view key, std::string_view lang);

// Index of the code in LANGUAGES, if it is there.
std::optional<std::size_t> language_index(std::string_view code);

}  // namespace cobridge
