// The Java class model one COBOL program turns into, and the options of a batch.
// Plain records with defaults; the writer renders them, nothing else acts on them.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

struct JavaField {
  std::string name;
  std::string java_type;  // for a list field, the element type
  std::optional<std::string> initial_value;
  bool is_array = false;
  std::int64_t array_size = 0;
  std::string access = "private";
  std::string comment;
  bool is_constant = false;
  std::string original_cobol_name;
  std::string original_picture;
  std::uint32_t source_line = 0;  // the data item's line in the source, 0 when none
};

struct JavaMethod {
  std::string name;
  std::string return_type = "void";
  std::vector<std::pair<std::string, std::string>> parameters;  // (type, name)
  // The paragraph's own statements: the project refers to the program's lists,
  // so the program must outlive the project.
  std::span<const Statement> body_statements;
  std::string access = "public";
  std::string comment;
  std::string original_paragraph;
  std::uint32_t source_line = 0;  // the paragraph header's line in the source, 0 when none
  bool is_main_entry = false;
};

struct JavaClass {
  std::string name;
  std::string package_name;
  // Ordered by code point, which is how the writer lists imports.
  std::set<std::string> imports;
  std::vector<JavaField> fields;
  std::vector<JavaMethod> methods;
  std::vector<JavaClass> inner_classes;
  std::vector<std::string> implements;
  std::string extends;
  bool is_data_class = false;
  std::string comment;
  bool is_enum = false;
  std::vector<std::string> enum_values;
};

struct JavaProject {
  std::optional<JavaClass> main_class;
  std::vector<JavaClass> data_classes;
  std::vector<JavaClass> service_classes;
  std::vector<JavaClass> enum_classes;
  std::vector<JavaClass> file_handler_classes;
};

struct TransformOptions {
  std::string package_name = "com.migrated";
  bool generate_getters_setters = true;
  bool use_big_decimal = true;
  bool generate_javadoc = true;
  bool generate_toString = true;
  bool extract_data_classes = true;
  bool extract_enums = true;
  bool extract_file_handlers = true;
  bool group_related_paragraphs = true;
  std::string vendor_type = "standard";
};

}  // namespace cobridge
