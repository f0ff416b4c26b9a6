#include "oop_transformer/class_renaming.hpp"

#include <cstddef>
#include <map>
#include <set>
#include <utility>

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

// A field of the class's type gets the new type, and "new {name}()" as its
// initial value when it had the old one.
void retype(JavaField& field, std::string_view old_name, const std::string& new_name) {
  field.java_type = new_name;
  if (field.initial_value == concat({"new ", old_name, "()"})) field.initial_value = concat({"new ", new_name, "()"});
}

// The `occurrence`-th field (from 0) of the class whose type is `old_name` takes
// `new_name`, with the import that goes with it.
void retype_field(JavaClass& cls, std::string_view package_name, std::string_view old_name, std::size_t occurrence,
                  const std::string& new_name) {
  if (!cls.imports.contains(qualified(package_name, old_name))) return;
  for (JavaField& field : cls.fields) {
    if (field.java_type != old_name || occurrence-- != 0) continue;
    retype(field, old_name, new_name);
    cls.imports.insert(qualified(package_name, new_name));
    return;
  }
}

}  // namespace

void name_classes_apart(JavaProject& project) {
  std::set<std::pair<std::string, std::string>> names;
  for_each_top_level_class(project, [&names](JavaClass& cls) { names.emplace(cls.package_name, cls.name); });
  for (auto* classes :
       {&project.data_classes, &project.enum_classes, &project.file_handler_classes, &project.service_classes}) {
    std::map<std::pair<std::string, std::string>, std::size_t> seen;
    for (JavaClass& cls : *classes) {
      const std::size_t occurrence = seen[{cls.package_name, cls.name}]++;
      if (occurrence == 0) continue;
      std::string name;
      for (std::size_t number = 2;; ++number) {
        name = concat({cls.name, "_", std::to_string(number)});
        if (names.emplace(cls.package_name, name).second) break;
      }
      // The main class holds one field per class of storage, in the classes' order.
      if (project.main_class) retype_field(*project.main_class, cls.package_name, cls.name, occurrence, name);
      cls.name = std::move(name);
    }
  }
}

void rename_class(JavaProject& project, std::string_view package_name, std::string_view old_name,
                  const std::string& new_name) {
  const std::string old_import = qualified(package_name, old_name);
  for_each_top_level_class(project, [&](JavaClass& cls) {
    if (cls.package_name == package_name && cls.name == old_name) cls.name = new_name;
    // Generated classes refer to classes of other packages only through imports.
    if (cls.imports.erase(old_import) == 0) return;
    cls.imports.insert(qualified(package_name, new_name));
    for (JavaField& field : cls.fields) {
      if (field.java_type == old_name) retype(field, old_name, new_name);
    }
  });
}

}  // namespace cobridge
