// Finding the COBOL sources below an input folder, selected by name suffix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

struct SourceFile {
  std::filesystem::path path;             // the input folder joined with the sub-folders and the name
  std::filesystem::path relative_folder;  // the file's folder relative to the input folder; empty at the top
};

// The pieces of an extension list: split at every comma, each trimmed of white
// space. Empty pieces are kept (and select every file).
std::vector<std::string> split_extensions(std::string_view value);

// The pieces as a bracketed list: ['.cbl', '.cob'].
std::string format_extension_list(const std::vector<std::string>& extensions);

// True when the name ends with one of the pieces (plain, case-sensitive).
bool has_selected_suffix(std::string_view file_name, const std::vector<std::string>& extensions);

// Walks the tree top-down: a folder's own files first, then its sub-folders, each
// finished before the next, all in the file system's listing order (nothing is
// sorted). Links to folders are not followed; folders that cannot be listed are
// skipped silently. Never throws for file system trouble.
std::vector<SourceFile> discover_sources(const std::filesystem::path& input_root,
                                         const std::vector<std::string>& extensions);

// How the window names a file: its path relative to the input folder when it lies
// in a sub-folder, otherwise its file name.
std::string display_name(const SourceFile& file);

}  // namespace cobridge
