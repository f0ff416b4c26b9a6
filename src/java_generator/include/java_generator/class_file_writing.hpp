// Writing a rendered project's classes into the package folders of its output
// folder. Where each file goes is decided here, once for every writer; how a file
// is put in place can be chosen by the caller, so that a parallel batch can keep
// the result of writing its programs one after the other.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "java_generator/class_file_output.hpp"
#include "java_generator/java_code_generator.hpp"

namespace cobridge {

// Puts one class file in place.
using PlaceClassFile = std::function<void(const ClassTarget& target, std::string_view text)>;

// Writes the classes in order: resolves each class's path (creating the output and
// package folders, refusing a path that would lie outside the output folder), then
// places the file, by default with write_file_if_changed. Adds each placed path to
// `written`, then raises the rendering's own failure, if any. The first failure to
// resolve or place a file ends the writing and is thrown. `folders` may be shared
// by the writers of a whole run (see ClassPathResolver).
void write_class_files(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                       std::vector<std::filesystem::path>* written = nullptr, OutputFolders* folders = nullptr,
                       const PlaceClassFile& place = {});

}  // namespace cobridge
