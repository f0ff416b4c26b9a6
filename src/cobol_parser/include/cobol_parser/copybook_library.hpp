// Where COPY members come from: a list of folders searched in order, each for the
// member's name as written with the suffixes of COPYBOOK_SUFFIXES in order. A
// member is read with the program's encoding and normalised like a program. One
// library serves one program's expansion; it remembers what it found and read.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

inline constexpr std::array<std::string_view, 5> COPYBOOK_SUFFIXES = {".cpy", ".CPY", ".cbl", ".cob", ""};

// Turns a source file's raw lines into logical lines (the parser's normalisation).
using NormaliseLines = std::function<std::vector<std::string>(const std::vector<std::string>&)>;

using MemberLines = std::shared_ptr<const std::vector<std::string>>;

class CopybookLibrary {
 public:
  CopybookLibrary(std::vector<std::filesystem::path> folders, std::string encoding, NormaliseLines normalise);

  // The member's file, made canonical so that one file reached by two names is
  // one member. A name that could leave the folders (a path separator, "." or
  // "..") or that names no regular file is not found.
  std::optional<std::filesystem::path> find(std::string_view name);
  // The member's logical lines. `max_bytes` refuses a file larger than that
  // before reading it (std::runtime_error); reading can fail like a program's.
  MemberLines load(const std::filesystem::path& file, std::size_t max_bytes);

 private:
  std::vector<std::filesystem::path> folders_;
  std::string encoding_;
  NormaliseLines normalise_;
  std::map<std::string, std::optional<std::filesystem::path>, std::less<>> found_;
  std::map<std::filesystem::path, MemberLines> loaded_;
};

// The total size in bytes of the lines.
std::size_t text_bytes(const std::vector<std::string>& lines);

}  // namespace cobridge
