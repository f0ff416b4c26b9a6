#include "java_generator/class_file_writing.hpp"

namespace cobridge {

void write_class_files(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                       std::vector<std::filesystem::path>* written, FolderEntries* entries,
                       const PlaceClassFile& place) {
  create_folders(output_folder);
  ClassPathResolver paths(output_folder, entries);
  for (const RenderedClass& cls : rendered.classes) {
    const ClassTarget target = paths.resolve(cls.package_name, cls.name);
    if (place) {
      place(target, cls.text);
    } else {
      write_file_if_changed(target.path, cls.text, target.may_exist);
    }
    if (written) written->push_back(target.path);
  }
  if (rendered.failure) std::rethrow_exception(rendered.failure);
}

}  // namespace cobridge
