/*
 * Escapes text for HTML in alternating steps: append_html copies a run of plain bytes whole, deals
 * with the one character that ended the run, and starts again until the text is used up.
 */
#include "html_text.hpp"

#include "support/unicode_text.hpp"

namespace cobridge {

void append_html(std::string& out, std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Plain runs are copied whole: source lines are mostly such characters.
    std::size_t run = pos;
    while (run < text.size()) {
      // Where char is signed, bytes from 0x80 up would be negative and fail the comparisons below.
      const auto c = static_cast<unsigned char>(text[run]);
      if (c >= 0x80 || c < 0x20 || c == 0x7F || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'') break;
      ++run;
    }
    out.append(text, pos, run - pos);
    pos = run;
    if (pos == text.size()) break;
    const auto c = static_cast<unsigned char>(text[pos]);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\t': out += '\t'; break;
      default:
        if (c < 0x20) {
          // A line feed (0x0A) becomes U+240A, so line breaks in the text do not survive as
          // breaks.
          text::append_code_point(out, U'\u2400' + c);  // SYMBOL FOR NULL and on
        } else if (c == 0x7F) {
          text::append_code_point(out, U'\u2421');  // SYMBOL FOR DELETE
        } else {
          std::size_t next = pos;
          text::append_code_point(out, text::next_code_point(text, next));
          pos = next;
          // next already points behind the whole sequence; the increment below would skip a byte.
          continue;
        }
    }
    ++pos;
  }
}

std::string html_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_html(out, text);
  return out;
}

}  // namespace cobridge
