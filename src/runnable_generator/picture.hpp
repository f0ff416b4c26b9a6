// What a PICTURE string says about an item: its category, its digits and scale,
// its sign, and its size in characters when USAGE is DISPLAY.
#pragma once

#include <string>
#include <string_view>

namespace cobridge::runnable {

enum class PictureCategory { NONE, ALPHABETIC, ALPHANUMERIC, NUMERIC, NUMERIC_EDITED, ALPHANUMERIC_EDITED };

struct Picture {
  PictureCategory category = PictureCategory::NONE;
  std::string expanded;    // X(3)9 -> XXX9, upper-cased
  int digits = 0;          // 9 and P positions
  int scale = 0;           // digits after the implied point; negative for trailing P
  bool is_signed = false;  // S
  std::size_t size = 0;    // characters as DISPLAY (S and V and P take none)
};

Picture read_picture(std::string_view picture);

}  // namespace cobridge::runnable
