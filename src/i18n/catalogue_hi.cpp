// The window's texts in Hindi; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

// Leaves out vendor_label, so I18n::t looks in the English rows for that text when Hindi is
// current.
CatalogueRows rows_hi() {
  // Static, so the rows outlive the call and a result that refers to them stays valid. The spaces
  // around the frame titles belong to the texts, which are shown as they stand.
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL से Java माइग्रेशन टूल v1.1"},
      {"app_heading", "COBOL से Java माइग्रेशन टूल"},
      {"language_label", "भाषा:"},
      {"folders_frame", " फ़ोल्डर "},
      {"input_folder_label", "COBOL इनपुट फ़ोल्डर:"},
      {"output_folder_label", "Java आउटपुट फ़ोल्डर:"},
      {"browse_button", "ब्राउज़ करें..."},
      {"options_frame", " विकल्प "},
      {"package_name_label", "पैकेज का नाम:"},
      {"convert_button", "कन्वर्ट करें"},
      {"cancel_button", "रद्द करें"},
      {"clear_log_button", "लॉग साफ़ करें"},
      {"status_ready", "तैयार"},
      {"status_complete", "पूर्ण"},
      {"warn_title", "चेतावनी"},
      {"error_title", "त्रुटि"},
      {"vendor_frame", " वेंडर डायलेक्ट "},
      {"vendor_auto", "स्वतः पहचानें"},
  };
  return ROWS;
}

}  // namespace cobridge
