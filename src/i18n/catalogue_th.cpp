// The window's texts in Thai; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

CatalogueRows rows_th() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "เครื่องมือย้ายระบบจาก COBOL เป็น Java v1.1"},
      {"app_heading", "เครื่องมือย้ายระบบจาก COBOL เป็น Java"},
      {"language_label", "ภาษา:"},
      {"folders_frame", " โฟลเดอร์ "},
      {"input_folder_label", "โฟลเดอร์อินพุต COBOL:"},
      {"output_folder_label", "โฟลเดอร์เอาต์พุต Java:"},
      {"browse_button", "เรียกดู..."},
      {"options_frame", " ตัวเลือก "},
      {"convert_button", "แปลง"},
      {"cancel_button", "ยกเลิก"},
      {"status_ready", "พร้อม"},
      {"status_complete", "เสร็จสมบูรณ์"},
      {"warn_title", "คำเตือน"},
      {"error_title", "ข้อผิดพลาด"},
  };
  return ROWS;
}

}  // namespace cobridge
