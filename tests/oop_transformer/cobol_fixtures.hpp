// Small builders for program models, so tests state their COBOL inputs tersely.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge::fixtures {

// A value of nullopt means the item has no VALUE at all, while an empty string is a value that
// happens to be empty; the field conversion tests tell the two apart. An occurs of 0 stands for an
// item that does not repeat.
inline DataItem item(int level, std::string name, std::string picture = "",
                     std::optional<std::string> value = std::nullopt, std::int64_t occurs = 0) {
  DataItem d;
  d.level = level;
  d.name = std::move(name);
  d.picture = std::move(picture);
  d.value = std::move(value);
  d.occurs = occurs;
  // Compares d.name because name has already been moved from. The match is exact, so a lower-case
  // "filler" would leave the flag unset.
  d.is_filler = d.name == "FILLER";
  return d;
}

// A group gets neither picture nor value, only children and perhaps a repeat count.
inline DataItem group(int level, std::string name, std::vector<DataItem> children, std::int64_t occurs = 0) {
  DataItem d = item(level, std::move(name), "", std::nullopt, occurs);
  d.children = std::move(children);
  return d;
}

// The flag is set by hand because item() does not derive it from level 88.
inline DataItem condition(std::string name) {
  DataItem d = item(88, std::move(name));
  d.is_88_level = true;
  return d;
}

inline DataItem with_usage(DataItem d, std::string usage) {
  d.usage = std::move(usage);
  return d;
}

// Replaces whatever children the item had and leaves its picture alone, so an elementary item can
// carry condition names.
inline DataItem with_children(DataItem d, std::vector<DataItem> children) {
  d.children = std::move(children);
  return d;
}

// A paragraph whose statements are unrecognised ones carrying the given texts,
// which every writer renders as a TODO line.
inline Paragraph paragraph(std::string name, std::initializer_list<const char*> texts = {}) {
  Paragraph p;
  p.name = std::move(name);
  for (const char* t : texts) p.statements.emplace_back(StatementType::UNKNOWN, t);
  return p;
}

// Fills in the select name only; a test that needs fd_name sets it itself.
inline FileDefinition file(std::string select_name, std::string organization = "SEQUENTIAL") {
  FileDefinition f;
  f.select_name = std::move(select_name);
  f.organization = std::move(organization);
  return f;
}

}  // namespace cobridge::fixtures

#include "oop_transformer/java_model.hpp"

namespace cobridge::fixtures {

// One line per field: "name type = init [list n] // comment", parts only when set.
inline std::vector<std::string> field_summaries(const JavaClass& cls) {
  std::vector<std::string> out;
  for (const JavaField& f : cls.fields) {
    std::string s = f.name + " " + f.java_type;
    // Tests for presence, not content, so an initial value that is an empty string still prints "
    // = ".
    if (f.initial_value) s += " = " + *f.initial_value;
    if (f.is_array) s += " [list " + std::to_string(f.array_size) + "]";
    if (!f.comment.empty()) s += " // " + f.comment;
    out.push_back(std::move(s));
  }
  return out;
}

inline std::vector<std::string> names_of(const std::vector<JavaClass>& classes) {
  std::vector<std::string> out;
  for (const JavaClass& c : classes) out.push_back(c.name);
  return out;
}

inline std::vector<std::string> method_names(const JavaClass& cls) {
  std::vector<std::string> out;
  // A trailing "*" marks the main entry method, so a plain name in an expected list also asserts
  // that the method is not the entry.
  for (const JavaMethod& m : cls.methods) out.push_back(m.name + (m.is_main_entry ? "*" : ""));
  return out;
}

}  // namespace cobridge::fixtures
