// Giving a class of a project another name after the transformation, when its
// first name is taken: the class and every reference to it in the project's
// classes follow.
#pragma once

#include <string>
#include <string_view>

#include "oop_transformer/java_model.hpp"

namespace cobridge {

// Gives each class of the project that has the name of an earlier class of its
// package (two level-01 groups of one name, two items of one name with
// conditions) the next free "{name}_{n}", so that no class file replaces
// another; the main class's field that holds it follows.
void name_classes_apart(JavaProject& project);

// Renames every top-level class of `package_name` called `old_name`. The classes
// that import it get the new import, and their fields of its type the new type
// and the new initial value ("new {name}()"); field names stay as they are.
void rename_class(JavaProject& project, std::string_view package_name, std::string_view old_name,
                  const std::string& new_name);

}  // namespace cobridge
