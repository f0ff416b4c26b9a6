// Reading and decoding COBOL source files, and splitting text into lines.
// (read_source_text and split_source_lines are declared in cobol_parser.hpp.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

// Which characters end a line.
enum class LineBreaks {
  // LF, CR LF and a lone CR: how a source file is read.
  kFile,
  // Every line boundary Unicode text knows: LF, CR, CR LF, VT, FF, the separators
  // U+001C to U+001E, NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR.
  kAll,
};

// Splits at the chosen line breaks. Pieces carry no line end, and a text that ends
// with a line break gives no empty last piece ("a\n" is one line, "" is none).
std::vector<std::string> split_lines(std::string_view text, LineBreaks breaks);

// Decodes bytes with the named encoding (any name ICU knows). Undecodable bytes
// become U+FFFD; a byte-order mark is kept. Throws std::runtime_error naming the
// encoding when it is unknown.
std::string decode_bytes(std::string_view bytes, const std::string& encoding);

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
