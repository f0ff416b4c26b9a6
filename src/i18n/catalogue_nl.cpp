// The window's texts in Dutch; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

CatalogueRows rows_nl() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Migratietool van COBOL naar Java v1.1"},
      {"app_heading", "Migratietool van COBOL naar Java"},
      {"language_label", "Taal:"},
      {"folders_frame", " Mappen "},
      {"input_folder_label", "COBOL-invoermap:"},
      {"output_folder_label", "Java-uitvoermap:"},
      {"browse_button", "Bladeren..."},
      {"options_frame", " Opties "},
      {"convert_button", "Converteren"},
      {"cancel_button", "Annuleren"},
      {"status_ready", "Gereed"},
      {"status_complete", "Voltooid"},
      {"warn_title", "Waarschuwing"},
      {"error_title", "Fout"},
  };
  return ROWS;
}

}  // namespace cobridge
