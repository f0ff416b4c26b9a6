/*
 * Stages each rendered class as a file of its own, then puts the staged files in place in the same
 * order. A failure in the first step is held as an exception pointer beside the files already
 * staged, and surfaces only in the second.
 */
#include "java_generator/staged_class_files.hpp"

namespace cobridge {

StagedClassFiles stage_class_files(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                                   FolderLinks* links) {
  StagedClassFiles staged;
  try {
    create_folders(output_folder);
    ClassPathResolver paths(output_folder, links);
    staged.files.reserve(rendered.classes.size());
    for (const RenderedClass& cls : rendered.classes) {
      staged.files.push_back(stage_file(paths.class_path(cls.package_name, cls.name), cls.text));
    }
    staged.failure = rendered.failure;
  } catch (...) {
    staged.failure = std::current_exception();
  }
  return staged;
}

void commit_class_files(StagedClassFiles& staged, std::vector<std::filesystem::path>* written,
                        const std::function<void(StagedFile&)>& place) {
  for (StagedFile& file : staged.files) {
    if (place) {
      place(file);
    } else {
      file.commit();
    }
    if (written) written->push_back(file.target());
  }
  // Raised last, so the files staged before the failure are already placed and listed.
  if (staged.failure) std::rethrow_exception(staged.failure);
}

}  // namespace cobridge
