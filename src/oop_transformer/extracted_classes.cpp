// The classes lifted out of a program beside its main class: data classes from
// level-01 groups, enumerations from condition names, one handler per file and
// service classes for families of paragraphs sharing a name prefix.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"
#include "transform_support.hpp"

namespace cobridge {
namespace {

// Builds the Java classes that stand beside the main class from a parsed program's storage, files
// and paragraphs. Groups become data classes by recursion, condition names become enumerations
// through an iterative walk, files become handlers from a fixed method table, and paragraphs are
// bucketed by prefix into services. The extraction functions share no mutable state, but
// _build_main_class reads the data classes and handlers, so those come first. Service methods view
// the program's statements instead of copying them, which ties their lifetime to the program.
constexpr std::string_view LINKAGE_CLASS_COMMENT = "Linkage section data class (originally from COBOL LINKAGE SECTION)";

// A paragraph family needs this many members before it becomes a service class.
constexpr std::size_t MIN_SERVICE_GROUP = 3;

struct HandlerMethod {
  std::string_view name;
  std::string_view return_type;
  std::string_view parameter_type;  // empty: no parameter
  std::string_view parameter_name;
  std::string_view comment;
};

// The views point at string literals, so they stay valid for the whole run. Row order is the
// method order in each handler.
constexpr std::array<HandlerMethod, 5> HANDLER_METHODS = {{
    {"open", "void", "String", "mode", "Open the file (INPUT/OUTPUT/I-O/EXTEND)"},
    {"close", "void", "", "", "Close the file"},
    {"readRecord", "String", "", "", "Read a record from the file"},
    {"writeRecord", "void", "String", "record", "Write a record to the file"},
    {"getFileStatus", "String", "", "", "Get the file status code"},
}};

// Used both for counting and for filtering in _extract_data_classes, so the reserved size cannot
// fall below the number of classes added.
bool qualifies_as_data_class(const DataItem& item) { return item.level == 1 && item.is_group() && !item.is_filler; }

// An enumeration constant: the condition name upper-cased, "-" turned into "_".
std::string enum_constant(std::string_view condition_name) {
  std::string constant = text::to_upper(condition_name);
  std::replace(constant.begin(), constant.end(), '-', '_');
  return constant;
}

// Compares the whole text in any letter case: "Line Sequential" matches, while an empty text or
// one with surrounding spaces does not.
bool is_line_oriented(std::string_view organization) {
  const std::string upper = text::to_upper(organization);
  return upper == "SEQUENTIAL" || upper == "LINE SEQUENTIAL";
}

// Never returns an empty text, so a handler's name has a base even for a file with neither name.
std::string handler_base_name(const FileDefinition& file) {
  if (!file.select_name.empty()) return file.select_name;
  if (!file.fd_name.empty()) return file.fd_name;
  return "File";
}

// The part of a paragraph name before its first "-", upper-cased; nothing when
// the name has no hyphen. No character upper-cases to or from "-", so the
// hyphen is sought before upper-casing and only the prefix is mapped.
std::optional<std::string> paragraph_prefix(std::string_view paragraph_name) {
  // "calc-tax-total" gives "CALC": only the first hyphen counts. A name starting with a hyphen
  // gives an empty prefix, which is still a value and not nullopt.
  const std::size_t hyphen = paragraph_name.find('-');
  if (hyphen == std::string_view::npos) return std::nullopt;
  return text::to_upper(paragraph_name.substr(0, hyphen));
}

// Must test the same conditions as the loop in _data_item_to_class, which turns exactly these
// children into inner classes.
bool becomes_inner_class(const DataItem& child) { return !child.is_88_level && !child.is_filler && child.is_group(); }

}  // namespace

std::vector<JavaClass> _extract_data_classes(const CobolProgram& program, const TransformOptions& options) {
  std::vector<JavaClass> classes;
  // An upper bound, since groups that yield no fields are dropped below.
  std::size_t candidates = 0;
  for (const auto* items : {&program.working_storage, &program.local_storage, &program.linkage_section}) {
    candidates += std::count_if(items->begin(), items->end(), qualifies_as_data_class);
  }
  classes.reserve(candidates);
  // Working storage comes before local storage and linkage. The order matters when names collide,
  // because name_classes_apart leaves the earlier class its name and numbers the later one.
  for (const auto* storage : {&program.working_storage, &program.local_storage}) {
    for (const DataItem& item : *storage) {
      if (!qualifies_as_data_class(item)) continue;
      JavaClass cls = _data_item_to_class(item, options);
      // A group holding nothing but fillers and conditions has no fields and gets no class.
      if (!cls.fields.empty()) classes.push_back(std::move(cls));
    }
  }
  for (const DataItem& item : program.linkage_section) {
    if (!qualifies_as_data_class(item)) continue;
    JavaClass cls = _data_item_to_class(item, options);
    if (cls.fields.empty()) continue;
    // Replaces the comment that _data_item_to_class set, on the top-level class only; inner
    // classes keep theirs.
    cls.comment = std::string(LINKAGE_CLASS_COMMENT);
    classes.push_back(std::move(cls));
  }
  return classes;
}

// Calls itself for each nested group, so the recursion is as deep as the group nesting. Fields
// keep the order of the children.
JavaClass _data_item_to_class(const DataItem& group, const TransformOptions& options) {
  JavaClass cls;
  cls.name = java_identifier(group.to_class_name());
  cls.package_name = options.package_name + ".model";
  cls.comment = concat({"Data class migrated from COBOL group item: ", group.name});
  cls.is_data_class = true;
  cls.fields.reserve(group.children.size());
  cls.inner_classes.reserve(std::count_if(group.children.begin(), group.children.end(), becomes_inner_class));

  for (const DataItem& child : group.children) {
    if (child.is_88_level || child.is_filler) continue;
    if (!child.is_group()) {
      cls.fields.push_back(_data_item_to_field(child, options));
      continue;
    }
    // Built before the field because the field's type is the inner class's name, which must be
    // read before the class is moved away below.
    JavaClass inner = _data_item_to_class(child, options);
    JavaField field;
    field.name = java_identifier(child.to_field_name());
    field.java_type = inner.name;
    field.original_cobol_name = child.name;
    field.source_line = child.source_line;
    // A group with occurs 5 becomes a list field of size 5 whose java_type stays the element
    // class; occurs 0 means a single object.
    field.is_array = child.occurs > 0;
    field.array_size = child.occurs;
    cls.fields.push_back(std::move(field));
    cls.inner_classes.push_back(std::move(inner));
  }

  // Inspects the finished fields, so it has to follow the loop.
  add_field_imports(cls);
  // Only the file's top-level class gets import lines, so it carries what its
  // inner classes (and theirs, already merged) need.
  for (const JavaClass& inner : cls.inner_classes) cls.imports.insert(inner.imports.begin(), inner.imports.end());
  return cls;
}

// Visits items at every depth of working and local storage; linkage items are not walked.
std::vector<JavaClass> _extract_enums(const CobolProgram& program, const TransformOptions& options) {
  std::vector<JavaClass> enums;
  // Pre-order walk with an explicit stack of sibling ranges.
  struct Range {
    const DataItem* next;
    const DataItem* end;
  };
  std::vector<Range> stack;
  for (const auto* storage : {&program.working_storage, &program.local_storage}) {
    // An empty storage pushes a range whose ends are equal, which is popped at once.
    stack.push_back({storage->data(), storage->data() + storage->size()});
    while (!stack.empty()) {
      Range& top = stack.back();
      if (top.next == top.end) {
        stack.pop_back();
        continue;
      }
      // Advances before any child range is pushed, so the walk resumes at the next sibling once
      // the children are done. For A with children B and C, the order is A, B, C, then A's
      // sibling.
      const DataItem& item = *top.next++;
      std::vector<std::string> constants;
      // Looks at direct children only; conditions further down belong to their own parent, which
      // the walk reaches later.
      for (const DataItem& child : item.children) {
        if (child.is_88_level) constants.push_back(java_identifier(enum_constant(child.name)));
      }
      // A single condition makes no enumeration; two or more do.
      if (constants.size() >= 2) {
        JavaClass cls;
        cls.name = java_identifier(item.to_class_name() + "Type");
        cls.package_name = options.package_name + ".enums";
        cls.comment = "Enum derived from COBOL 88-level conditions on: " + item.name;
        cls.is_enum = true;
        cls.enum_values = std::move(constants);
        enums.push_back(std::move(cls));
      }
      if (!item.children.empty()) {
        // This push may reallocate the stack and invalidate `top`, which must not be used
        // afterwards. `item` stays valid because it lives in the program.
        stack.push_back({item.children.data(), item.children.data() + item.children.size()});
      }
    }
  }
  return enums;
}

std::vector<JavaClass> _extract_file_handlers(const CobolProgram& program, const TransformOptions& options) {
  std::vector<JavaClass> handlers;
  for (const FileDefinition& file : program.files) {
    JavaClass cls;
    cls.name = java_identifier(to_pascal_case(handler_base_name(file)) + "Handler");
    cls.package_name = options.package_name + ".io";
    cls.comment = "File handler for COBOL file: " + file.select_name;
    cls.imports = {"java.io.*", "java.nio.file.*"};
    cls.fields.push_back(JavaField{.name = "filePath", .java_type = "String"});
    // The inner quotes belong to the value, because initial_value holds Java source text: the
    // field starts as the string "00".
    cls.fields.push_back(JavaField{.name = "fileStatus", .java_type = "String", .initial_value = "\"00\""});
    if (is_line_oriented(file.organization)) {
      cls.imports.insert("java.io.BufferedReader");
      cls.imports.insert("java.io.BufferedWriter");
      cls.fields.push_back(JavaField{.name = "reader", .java_type = "BufferedReader"});
      cls.fields.push_back(JavaField{.name = "writer", .java_type = "BufferedWriter"});
    }
    for (const HandlerMethod& spec : HANDLER_METHODS) {
      // No paragraph stands behind these methods, so body_statements and original_paragraph keep
      // their empty defaults.
      JavaMethod method;
      method.name = std::string(spec.name);
      method.return_type = std::string(spec.return_type);
      if (!spec.parameter_type.empty()) {
        method.parameters.emplace_back(std::string(spec.parameter_type), std::string(spec.parameter_name));
      }
      method.comment = std::string(spec.comment);
      cls.methods.push_back(std::move(method));
    }
    handlers.push_back(std::move(cls));
  }
  return handlers;
}

std::vector<JavaClass> _extract_service_classes(const CobolProgram& program, const JavaProject&,
                                                const TransformOptions& options) {
  struct Group {
    std::string prefix;
    std::vector<const Paragraph*> paragraphs;
  };
  std::vector<Group> groups;  // in order of each prefix's first occurrence
  // Maps to an index rather than a pointer, since `groups` may reallocate as it grows.
  std::map<std::string, std::size_t> group_of_prefix;
  for (const Paragraph* paragraph : paragraph_sequence(program)) {
    std::optional<std::string> prefix = paragraph_prefix(paragraph->name);
    if (!prefix) continue;
    // The current size is the index a new group will get, so the push must follow directly.
    // Prefixes READ, CALC, READ give indices 0, 1, 0, and the third paragraph joins the first
    // group.
    auto [it, added] = group_of_prefix.try_emplace(*prefix, groups.size());
    if (added) groups.push_back({*prefix, {}});
    groups[it->second].paragraphs.push_back(paragraph);
  }

  std::vector<JavaClass> services;
  for (const Group& group : groups) {
    // Two paragraphs are skipped, three make a class. Either way the main class still gets a
    // method for each paragraph.
    if (group.paragraphs.size() < MIN_SERVICE_GROUP) continue;
    JavaClass cls;
    cls.name = java_identifier(to_pascal_case(group.prefix) + "Service");
    cls.package_name = options.package_name + ".service";
    cls.comment = "Service class for related operations: " + group.prefix + "-*";
    cls.methods.reserve(group.paragraphs.size());
    for (const Paragraph* paragraph : group.paragraphs) {
      cls.methods.push_back(paragraph_method(*paragraph, "Migrated from: "));
    }
    services.push_back(std::move(cls));
  }
  return services;
}

}  // namespace cobridge
