// The window's texts in Arabic; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

// Covers the frames, labels and main buttons, but none of the log_ keys and only two of the
// vendor_ keys. The space at each end of the frame titles belongs to the text, so keep it when
// editing.
CatalogueRows rows_ar() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "أداة ترحيل COBOL إلى Java v1.1"},
      {"app_heading", "أداة ترحيل COBOL إلى Java"},
      {"language_label", "اللغة:"},
      {"folders_frame", " المجلدات "},
      {"input_folder_label", "مجلد إدخال COBOL:"},
      {"output_folder_label", "مجلد إخراج Java:"},
      {"browse_button", "استعراض..."},
      {"options_frame", " الخيارات "},
      {"package_name_label", "اسم الحزمة:"},
      {"convert_button", "تحويل"},
      {"cancel_button", "إلغاء"},
      {"clear_log_button", "مسح السجل"},
      {"status_ready", "جاهز"},
      {"status_complete", "اكتمل"},
      {"warn_title", "تحذير"},
      {"error_title", "خطأ"},
      {"vendor_frame", " لهجة المورّد "},
      {"vendor_auto", "اكتشاف تلقائي"},
  };
  // The array is static, so the returned span stays valid after the call.
  return ROWS;
}

}  // namespace cobridge
