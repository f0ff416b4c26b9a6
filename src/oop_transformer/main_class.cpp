// The main class: the program's working data as fields and one method per
// paragraph, and the conversion of an elementary data item into a Java field.
#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "cobol_parser/naming.hpp"
#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"
#include "transform_support.hpp"

namespace cobridge {
namespace {

constexpr std::string_view EMPTY_STRING_LITERAL = "\"\"";

constexpr std::array<std::string_view, 5> SQL_IMPORTS = {
    "java.sql.Connection", "java.sql.DriverManager", "java.sql.PreparedStatement",
    "java.sql.ResultSet",  "java.sql.SQLException",
};

constexpr std::string_view CICS_IMPORT_ENTRY = "// TODO: Add CICS service interface imports";

enum class Figurative { NONE, SPACES, ZEROS, HIGH_VALUES, LOW_VALUES };

struct FigurativeWord {
  std::string_view word;
  Figurative meaning;
};

constexpr std::array<FigurativeWord, 9> FIGURATIVE_WORDS = {{
    {"SPACES", Figurative::SPACES},
    {"SPACE", Figurative::SPACES},
    {"ZEROS", Figurative::ZEROS},
    {"ZEROES", Figurative::ZEROS},
    {"ZERO", Figurative::ZEROS},
    {"HIGH-VALUES", Figurative::HIGH_VALUES},
    {"HIGH-VALUE", Figurative::HIGH_VALUES},
    {"LOW-VALUES", Figurative::LOW_VALUES},
    {"LOW-VALUE", Figurative::LOW_VALUES},
}};

constexpr std::size_t LONGEST_FIGURATIVE_WORD = 11;

// The figurative constant a VALUE names, compared after trimming and upper-casing.
// Upper-casing other characters can give ASCII letters (the long s gives S), so
// only all-ASCII text is mapped here; a longer ASCII text names none, and the
// short ones fit the string's inline buffer.
Figurative figurative_value(std::string_view value) {
  const std::string_view trimmed = text::trim(value);
  std::string upper;
  if (!text::is_ascii(trimmed)) {
    upper = text::to_upper(trimmed);
  } else if (trimmed.size() <= LONGEST_FIGURATIVE_WORD) {
    upper.assign(trimmed);
    std::transform(upper.begin(), upper.end(), upper.begin(), text::ascii_upper);
  }
  for (const FigurativeWord& w : FIGURATIVE_WORDS) {
    if (upper == w.word) return w.meaning;
  }
  return Figurative::NONE;
}

// Removes every occurrence of `what` from `text`, copying once so that a long
// VALUE made mostly of "+" signs stays linear. No reserve: the usual result, a
// short type name, then fits the string's inline buffer.
std::string erase_all(std::string_view text, std::string_view what) {
  std::string out;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(what, from);
    out.append(text.substr(from, at - from));
    if (at == std::string_view::npos) return out;
    from = at + what.size();
  }
}

// Reads optional white space, an optional minus, decimal digits and optional white
// space, after dropping every "+". The digits are kept as text, so the size of the
// number is unlimited; "0" when the text is not of that form.
std::string integer_literal(std::string_view value) {
  const std::string without_plus = erase_all(value, "+");
  std::string_view rest = text::trim(without_plus);
  bool negative = false;
  if (!rest.empty() && rest.front() == '-') {
    negative = true;
    rest.remove_prefix(1);
  }
  if (rest.empty() || !std::all_of(rest.begin(), rest.end(), text::is_ascii_digit)) return "0";
  const std::size_t first_significant = rest.find_first_not_of('0');
  if (first_significant == std::string_view::npos) return "0";
  // Beyond the range of an int the literal needs a suffix (or a BigDecimal) to
  // parse; the sign goes inside a BigDecimal's text.
  std::string literal = java::integer_literal(rest.substr(first_significant));
  if (!negative) return literal;
  if (literal.starts_with("new ")) return literal.insert(literal.find('"') + 1, "-");
  return "-" + literal;
}

// The text between the quotes when it stands in a pair of quotation marks or
// apostrophes.
std::string_view unquoted(std::string_view name) {
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front()) {
    return name.substr(1, name.size() - 2);
  }
  return name;
}

// A program without PROGRAM-ID is named after its file, so that two of them in
// one folder do not share a class; the fixed name is left for text without a file.
// A quoted PROGRAM-ID names the program without its quotes.
std::string main_class_name(const CobolProgram& program) {
  std::string name = to_pascal_case_words(unquoted(program.program_id));
  if (name.empty()) name = to_pascal_case_words(std::filesystem::path(program.source_file).stem().string());
  return name.empty() ? std::string("MainProgram") : java_identifier(name);
}

}  // namespace

JavaField _data_item_to_field(const DataItem& item, const TransformOptions& options) {
  std::string type = item.java_type();
  if (options.use_big_decimal && type.find("double") != std::string::npos) type = "java.math.BigDecimal";

  JavaField field;
  field.name = java_identifier(item.to_field_name());
  if (item.value) field.initial_value = _convert_value(*item.value, type, item.value_is_literal);
  // The qualified name travels as an import; the field keeps the short one.
  field.java_type = type.find("BigDecimal") != std::string::npos ? erase_all(type, "java.math.") : std::move(type);
  field.is_array = item.occurs > 0;
  field.array_size = item.occurs;
  field.original_cobol_name = item.name;
  field.original_picture = item.picture;
  field.source_line = item.source_line;
  return field;
}

std::string _convert_value(std::string_view value, std::string_view java_type, bool literal) {
  const bool is_integer = java_type == "int" || java_type == "long";
  const bool is_decimal = java_type.find("BigDecimal") != std::string_view::npos;

  // A quoted literal is its text, even when that spells a figurative constant.
  switch (literal ? Figurative::NONE : figurative_value(value)) {
    case Figurative::SPACES: return std::string(EMPTY_STRING_LITERAL);
    case Figurative::ZEROS:
      if (is_decimal) return "BigDecimal.ZERO";
      return is_integer ? "0" : std::string(EMPTY_STRING_LITERAL);
    case Figurative::HIGH_VALUES: return "0xFF";
    case Figurative::LOW_VALUES: return "0x00";
    case Figurative::NONE: break;
  }
  if (is_integer) return integer_literal(value);
  if (is_decimal) return concat({"new BigDecimal(", java::string_literal(value), ")"});
  return java::string_literal(value);
}

JavaClass _build_main_class(const CobolProgram& program, const JavaProject& project, const TransformOptions& options) {
  JavaClass cls;
  cls.name = main_class_name(program);
  cls.package_name = options.package_name;
  cls.comment = "Main class migrated from COBOL program: " + program.program_id;

  // The SQL fields come first; the storage fields and handlers follow, one field
  // per top-level item unless a group is flattened.
  cls.fields.reserve((program.has_exec_sql ? 2 : 0) + program.working_storage.size() + program.local_storage.size() +
                     project.file_handler_classes.size());
  if (program.has_exec_sql) {
    cls.fields.push_back(JavaField{.name = "connection",
                                   .java_type = "Connection",
                                   .comment = "JDBC connection for embedded SQL",
                                   .original_cobol_name = "EXEC-SQL-CONNECTION"});
    cls.fields.push_back(JavaField{.name = "sqlCode",
                                   .java_type = "int",
                                   .initial_value = "0",
                                   .comment = "SQLCODE return value",
                                   .original_cobol_name = "SQLCODE"});
  }

  std::set<std::string_view, std::less<>> data_class_names;
  for (const JavaClass& dc : project.data_classes) data_class_names.insert(dc.name);

  for (const auto* storage : {&program.working_storage, &program.local_storage}) {
    for (const DataItem& item : *storage) {
      if (item.is_filler) continue;
      if (!item.is_group()) {
        cls.fields.push_back(_data_item_to_field(item, options));
        continue;
      }
      const std::string class_name = java_identifier(item.to_class_name());
      if (!data_class_names.contains(class_name)) {
        _flatten_group_fields(item, cls, options);
        continue;
      }
      cls.fields.push_back(JavaField{.name = java_identifier(item.to_field_name()),
                                     .java_type = class_name,
                                     .initial_value = concat({"new ", class_name, "()"}),
                                     .original_cobol_name = item.name,
                                     .source_line = item.source_line});
      cls.imports.insert(concat({options.package_name, ".model.", class_name}));
    }
  }

  for (const JavaClass& handler : project.file_handler_classes) {
    cls.fields.push_back(JavaField{.name = java_identifier(text::lower_first(handler.name)),
                                   .java_type = handler.name,
                                   .initial_value = concat({"new ", handler.name, "()"})});
    cls.imports.insert(options.package_name + ".io." + handler.name);
  }

  const std::vector<const Paragraph*> sequence = paragraph_sequence(program);
  const Paragraph* entry = entry_paragraph(program);
  cls.methods.reserve(sequence.size());
  for (const Paragraph* paragraph : sequence) {
    JavaMethod method = paragraph_method(*paragraph, "Migrated from COBOL paragraph: ");
    method.is_main_entry = paragraph == entry;
    cls.methods.push_back(std::move(method));
  }

  add_field_imports(cls);
  cls.imports.insert("java.util.Scanner");
  if (program.has_exec_sql) cls.imports.insert(SQL_IMPORTS.begin(), SQL_IMPORTS.end());
  if (program.has_exec_cics) cls.imports.insert(std::string(CICS_IMPORT_ENTRY));
  return cls;
}

void _flatten_group_fields(const DataItem& group, JavaClass& cls, const TransformOptions& options) {
  for (const DataItem& child : group.children) {
    if (child.is_88_level || child.is_filler) continue;
    if (child.is_group()) {
      _flatten_group_fields(child, cls, options);
      continue;
    }
    JavaField field = _data_item_to_field(child, options);
    field.comment = concat({"From group: ", group.name});
    cls.fields.push_back(std::move(field));
  }
}

}  // namespace cobridge
