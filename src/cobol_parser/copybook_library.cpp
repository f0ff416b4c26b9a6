#include "cobol_parser/copybook_library.hpp"

#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "cobol_parser/source_reader.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace fs = std::filesystem;
namespace {

bool safe_member_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

CopybookLibrary::CopybookLibrary(std::vector<fs::path> folders, std::string encoding, NormaliseLines normalise)
    : folders_(std::move(folders)), encoding_(std::move(encoding)), normalise_(std::move(normalise)) {}

std::optional<fs::path> CopybookLibrary::find(std::string_view name, const fs::path& including_file) {
  auto key = std::make_pair(including_file, std::string(name));
  if (auto known = found_.find(key); known != found_.end()) return known->second;
  std::optional<fs::path> file;
  if (safe_member_name(name)) {
    if (!including_file.empty()) {
      file = find_in(including_file.parent_path(), name, COPYBOOK_SUFFIXES_BESIDE);
    }
    for (auto folder = folders_.begin(); !file && folder != folders_.end(); ++folder) {
      file = find_in(*folder, name, COPYBOOK_SUFFIXES);
    }
  }
  found_.emplace(std::move(key), file);
  return file;
}

std::optional<fs::path> CopybookLibrary::find_in(const fs::path& folder, std::string_view name,
                                                 std::span<const std::string_view> suffixes) {
  auto canonical = [](const fs::path& candidate) {
    std::error_code error;
    fs::path real = fs::weakly_canonical(candidate, error);
    return error ? candidate : real;
  };
  for (std::string_view suffix : suffixes) {
    fs::path candidate = folder / (std::string(name) + std::string(suffix));
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return canonical(candidate);
  }
  const std::map<std::string, std::string>& names = folded_names(folder);
  if (names.empty()) return std::nullopt;
  for (std::string_view suffix : suffixes) {
    auto found = names.find(text::fold_case(std::string(name) + std::string(suffix)));
    if (found != names.end()) return canonical(folder / found->second);
  }
  return std::nullopt;
}

const std::map<std::string, std::string>& CopybookLibrary::folded_names(const fs::path& folder) {
  auto [listing, fresh] = listings_.try_emplace(folder);
  if (!fresh) return listing->second;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code type_error;
    if (!it->is_regular_file(type_error)) continue;
    std::string file_name = it->path().filename().string();
    auto [entry, added] = listing->second.try_emplace(text::fold_case(file_name), file_name);
    if (!added && file_name < entry->second) entry->second = std::move(file_name);
  }
  return listing->second;
}

MemberLines CopybookLibrary::load(const fs::path& file, std::size_t max_bytes) {
  if (auto known = loaded_.find(file); known != loaded_.end()) return known->second;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size > max_bytes) {
    throw std::runtime_error("Copybook too large: " + file.string() + " (" + std::to_string(size) + " bytes)");
  }
  std::vector<std::string> raw = split_source_lines(read_source_text(file.string(), encoding_));
  auto lines = std::make_shared<const std::vector<std::string>>(normalise_(raw));
  loaded_.emplace(file, lines);
  return lines;
}

std::size_t text_bytes(const std::vector<std::string>& lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  return bytes;
}

}  // namespace cobridge
