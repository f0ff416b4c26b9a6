// The window's texts in Vietnamese; keys without a row fall back to English.
#include "catalogue.hpp"

namespace cobridge {

CatalogueRows rows_vi() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Công cụ chuyển đổi COBOL sang Java v1.1"},
      {"app_heading", "Công cụ chuyển đổi COBOL sang Java"},
      {"language_label", "Ngôn ngữ:"},
      {"folders_frame", " Thư mục "},
      {"input_folder_label", "Thư mục đầu vào COBOL:"},
      {"output_folder_label", "Thư mục đầu ra Java:"},
      {"browse_button", "Duyệt..."},
      {"options_frame", " Tùy chọn "},
      {"convert_button", "Chuyển đổi"},
      {"cancel_button", "Hủy"},
      {"status_ready", "Sẵn sàng"},
      {"status_complete", "Hoàn tất"},
      {"warn_title", "Cảnh báo"},
      {"error_title", "Lỗi"},
  };
  return ROWS;
}

}  // namespace cobridge
