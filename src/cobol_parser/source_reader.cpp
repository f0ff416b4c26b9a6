#include "cobol_parser/source_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

// ICU's own substitution writes U+001A for a single bad byte in some legacy
// converters; sources must always show U+FFFD instead.
void substitute_replacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                            UConverterCallbackReason reason, UErrorCode* status) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
  *status = U_ZERO_ERROR;
  const UChar replacement = REPLACEMENT_CHARACTER;
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

std::runtime_error unknown_encoding(const std::string& encoding) {
  return std::runtime_error("unknown encoding: '" + encoding + "'");
}

ConverterPtr open_converter(const std::string& encoding) {
  // An empty name would open ICU's default converter, and an embedded NUL would
  // silently shorten the name: neither names an encoding.
  if (encoding.empty() || encoding.find('\0') != std::string::npos) throw unknown_encoding(encoding);
  UErrorCode status = U_ZERO_ERROR;
  ConverterPtr converter(ucnv_open(encoding.c_str(), &status));
  if (U_FAILURE(status) || !converter) throw unknown_encoding(encoding);
  status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), substitute_replacement, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status))
    throw std::runtime_error(std::string("cannot use encoding ") + encoding + ": " + u_errorName(status));
  return converter;
}

// Appends UTF-16 units as UTF-8. A lead surrogate at the end of one chunk waits
// in `pending` for its trail in the next; unpaired surrogates become U+FFFD.
void append_utf16(std::string& out, const UChar* units, std::size_t count, char16_t& pending) {
  for (std::size_t i = 0; i < count; ++i) {
    char16_t unit = units[i];
    if (pending != 0) {
      char16_t lead = pending;
      pending = 0;
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        char32_t cp = 0x10000 + ((static_cast<char32_t>(lead) - 0xD800) << 10) + (unit - 0xDC00);
        text::append_code_point(out, cp);
        continue;
      }
      text::append_code_point(out, REPLACEMENT_CHARACTER);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      pending = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      text::append_code_point(out, REPLACEMENT_CHARACTER);
    } else if (unit < 0x80) {
      out.push_back(static_cast<char>(unit));
    } else {
      text::append_code_point(out, unit);
    }
  }
}

bool is_file_break(unsigned char c) { return c == '\n' || c == '\r'; }

// Length in bytes of the line break that starts at `pos`, or 0 if none does.
std::size_t break_length(std::string_view text, std::size_t pos, LineBreaks breaks) {
  auto c = static_cast<unsigned char>(text[pos]);
  if (c == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
  if (c == '\n') return 1;
  if (breaks == LineBreaks::SOURCE_FILE) return 0;
  if (c == 0x0B || c == 0x0C || (c >= 0x1C && c <= 0x1E)) return 1;
  if (c == 0xC2 && pos + 1 < text.size() && static_cast<unsigned char>(text[pos + 1]) == 0x85) return 2;
  if (c == 0xE2 && pos + 2 < text.size() && static_cast<unsigned char>(text[pos + 1]) == 0x80) {
    auto third = static_cast<unsigned char>(text[pos + 2]);
    if (third == 0xA8 || third == 0xA9) return 3;
  }
  return 0;
}

bool may_start_break(unsigned char c, LineBreaks breaks) {
  if (is_file_break(c)) return true;
  return breaks == LineBreaks::ALL && (c == 0x0B || c == 0x0C || (c >= 0x1C && c <= 0x1E) || c == 0xC2 || c == 0xE2);
}

std::string decode_with(UConverter* converter, std::string_view bytes, const std::string& encoding) {
  std::string out;
  out.reserve(bytes.size());
  std::array<UChar, 16384> buffer{};
  const char* source = bytes.data();
  const char* source_end = source + bytes.size();
  char16_t pending = 0;
  for (;;) {
    UChar* target = buffer.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter, &target, buffer.data() + buffer.size(), &source, source_end, nullptr, true, &status);
    append_utf16(out, buffer.data(), static_cast<std::size_t>(target - buffer.data()), pending);
    if (status == U_BUFFER_OVERFLOW_ERROR) continue;
    if (U_FAILURE(status)) throw std::runtime_error("cannot decode with " + encoding + ": " + u_errorName(status));
    break;
  }
  if (pending != 0) text::append_code_point(out, REPLACEMENT_CHARACTER);
  return out;
}

// Decoding UTF-8 into UTF-8 changes only what is ill-formed, so the well-formed
// prefix is kept as it is and only the rest goes through the converter. ICU's
// converter starts fresh at a code point boundary, so the result is the same as
// converting everything.
std::string decode_owned(UConverter* converter, std::string bytes, const std::string& encoding) {
  if (ucnv_getType(converter) != UCNV_UTF8) return decode_with(converter, bytes, encoding);
  const std::size_t valid = text::valid_utf8_prefix(bytes);
  if (valid == bytes.size()) return bytes;
  std::string rest = decode_with(converter, std::string_view(bytes).substr(valid), encoding);
  bytes.resize(valid);
  bytes += rest;
  return bytes;
}

// Offset of the first `c` in text[from, to); `to` when there is none.
std::size_t find_byte(std::string_view text, char c, std::size_t from, std::size_t to) {
  const void* hit = std::memchr(text.data() + from, c, to - from);
  return hit == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

// Enough room for the lines of a text with LF or CR LF ends.
std::size_t expected_lines(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

LineCursor::LineCursor(std::string_view text, LineBreaks breaks) : text_(text), breaks_(breaks) {
  if (breaks == LineBreaks::SOURCE_FILE) {
    next_lf_ = find_byte(text, '\n', 0, text.size());
    next_cr_ = find_byte(text, '\r', 0, text.size());
  }
}

bool LineCursor::next(std::string_view& line, bool& ended) {
  if (start_ >= text_.size()) return false;
  const std::size_t pos = breaks_ == LineBreaks::SOURCE_FILE ? find_file_break() : find_any_break(start_);
  line = text_.substr(start_, pos - start_);
  ended = pos < text_.size();
  start_ = ended ? pos + break_length(text_, pos, breaks_) : text_.size();
  return true;
}

// Each search starts past the hit of the one before, so no byte is searched twice.
std::size_t LineCursor::find_file_break() {
  if (next_lf_ < start_) next_lf_ = find_byte(text_, '\n', start_, text_.size());
  if (next_cr_ < start_) next_cr_ = find_byte(text_, '\r', start_, text_.size());
  return std::min(next_lf_, next_cr_);
}

std::size_t LineCursor::find_any_break(std::size_t from) const {
  for (std::size_t pos = from; pos < text_.size(); ++pos) {
    if (may_start_break(static_cast<unsigned char>(text_[pos]), breaks_) && break_length(text_, pos, breaks_) > 0) {
      return pos;
    }
  }
  return text_.size();
}

std::vector<std::string> split_lines(std::string_view text, LineBreaks breaks) {
  std::vector<std::string> lines;
  lines.reserve(expected_lines(text));
  for_each_line(text, breaks, [&](std::string_view line, bool) { lines.emplace_back(line); });
  return lines;
}

std::vector<std::string> split_source_lines(std::string_view text) {
  return split_lines(text, LineBreaks::SOURCE_FILE);
}

std::string decode_bytes(std::string_view bytes, const std::string& encoding) {
  return decode_owned(open_converter(encoding).get(), std::string(bytes), encoding);
}

std::string read_file_bytes(const std::string& path) {
  auto failure = [&path](int error) {
    return std::runtime_error(std::generic_category().message(error) + ": '" + path + "'");
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw failure(errno);
  FdCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw failure(errno);
  // A FIFO or device named like a source would block or never end.
  if (S_ISDIR(info.st_mode)) throw failure(EISDIR);
  if (!S_ISREG(info.st_mode)) throw std::runtime_error("Not a regular file: '" + path + "'");
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::array<char, 1 << 16> chunk{};
  for (;;) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throw failure(errno);
    }
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  return bytes;
}

std::string read_source_text(const std::string& path, const std::string& encoding) {
  // The encoding is checked first so that an unknown name fails every file alike.
  ConverterPtr converter = open_converter(encoding);
  return decode_owned(converter.get(), read_file_bytes(path), encoding);
}

std::vector<std::string> read_source_lines_with_ends(const std::string& path, const std::string& encoding) {
  return split_source_lines_with_ends(read_source_text(path, encoding));
}

std::vector<std::string> split_source_lines_with_ends(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(expected_lines(text));
  for_each_line(text, LineBreaks::SOURCE_FILE, [&](std::string_view piece, bool ended) {
    std::string& line = lines.emplace_back();
    line.reserve(piece.size() + 1);
    line.append(piece);
    if (ended) line.push_back('\n');
  });
  return lines;
}

}  // namespace cobridge
