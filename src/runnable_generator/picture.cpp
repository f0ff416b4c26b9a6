/*
 * Reads a PICTURE string in two steps: repeat counts are written out, then one pass over the
 * symbols counts digits and character positions and notes which kinds of symbol occur. Scale and
 * category are worked out after the pass, because they depend on the whole string.
 */
#include "picture.hpp"

#include <cctype>

namespace cobridge::runnable {
namespace {

std::string expand(std::string_view picture) {
  std::string out;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(picture[i])));
    if (c == '(') {
      const std::size_t close = picture.find(')', i);
      // A parenthesis that is never closed or has no symbol before it ends the expansion, and what
      // was gathered so far is kept.
      if (close == std::string_view::npos || out.empty()) break;
      long count = 0;
      for (std::size_t j = i + 1; j < close; ++j) {
        if (std::isdigit(static_cast<unsigned char>(picture[j]))) count = count * 10 + (picture[j] - '0');
        // Stops before a long run of digits can overflow the count.
        if (count > 1000000) break;
      }
      const char repeated = out.back();
      // Starts at 1 because the symbol is already in `out` once: X(3) adds two more.
      for (long n = 1; n < count; ++n) out.push_back(repeated);
      i = close;
      continue;
    }
    out.push_back(c);
  }
  // "CR" and "DB" are two characters of one symbol; they count as two positions.
  return out;
}

}  // namespace

Picture read_picture(std::string_view text) {
  Picture pic;
  pic.expanded = expand(text);
  if (pic.expanded.empty()) return pic;
  bool has_x = false, has_a = false, has_9 = false, has_edit = false, has_alnum_edit = false;
  bool after_point = false;
  int leading_p = 0, trailing_p = 0, after_digits = 0;
  for (std::size_t i = 0; i < pic.expanded.size(); ++i) {
    const char c = pic.expanded[i];
    switch (c) {
      case 'X':
        has_x = true;
        ++pic.size;
        break;
      case 'A':
        has_a = true;
        ++pic.size;
        break;
      case '9':
        has_9 = true;
        ++pic.digits;
        ++pic.size;
        if (after_point) ++after_digits;
        break;
      case 'S': pic.is_signed = true; break;
      case 'V': after_point = true; break;
      case 'P':
        ++pic.digits;
        // P after a 9 scales the number up; P before any digit moves the point to the left.
        if (has_9 || after_point) {
          if (after_point) {
            ++after_digits;
          } else {
            ++trailing_p;
          }
        } else {
          ++leading_p;
        }
        break;
      case 'B':
      case '0':
      case '/':
        has_alnum_edit = true;
        ++pic.size;
        break;
      case '.':
        after_point = true;
        has_edit = true;
        ++pic.size;
        break;
      case 'Z':
      case '*':
      case '+':
      case '-':
      case '$':
      case ',':
      case 'C':
      case 'R':
      case 'D':
      case 'E':
        has_edit = true;
        ++pic.size;
        if (c == 'Z' || c == '*') {
          ++pic.digits;
          if (after_point) ++after_digits;
        }
        break;
      default: ++pic.size; break;
    }
  }
  // S9(5)V99 has scale 2, and 999PP has scale -2 with 5 digits but size 3.
  pic.scale = after_digits + leading_p - trailing_p;
  // With leading P and no point, every digit is a decimal place: PP999 has scale 5.
  if (leading_p > 0 && !after_point) pic.scale = after_digits + leading_p + (pic.digits - leading_p);
  if (has_edit) {
    pic.category = PictureCategory::NUMERIC_EDITED;
  } else if (has_x || (has_a && has_9)) {
    pic.category = has_alnum_edit ? PictureCategory::ALPHANUMERIC_EDITED : PictureCategory::ALPHANUMERIC;
  } else if (has_a) {
    pic.category = has_alnum_edit ? PictureCategory::ALPHANUMERIC_EDITED : PictureCategory::ALPHABETIC;
  } else if (has_9 || pic.digits > 0) {
    // B, 0 and / edit either kind: 99/99 is NUMERIC_EDITED, XX/XX is ALPHANUMERIC_EDITED.
    pic.category = has_alnum_edit ? PictureCategory::NUMERIC_EDITED : PictureCategory::NUMERIC;
  }
  return pic;
}

}  // namespace cobridge::runnable
