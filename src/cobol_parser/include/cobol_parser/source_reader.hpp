// Reading and decoding COBOL source files, and splitting text into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// Which characters end a line.
enum class LineBreaks {
  // LF, CR LF and a lone CR: how a source file is read.
  SOURCE_FILE,
  // Every line boundary Unicode text knows: LF, CR, CR LF, VT, FF, the separators
  // U+001C to U+001E, NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR.
  ALL,
};

// Splits at the chosen line breaks. Pieces carry no line end, and a text that ends
// with a line break gives no empty last piece ("a\n" is one line, "" is none).
std::vector<std::string> split_lines(std::string_view text, LineBreaks breaks);

// The pieces split_lines cuts, one at a time and without copies: the pieces are
// views into the text, which must outlive the cursor.
class LineCursor {
 public:
  LineCursor(std::string_view text, LineBreaks breaks);

  // Moves to the next piece; false when there is none. `ended` tells whether a
  // line break followed the piece.
  bool next(std::string_view& line, bool& ended);

 private:
  std::size_t find_file_break();
  std::size_t find_any_break(std::size_t from) const;

  std::string_view text_;
  LineBreaks breaks_;
  std::size_t start_ = 0;
  // The next LF and the next CR at or after start_ (the text's size when none
  // follows), kept between pieces so that each byte is looked at once and a text
  // without CRs costs one search per line.
  std::size_t next_lf_ = 0;
  std::size_t next_cr_ = 0;
};

// Calls on_line(piece, ended) for each piece split_lines cuts, `ended` telling
// whether a line break followed it.
template <typename OnLine>
void for_each_line(std::string_view text, LineBreaks breaks, OnLine&& on_line) {
  LineCursor cursor(text, breaks);
  std::string_view line;
  bool ended = false;
  while (cursor.next(line, ended)) on_line(line, ended);
}

// Decodes bytes with the named encoding (any name ICU knows). Undecodable bytes
// become U+FFFD; a byte-order mark is kept. Throws std::runtime_error naming the
// encoding when it is unknown.
std::string decode_bytes(std::string_view bytes, const std::string& encoding);

// Reads a whole file and decodes it with the named encoding; undecodable bytes
// become U+FFFD and a byte-order mark is kept. Throws std::runtime_error naming
// the path (or the encoding) when the file cannot be read or the encoding is unknown.
std::string read_source_text(const std::string& path, const std::string& encoding);
// Splits at LF, CR LF and lone CR; the pieces carry no line ends.
std::vector<std::string> split_source_lines(std::string_view text);

// The whole content of a regular file. Throws std::runtime_error with the
// system's reason and the path when it cannot be read.
std::string read_file_bytes(const std::string& path);

// The file's lines for dialect detection: decoded like read_source_text and split
// like split_source_lines, each line keeping a line feed as its end (the last one
// only when the file ends with a line break).
std::vector<std::string> read_source_lines_with_ends(const std::string& path, const std::string& encoding);
// The same lines from text already decoded.
std::vector<std::string> split_source_lines_with_ends(std::string_view text);

}  // namespace cobridge
