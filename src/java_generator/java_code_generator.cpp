/*
 * Turns a project's classes into Java source text and gets that text to disk. Both routes walk the
 * classes through the same visitor, so their order agrees. The direct route renders and writes one
 * class at a time, while the two-step route holds every rendered text in memory until a later call
 * writes it. The options fixed at construction apply to rendering only.
 */
#include "java_generator/java_code_generator.hpp"

#include <utility>

#include "class_rendering.hpp"
#include "java_generator/class_file_output.hpp"
#include "java_generator/class_file_writing.hpp"

namespace cobridge {
namespace {

// Visits the project's classes in write order: main, data, enum, file handler, service.
template <typename Visit>
void for_each_class(const JavaProject& project, Visit&& visit) {
  if (project.main_class) visit(ClassKind::MAIN, *project.main_class);
  // Pointers keep the class lists from being copied; the order of these entries is the write
  // order.
  const std::pair<ClassKind, const std::vector<JavaClass>*> kinds[] = {
      {ClassKind::DATA, &project.data_classes},
      {ClassKind::ENUM, &project.enum_classes},
      {ClassKind::FILE_HANDLER, &project.file_handler_classes},
      {ClassKind::SERVICE, &project.service_classes},
  };
  for (const auto& [kind, classes] : kinds) {
    for (const JavaClass& cls : *classes) visit(kind, cls);
  }
}

}  // namespace

JavaCodeGenerator::JavaCodeGenerator(TransformOptions options) : options_(std::move(options)) {}

void JavaCodeGenerator::generate_project(const JavaProject& project, const std::filesystem::path& output_folder) const {
  // Each class written as it is rendered, with the folders resolved once for the
  // project; one class text at a time is in memory.
  ClassPathResolver paths(output_folder);
  paths.create_output_folder();
  for_each_class(project, [&](ClassKind, const JavaClass& cls) {
    // If rendering throws here, the classes before this one are already on disk.
    write_file_if_changed(paths.resolve(cls.package_name, cls.name), generate_class(cls));
  });
}

RenderedProject JavaCodeGenerator::render_project(const JavaProject& project) const {
  RenderedProject rendered;
  // An exception is kept, not passed on, so finished classes survive: if the third class throws,
  // `classes` holds the first two.
  try {
    for_each_class(project, [&](ClassKind kind, const JavaClass& cls) {
      std::size_t as_comments = 0;
      ClassLineOrigins origins;
      std::string text = _generate_class(cls, options_, &as_comments, &origins);
      // Appended only once its text is complete, so a failed class leaves no partial entry.
      rendered.classes.push_back({kind, cls.package_name, cls.name, std::move(text), as_comments, std::move(origins)});
    });
  } catch (...) {
    rendered.failure = std::current_exception();
  }
  return rendered;
}

void JavaCodeGenerator::write_rendered(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                                       std::vector<std::filesystem::path>* written) {
  write_class_files(rendered, output_folder, written);
}

std::string JavaCodeGenerator::generate_class(const JavaClass& cls) const { return _generate_class(cls, options_); }

}  // namespace cobridge
