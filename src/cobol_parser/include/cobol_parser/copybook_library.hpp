// Where COPY members come from: the folder of the source that holds the COPY
// statement, for copybook files (COPYBOOK_SUFFIXES_BESIDE), then a list of
// folders, searched in order with the suffixes of COPYBOOK_SUFFIXES in order.
// Each folder is searched for the member's name as written, then, since COBOL
// names ignore letter case and file systems do not, for a file whose name is the
// same but for letter case. A
// member is read with the program's encoding and normalised like a program. One
// library serves one program's expansion; it remembers what it found and read.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

inline constexpr std::array<std::string_view, 5> COPYBOOK_SUFFIXES = {".cpy", ".CPY", ".cbl", ".cob", ""};
// Beside the source, where programs live too, only copybook files are members.
inline constexpr std::array<std::string_view, 2> COPYBOOK_SUFFIXES_BESIDE = {".cpy", ".CPY"};

// Turns a source file's raw lines into logical lines (the parser's normalisation).
using NormaliseLines = std::function<std::vector<std::string>(const std::vector<std::string>&)>;

using MemberLines = std::shared_ptr<const std::vector<std::string>>;

class CopybookLibrary {
 public:
  CopybookLibrary(std::vector<std::filesystem::path> folders, std::string encoding, NormaliseLines normalise);

  // The member's file, made canonical so that one file reached by two names is
  // one member. A name that could leave the folders (a path separator, "." or
  // "..") or that names no regular file is not found. `including_file` is the
  // source whose COPY statement names the member (empty: none).
  std::optional<std::filesystem::path> find(std::string_view name, const std::filesystem::path& including_file = {});
  // The member's logical lines. `max_bytes` refuses a file larger than that
  // before reading it (std::runtime_error); reading can fail like a program's.
  MemberLines load(const std::filesystem::path& file, std::size_t max_bytes);

 private:
  std::vector<std::filesystem::path> folders_;
  std::string encoding_;
  NormaliseLines normalise_;
  std::optional<std::filesystem::path> find_in(const std::filesystem::path& folder, std::string_view name,
                                               std::span<const std::string_view> suffixes);
  // The regular files of a folder by case-folded name (the first name in byte
  // order where several fold alike), listed once.
  const std::map<std::string, std::string>& folded_names(const std::filesystem::path& folder);

  std::map<std::pair<std::filesystem::path, std::string>, std::optional<std::filesystem::path>> found_;
  std::map<std::filesystem::path, MemberLines> loaded_;
  std::map<std::filesystem::path, std::map<std::string, std::string>> listings_;
};

// The total size in bytes of the lines.
std::size_t text_bytes(const std::vector<std::string>& lines);

}  // namespace cobridge
