/*
 * Resolves each rendered class to a target path, then passes its text to the caller's callback or,
 * without one, writes the file directly.
 */
#include "java_generator/class_file_writing.hpp"

namespace cobridge {

void write_class_files(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                       std::vector<std::filesystem::path>* written, OutputFolders* folders,
                       const PlaceClassFile& place) {
  ClassPathResolver paths(output_folder, folders);
  paths.create_output_folder();
  for (const RenderedClass& cls : rendered.classes) {
    const ClassTarget target = paths.resolve(cls.package_name, cls.name);
    if (place) {
      place(target, cls.text);
    } else {
      write_file_if_changed(target, cls.text);
    }
    if (written) written->push_back(target.path);
  }
  // Rethrown only after the loop, so the classes in `rendered` are already placed and listed in
  // `written` when the caller sees the failure.
  if (rendered.failure) std::rethrow_exception(rendered.failure);
}

}  // namespace cobridge
