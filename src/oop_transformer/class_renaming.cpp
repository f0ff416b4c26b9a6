#include "oop_transformer/class_renaming.hpp"

#include "transform_support.hpp"

namespace cobridge {
namespace {

template <typename Visit>
void for_each_top_level_class(JavaProject& project, Visit&& visit) {
  if (project.main_class) visit(*project.main_class);
  for (auto* classes :
       {&project.data_classes, &project.enum_classes, &project.file_handler_classes, &project.service_classes}) {
    for (JavaClass& cls : *classes) visit(cls);
  }
}

std::string qualified(std::string_view package_name, std::string_view name) {
  return package_name.empty() ? std::string(name) : concat({package_name, ".", name});
}

}  // namespace

void rename_class(JavaProject& project, std::string_view package_name, std::string_view old_name,
                  const std::string& new_name) {
  const std::string old_import = qualified(package_name, old_name);
  const std::string old_creation = concat({"new ", old_name, "()"});
  for_each_top_level_class(project, [&](JavaClass& cls) {
    if (cls.package_name == package_name && cls.name == old_name) cls.name = new_name;
    // Generated classes refer to classes of other packages only through imports.
    if (cls.imports.erase(old_import) == 0) return;
    cls.imports.insert(qualified(package_name, new_name));
    for (JavaField& field : cls.fields) {
      if (field.java_type != old_name) continue;
      field.java_type = new_name;
      if (field.initial_value == old_creation) field.initial_value = concat({"new ", new_name, "()"});
    }
  });
}

}  // namespace cobridge
