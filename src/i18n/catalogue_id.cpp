// The window's texts in Indonesian; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

CatalogueRows rows_id() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Alat Migrasi COBOL ke Java v1.1"},
      {"app_heading", "Alat Migrasi COBOL ke Java"},
      {"language_label", "Bahasa:"},
      {"folders_frame", " Folder "},
      {"input_folder_label", "Folder Masukan COBOL:"},
      {"output_folder_label", "Folder Keluaran Java:"},
      {"browse_button", "Telusuri..."},
      {"options_frame", " Opsi "},
      {"convert_button", "Konversi"},
      {"cancel_button", "Batal"},
      {"status_ready", "Siap"},
      {"status_complete", "Selesai"},
      {"warn_title", "Peringatan"},
      {"error_title", "Kesalahan"},
  };
  return ROWS;
}

}  // namespace cobridge
