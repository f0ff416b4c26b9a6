// The message catalogue as data: each language's rows of (key, text), one file
// per language (catalogue_<code>.cpp; the languages that carry only a few texts
// share catalogue_basic.cpp), and the index that t() looks texts up in.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace cobridge {

struct CatalogueRow {
  std::string_view key;
  std::string_view text;
};
using CatalogueRows = std::span<const CatalogueRow>;

// A language's own rows, in any order; a key missing here falls back to English.
CatalogueRows rows_en();
CatalogueRows rows_ja();
CatalogueRows rows_zh();
CatalogueRows rows_ko();
CatalogueRows rows_es();
CatalogueRows rows_pt();
CatalogueRows rows_fr();
CatalogueRows rows_de();
CatalogueRows rows_it();
CatalogueRows rows_ru();
CatalogueRows rows_ar();
CatalogueRows rows_hi();
CatalogueRows rows_th();
CatalogueRows rows_vi();
CatalogueRows rows_id();
CatalogueRows rows_ms();
CatalogueRows rows_tr();
CatalogueRows rows_pl();
CatalogueRows rows_nl();
CatalogueRows rows_sv();
CatalogueRows rows_da();
CatalogueRows rows_fi();
CatalogueRows rows_no();
CatalogueRows rows_cs();
CatalogueRows rows_hu();
CatalogueRows rows_ro();
CatalogueRows rows_el();
CatalogueRows rows_he();
CatalogueRows rows_uk();
CatalogueRows rows_bn();
CatalogueRows rows_tl();
CatalogueRows rows_sw();
CatalogueRows rows_bg();
CatalogueRows rows_hr();
CatalogueRows rows_sk();
CatalogueRows rows_sl();
CatalogueRows rows_sr();
CatalogueRows rows_lt();
CatalogueRows rows_lv();
CatalogueRows rows_et();
CatalogueRows rows_fa();
CatalogueRows rows_ur();
CatalogueRows rows_ta();
CatalogueRows rows_te();
CatalogueRows rows_mr();
CatalogueRows rows_gu();
CatalogueRows rows_kn();
CatalogueRows rows_ml();
CatalogueRows rows_ne();
CatalogueRows rows_si();
CatalogueRows rows_my();
CatalogueRows rows_km();
CatalogueRows rows_lo();
CatalogueRows rows_ka();
CatalogueRows rows_am();
CatalogueRows rows_af();
CatalogueRows rows_ca();
CatalogueRows rows_eu();
CatalogueRows rows_gl();

// The rows of a language code of LANGUAGES; empty for any other code.
CatalogueRows catalogue_rows(std::string_view lang);

// Position of the key in catalogue order.
std::optional<std::size_t> key_index(std::string_view key);
// The language's own text for the key at key_index; empty when it has none.
std::string_view catalogue_text(std::size_t key_index, std::size_t lang_index);

}  // namespace cobridge
