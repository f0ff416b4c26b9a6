// The window's texts in Turkish; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

// Each row is tied to its text by the key alone, so a mistyped key would leave that text in
// English. Only the second string may be translated.
CatalogueRows rows_tr() {
  // Built at compile time and kept for the whole run, so repeated calls hand out the same rows
  // instead of building them again.
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL'dan Java'ya Geçiş Aracı v1.1"},
      {"app_heading", "COBOL'dan Java'ya Geçiş Aracı"},
      {"language_label", "Dil:"},
      {"folders_frame", " Klasörler "},
      {"input_folder_label", "COBOL Giriş Klasörü:"},
      {"output_folder_label", "Java Çıkış Klasörü:"},
      {"browse_button", "Gözat..."},
      {"options_frame", " Seçenekler "},
      {"package_name_label", "Paket Adı:"},
      {"convert_button", "Dönüştür"},
      {"cancel_button", "İptal"},
      {"clear_log_button", "Günlüğü Temizle"},
      {"status_ready", "Hazır"},
      {"status_complete", "Tamamlandı"},
      {"warn_title", "Uyarı"},
      {"error_title", "Hata"},
      {"vendor_frame", " Üretici Lehçesi "},
      {"vendor_label", "COBOL Lehçesi:"},
      {"vendor_auto", "Otomatik Algıla"},
  };
  return ROWS;
}

}  // namespace cobridge
