// The window's texts in Polish; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

// Has a row for vendor_label, which not every catalogue has. The version number is part of the
// app_title text, so a new version means editing this row as well as those of the other languages.
CatalogueRows rows_pl() {
  // Static storage keeps the rows in place after the return, which matters if the result only
  // points at them.
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Narzędzie do migracji z COBOL do Java v1.1"},
      {"app_heading", "Narzędzie do migracji z COBOL do Java"},
      {"language_label", "Język:"},
      {"folders_frame", " Foldery "},
      {"input_folder_label", "Folder wejściowy COBOL:"},
      {"output_folder_label", "Folder wyjściowy Java:"},
      {"browse_button", "Przeglądaj..."},
      {"options_frame", " Opcje "},
      {"package_name_label", "Nazwa pakietu:"},
      {"convert_button", "Konwertuj"},
      {"cancel_button", "Anuluj"},
      {"clear_log_button", "Wyczyść dziennik"},
      {"status_ready", "Gotowe"},
      {"status_complete", "Zakończono"},
      {"warn_title", "Ostrzeżenie"},
      {"error_title", "Błąd"},
      {"vendor_frame", " Dialekt dostawcy "},
      {"vendor_label", "Dialekt COBOL:"},
      {"vendor_auto", "Wykryj automatycznie"},
  };
  return ROWS;
}

}  // namespace cobridge
