/*
 * Turns an extension list into suffixes and collects the files below a folder whose names end with
 * one of them. split_extensions supplies the pieces that has_selected_suffix tests for
 * discover_sources, which records each hit with its folder relative to the root. display_name
 * later builds the shown name from that record without touching the disk.
 */
#include "driver/source_discovery.hpp"

#include <system_error>
#include <utility>

#include "support/unicode_text.hpp"

namespace cobridge {

namespace fs = std::filesystem;

std::vector<std::string> split_extensions(std::string_view value) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = value.find(',', start);
    std::string_view piece =
        value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    pieces.emplace_back(text::trim(piece));
    // The piece is stored before this test, so the result has at least one entry: an empty value
    // gives one empty piece, and ".cbl,,.cob" gives three.
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

std::string format_extension_list(const std::vector<std::string>& extensions) {
  std::string list = "[";
  for (std::size_t i = 0; i < extensions.size(); ++i) {
    if (i > 0) list += ", ";
    list += '\'';
    for (char c : extensions[i]) {
      // Escapes quotes and backslashes so that the closing quote of a piece stays recognisable.
      if (c == '\'' || c == '\\') list += '\\';
      list += c;
    }
    list += '\'';
  }
  return list + "]";
}

bool has_selected_suffix(std::string_view file_name, const std::vector<std::string>& extensions) {
  for (const std::string& piece : extensions) {
    if (file_name.ends_with(piece)) return true;
  }
  // An empty list selects nothing, unlike a list that holds an empty piece.
  return false;
}

std::vector<SourceFile> discover_sources(const fs::path& input_root, const std::vector<std::string>& extensions) {
  struct Folder {
    fs::path path;
    fs::path relative;
  };
  std::vector<SourceFile> files;
  // An explicit stack keeps deep trees off the call stack.
  std::vector<Folder> pending{{input_root, {}}};
  while (!pending.empty()) {
    Folder folder = std::move(pending.back());
    pending.pop_back();
    std::vector<Folder> sub_folders;
    std::error_code ec;
    // The error_code overloads keep the walk from throwing. An error in mid-listing ends this
    // folder only, and the files already found in it stay in the result.
    for (fs::directory_iterator it(folder.path, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::directory_entry& entry = *it;
      std::error_code type_ec;
      if (entry.is_directory(type_ec)) {
        // is_directory follows links, so a link to a folder arrives here too; not entering it
        // keeps a link to a parent from looping forever. The continue covers both cases, so a
        // folder named like a source is never taken for a file.
        if (!entry.is_symlink(type_ec))
          sub_folders.push_back({entry.path(), folder.relative / entry.path().filename()});
        continue;
      }
      // Anything else counts as a file, a dangling link included: it fails when read.
      if (has_selected_suffix(entry.path().filename().native(), extensions)) {
        files.push_back({entry.path(), folder.relative});
      }
    }
    // Pushed in reverse so that the first listed sub-folder is finished first.
    for (auto it = sub_folders.rbegin(); it != sub_folders.rend(); ++it) pending.push_back(std::move(*it));
  }
  return files;
}

std::string display_name(const SourceFile& file) {
  if (file.relative_folder.empty()) return file.path.filename().string();
  return (file.relative_folder / file.path.filename()).string();
}

}  // namespace cobridge
