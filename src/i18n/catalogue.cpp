/*
 * Gives every message key a fixed position and serves texts by key position and language position.
 * The keys are sorted at compile time for key_index, while the table of texts is filled from the
 * per-language rows on the first lookup and then only read. own_text joins the two lookups and
 * reports an unknown key, an unknown language and an empty text alike as no value.
 */
#include "catalogue.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "i18n/i18n.hpp"

namespace cobridge {
namespace {

// A key's place here is its index in the text table and the order translation_keys hands out. The
// count is part of the type: raise it when adding a key, or the list does not compile, and lower
// it when removing one, or an empty key is left at the end.
constexpr std::array<std::string_view, 83> TRANSLATION_KEYS = {
    "app_title",
    "app_heading",
    "language_label",
    "folders_frame",
    "input_folder_label",
    "output_folder_label",
    "browse_button",
    "browse_input_title",
    "browse_output_title",
    "options_frame",
    "package_name_label",
    "encoding_label",
    "extensions_label",
    "opt_getters_setters",
    "opt_big_decimal",
    "opt_javadoc",
    "opt_extract_classes",
    "opt_extract_enums",
    "opt_extract_services",
    "opt_toString",
    "opt_file_handlers",
    "convert_button",
    "cancel_button",
    "clear_log_button",
    "status_ready",
    "status_complete",
    "status_processing",
    "log_frame",
    "log_starting",
    "log_input",
    "log_output",
    "log_found_files",
    "log_no_files",
    "log_processing",
    "log_parsing",
    "log_transforming",
    "log_generating",
    "log_generated",
    "log_migration_complete",
    "log_success",
    "log_errors",
    "log_cancelled",
    "log_cancel_request",
    "log_program_id",
    "log_ws_items",
    "log_paragraphs",
    "log_sections",
    "log_files",
    "log_main_class",
    "log_fields",
    "log_methods",
    "log_data_classes",
    "log_enum_classes",
    "log_service_classes",
    "log_file_handlers",
    "warn_title",
    "error_title",
    "warn_no_input",
    "warn_no_output",
    "error_no_input_dir",
    "vendor_frame",
    "vendor_label",
    "vendor_auto",
    "vendor_standard",
    "vendor_ibm",
    "vendor_fujitsu",
    "vendor_nec",
    "vendor_hitachi",
    "vendor_microfocus",
    "vendor_unisys",
    "vendor_bull",
    "vendor_hp",
    "vendor_gnucobol",
    "log_vendor_detected",
    "log_vendor_set",
    "log_exec_sql",
    "log_exec_cics",
    "log_screen_section",
    "log_gnucobol_cbl",
    "log_exec_dli",
    "log_xml_json",
    "log_oo_cobol",
    "log_vendor_extensions",
};

// Carries the catalogue position along, since sorting by name would otherwise lose it.
struct KeyPosition {
  std::string_view key;
  std::size_t index;
};

// The keys sorted by name, computed while compiling, for a binary search per lookup.
constexpr std::array<KeyPosition, TRANSLATION_KEYS.size()> sorted_keys() {
  std::array<KeyPosition, TRANSLATION_KEYS.size()> sorted{};
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = {TRANSLATION_KEYS[i], i};
  std::sort(sorted.begin(), sorted.end(), [](const KeyPosition& a, const KeyPosition& b) { return a.key < b.key; });
  return sorted;
}

// In name order "app_heading" comes first, with index 1, because "app_title" precedes it in the
// catalogue.
constexpr auto KEYS_BY_NAME = sorted_keys();

// Sorting puts equal keys side by side, so comparing neighbours finds any duplicate. With one, a
// lookup could reach only one of the two positions.
static_assert(std::adjacent_find(KEYS_BY_NAME.begin(), KEYS_BY_NAME.end(),
                                 [](const KeyPosition& a, const KeyPosition& b) { return a.key == b.key; }) ==
                  KEYS_BY_NAME.end(),
              "catalogue keys must be unique");

// Every language's text per key, gathered once from the per-language rows.
using TextTable = std::array<std::array<std::string_view, LANGUAGES.size()>, TRANSLATION_KEYS.size()>;

// The static is initialised once, on the first call, even when several threads arrive together.
// The table stores views, not copies, so the rows' texts must live as long as the program does.
const TextTable& text_table() {
  static const std::unique_ptr<const TextTable> table = [] {
    auto built = std::make_unique<TextTable>();
    for (std::size_t lang = 0; lang < LANGUAGES.size(); ++lang) {
      for (const CatalogueRow& row : catalogue_rows(LANGUAGES[lang].code)) {
        // A row whose key is not in the catalogue is skipped silently. A key without a row keeps
        // the empty view it was created with, and of two rows for one key the later wins.
        if (auto key = key_index(row.key)) (*built)[*key][lang] = row.text;
      }
    }
    return std::unique_ptr<const TextTable>(std::move(built));
  }();
  return *table;
}

}  // namespace

std::optional<std::size_t> key_index(std::string_view key) {
  auto it = std::lower_bound(KEYS_BY_NAME.begin(), KEYS_BY_NAME.end(), key,
                             [](const KeyPosition& entry, std::string_view k) { return entry.key < k; });
  // lower_bound stops at the first entry not below the key, which for an unknown key is simply the
  // next one: "app_titles" lands on "browse_button". Hence the comparison.
  if (it == KEYS_BY_NAME.end() || it->key != key) return std::nullopt;
  return it->index;
}

std::string_view catalogue_text(std::size_t key_index, std::size_t lang_index) {
  // Neither index is checked, so both must come from a successful lookup, as in own_text.
  return text_table()[key_index][lang_index];
}

std::span<const std::string_view> translation_keys() { return TRANSLATION_KEYS; }

std::optional<std::string_view> own_text(std::string_view key, std::string_view lang) {
  auto key_at = key_index(key);
  auto lang_at = language_index(lang);
  if (!key_at || !lang_at) return std::nullopt;
  std::string_view text = catalogue_text(*key_at, *lang_at);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace cobridge
