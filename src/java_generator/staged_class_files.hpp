// Writing a rendered project in two steps: staging writes every class file under
// its temporary name (the slow part, which a worker thread can do), committing
// renames them into place in order (cheap, done where the order of the batch is
// kept). Staging and then committing gives the same files as writing at once,
// including when two programs of a batch write the same class path: the later
// commit wins.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <vector>

#include "java_generator/class_file_output.hpp"
#include "java_generator/java_code_generator.hpp"

namespace cobridge {

struct StagedClassFiles {
  std::vector<StagedFile> files;  // in write order
  // Why staging stopped short: the rendering's own failure, or one met while
  // placing or writing the file after the last of `files`.
  std::exception_ptr failure;
};

// Creates the output folder and the package folders, checks that every class file
// stays inside the output folder, and writes each class to its temporary. `links`
// may be shared by the whole run (see ClassPathResolver). Never throws: a failure
// ends the staging and is kept for the commit.
StagedClassFiles stage_class_files(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                                   FolderLinks* links = nullptr);

// Puts the staged files in place in order, adding each real path to `written`,
// then raises the staging failure, if any. `place` puts one file in place (by
// default it renames the file over its target). A failure to place a file throws;
// the files not yet placed are removed when `staged` goes.
void commit_class_files(StagedClassFiles& staged, std::vector<std::filesystem::path>* written = nullptr,
                        const std::function<void(StagedFile&)>& place = {});

}  // namespace cobridge
