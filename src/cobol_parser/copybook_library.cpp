/*
 * Turns a COPY name into a file path and that path into normalised lines, remembering the result
 * of both steps. Lookups are kept by name and loaded members by path, so different names that lead
 * to one canonical path share a single load.
 */
#include "cobol_parser/copybook_library.hpp"

#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "cobol_parser/source_reader.hpp"

namespace cobridge {
namespace fs = std::filesystem;
namespace {

// The name must be a single path component: A/B is refused here and find() reports it as not
// found.
bool safe_member_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

CopybookLibrary::CopybookLibrary(std::vector<fs::path> folders, std::string encoding, NormaliseLines normalise)
    : folders_(std::move(folders)), encoding_(std::move(encoding)), normalise_(std::move(normalise)) {}

std::optional<fs::path> CopybookLibrary::find(std::string_view name) {
  if (auto known = found_.find(name); known != found_.end()) return known->second;
  std::optional<fs::path> file;
  if (safe_member_name(name)) {
    // Folder order outranks suffix order: a match with the last suffix in the first folder wins
    // over the first suffix in a later one.
    for (const fs::path& folder : folders_) {
      for (std::string_view suffix : COPYBOOK_SUFFIXES) {
        fs::path candidate = folder / (std::string(name) + std::string(suffix));
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        fs::path canonical = fs::weakly_canonical(candidate, error);
        file = error ? candidate : canonical;
        break;
      }
      if (file) break;
    }
  }
  // Misses are remembered too, so a file created after a failed lookup stays unfound.
  found_.emplace(std::string(name), file);
  return file;
}

MemberLines CopybookLibrary::load(const fs::path& file, std::size_t max_bytes) {
  if (auto known = loaded_.find(file); known != loaded_.end()) return known->second;
  std::error_code error;
  // Checked before reading, so a file known to exceed the bound is not brought into memory.
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size > max_bytes) {
    throw std::runtime_error("Copybook too large: " + file.string() + " (" + std::to_string(size) + " bytes)");
  }
  std::vector<std::string> raw = split_source_lines(read_source_text(file.string(), encoding_));
  auto lines = std::make_shared<const std::vector<std::string>>(normalise_(raw));
  // Reached only when reading and normalising succeeded; an exception leaves no entry behind.
  loaded_.emplace(file, lines);
  return lines;
}

// Line ends are not counted, so a member of blank-free empty lines measures zero.
std::size_t text_bytes(const std::vector<std::string>& lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  return bytes;
}

}  // namespace cobridge
