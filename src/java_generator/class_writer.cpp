// Renders the Java class model as source text: package and import lines, class
// comment, and the bodies of enumerations, data classes and regular classes.
#include <algorithm>
#include <array>
#include <utility>

#include "cobol_parser/unicode_text.hpp"
#include "java_generator/class_file_output.hpp"
#include "java_generator/java_code_generator.hpp"
#include "java_generator/render_limits.hpp"

namespace cobridge {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> BOXED_TYPES = {{
    {"int", "Integer"},
    {"long", "Long"},
    {"double", "Double"},
    {"float", "Float"},
    {"boolean", "Boolean"},
    {"char", "Character"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> TYPE_DEFAULTS = {{
    {"int", "0"},
    {"long", "0L"},
    {"double", "0.0"},
    {"float", "0.0f"},
    {"boolean", "false"},
    {"String", "\"\""},
    {"BigDecimal", "BigDecimal.ZERO"},
}};

std::optional<std::string_view> look_up(std::span<const std::pair<std::string_view, std::string_view>> table,
                                        std::string_view key) {
  for (const auto& [from, to] : table) {
    if (from == key) return to;
  }
  return std::nullopt;
}

void append(Lines& to, Lines&& lines) {
  to.insert(to.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

// "getWsName" from "get" and "wsName": the first character upper-cased.
std::string accessor_name(std::string_view verb, std::string_view field_name) {
  const std::string_view first = text::first_chars(field_name, 1);
  return std::string(verb) + text::to_upper(first) + std::string(field_name.substr(first.size()));
}

std::string class_header(const JavaClass& cls) {
  std::string header = "public class " + cls.name;
  if (!cls.extends.empty()) header += " extends " + cls.extends;
  for (std::size_t i = 0; i < cls.implements.size(); ++i) {
    header += (i == 0 ? " implements " : ", ") + cls.implements[i];
  }
  return header + " {";
}

std::string declared_type(const JavaField& field) {
  if (!field.is_array) return field.java_type;
  return "List<" + JavaCodeGenerator::_box_type(field.java_type) + ">";
}

std::string join(const Lines& lines, std::string_view separator) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + separator.size();
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += separator;
    out += lines[i];
  }
  return out;
}

}  // namespace

JavaCodeGenerator::JavaCodeGenerator(TransformOptions options) : options_(std::move(options)) {}

std::string JavaCodeGenerator::indent_for(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += indent_unit();
  return s;
}

namespace {

// Visits the project's classes in write order: main, data, enum, file handler, service.
template <typename Visit>
void for_each_class(const JavaProject& project, Visit&& visit) {
  if (project.main_class) visit(ClassKind::MAIN, *project.main_class);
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

void JavaCodeGenerator::generate_project(const JavaProject& project, const std::filesystem::path& output_folder) const {
  create_folders(output_folder);
  // As _write_class for each class, with the folders resolved once for the project.
  ClassPathResolver paths(output_folder);
  for_each_class(project, [&](ClassKind, const JavaClass& cls) {
    const std::filesystem::path target = paths.class_path(cls.package_name, cls.name);
    write_file_atomically(target, generate_class(cls));
  });
}

RenderedProject JavaCodeGenerator::render_project(const JavaProject& project) const {
  RenderedProject rendered;
  try {
    for_each_class(project, [&](ClassKind kind, const JavaClass& cls) {
      std::string text = generate_class(cls);
      rendered.classes.push_back({kind, cls.package_name, cls.name, std::move(text)});
    });
  } catch (...) {
    rendered.failure = std::current_exception();
  }
  return rendered;
}

void JavaCodeGenerator::write_rendered(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                                       std::vector<std::filesystem::path>* written) {
  create_folders(output_folder);
  ClassPathResolver paths(output_folder);
  for (const RenderedClass& cls : rendered.classes) {
    const std::filesystem::path target = paths.class_path(cls.package_name, cls.name);
    write_file_atomically(target, cls.text);
    if (written) written->push_back(target);
  }
  if (rendered.failure) std::rethrow_exception(rendered.failure);
}

std::filesystem::path JavaCodeGenerator::_write_class(const JavaClass& cls,
                                                      const std::filesystem::path& output_folder) const {
  const std::filesystem::path target = contained_class_path(output_folder, cls.package_name, cls.name);
  write_file_atomically(target, generate_class(cls));
  return target;
}

namespace {

std::string render_class_text(const JavaCodeGenerator& generator, const JavaClass& cls) {
  Lines lines;
  if (!cls.package_name.empty()) {
    lines.push_back("package " + cls.package_name + ";");
    lines.emplace_back();
  }
  if (!cls.imports.empty()) {
    // The set orders by byte, which for UTF-8 is code point order.
    for (const std::string& imp : cls.imports) lines.push_back("import " + imp + ";");
    lines.emplace_back();
  }
  if (generator.options().generate_javadoc && !cls.comment.empty()) {
    lines.emplace_back("/**");
    lines.push_back(" * " + cls.comment);
    lines.emplace_back(" */");
  }
  if (cls.is_enum) {
    append(lines, generator._generate_enum(cls));
  } else if (cls.is_data_class) {
    append(lines, generator._generate_data_class(cls));
  } else {
    append(lines, generator._generate_regular_class(cls));
  }
  return join(lines, "\n");
}

}  // namespace

std::string JavaCodeGenerator::generate_class(const JavaClass& cls) const {
  // Statements render recursively, one level per nesting level, and every level
  // indents all lines inside it once more. A class that cannot fit the size
  // limit is refused before its text is built; a deeply nested one is rendered
  // on a thread whose stack is sized for its depth.
  const RenderEstimate estimate = estimate_rendering(cls);
  check_generated_size(cls, estimate.minimum_bytes, estimate.max_nesting);
  std::string text;
  if (estimate.max_nesting <= INLINE_RENDER_NESTING) {
    text = render_class_text(*this, cls);
  } else {
    text = run_with_stack(RENDER_STACK_BASE + estimate.max_nesting * RENDER_STACK_PER_LEVEL,
                          [&] { return render_class_text(*this, cls); });
  }
  check_generated_size(cls, text.size());
  return text;
}

Lines JavaCodeGenerator::_generate_enum(const JavaClass& cls) const {
  Lines lines{"public enum " + cls.name + " {"};
  const std::string indent = indent_for(1);
  for (std::size_t i = 0; i < cls.enum_values.size(); ++i) {
    lines.push_back(indent + cls.enum_values[i] + (i + 1 < cls.enum_values.size() ? "," : ";"));
  }
  lines.emplace_back("}");
  return lines;
}

namespace {

Lines constructor_lines(const JavaClass& cls) {
  const std::string body_indent = JavaCodeGenerator::indent_for(2);
  Lines lines{JavaCodeGenerator::indent_for(1) + "public " + cls.name + "() {"};
  for (const JavaField& field : cls.fields) {
    if (auto init = JavaCodeGenerator::_get_field_initializer(field)) {
      lines.push_back(body_indent + "this." + field.name + " = " + *init + ";");
    }
  }
  lines.push_back(JavaCodeGenerator::indent_for(1) + "}");
  return lines;
}

}  // namespace

Lines JavaCodeGenerator::_generate_data_class(const JavaClass& cls) const {
  Lines lines{class_header(cls), ""};
  for (const JavaClass& inner : cls.inner_classes) {
    for (const std::string& line : _generate_data_class(inner)) lines.push_back(std::string(indent_unit()) + line);
    lines.emplace_back();
  }
  for (const JavaField& field : cls.fields) append(lines, _generate_field(field, 1));
  lines.emplace_back();
  append(lines, constructor_lines(cls));
  lines.emplace_back();
  if (options_.generate_getters_setters) {
    for (const JavaField& field : cls.fields) {
      append(lines, _generate_getter(field, 1));
      lines.emplace_back();
      append(lines, _generate_setter(field, 1));
      lines.emplace_back();
    }
  }
  if (options_.generate_toString) {
    append(lines, _generate_toString(cls, 1));
    lines.emplace_back();
  }
  lines.emplace_back("}");
  return lines;
}

Lines JavaCodeGenerator::_generate_regular_class(const JavaClass& cls) const {
  Lines lines{class_header(cls), ""};
  for (const JavaField& field : cls.fields) append(lines, _generate_field(field, 1));
  lines.emplace_back();

  const bool reads_console = std::any_of(cls.methods.begin(), cls.methods.end(), [](const JavaMethod& m) {
    return _has_statement_type(m.body_statements, StatementType::ACCEPT);
  });
  if (reads_console) {
    lines.push_back(indent_for(1) + "private final Scanner scanner = new Scanner(System.in);");
    lines.emplace_back();
  }

  append(lines, constructor_lines(cls));
  lines.emplace_back();
  for (const JavaMethod& method : cls.methods) {
    append(lines, _generate_method(method, 1));
    lines.emplace_back();
  }

  const auto entry = std::find_if(cls.methods.begin(), cls.methods.end(),
                                  [](const JavaMethod& m) { return m.is_main_entry; });
  if (entry != cls.methods.end()) {
    lines.push_back(indent_for(1) + "public static void main(String[] args) {");
    lines.push_back(indent_for(2) + cls.name + " program = new " + cls.name + "();");
    lines.push_back(indent_for(2) + "program." + entry->name + "();");
    lines.push_back(indent_for(1) + "}");
    lines.emplace_back();
  }
  lines.emplace_back("}");
  return lines;
}

Lines JavaCodeGenerator::_generate_field(const JavaField& field, int depth) const {
  const std::string indent = indent_for(depth);
  Lines lines;
  if (options_.generate_javadoc && !field.comment.empty()) lines.push_back(indent + "/** " + field.comment + " */");
  if (!field.original_cobol_name.empty()) {
    std::string origin = indent + "// COBOL: " + field.original_cobol_name;
    if (!field.original_picture.empty()) origin += " PIC " + field.original_picture;
    lines.push_back(std::move(origin));
  }
  const std::string modifiers = field.is_constant ? field.access + " static final" : field.access;
  std::string declaration = indent + modifiers + " " + declared_type(field) + " " + field.name;
  if (field.is_array) {
    declaration += " = new ArrayList<>()";
  } else if (field.initial_value) {
    declaration += " = " + *field.initial_value;
  }
  lines.push_back(declaration + ";");
  return lines;
}

Lines JavaCodeGenerator::_generate_getter(const JavaField& field, int depth) const {
  return {
      indent_for(depth) + "public " + declared_type(field) + " " + accessor_name("get", field.name) + "() {",
      indent_for(depth + 1) + "return this." + field.name + ";",
      indent_for(depth) + "}",
  };
}

Lines JavaCodeGenerator::_generate_setter(const JavaField& field, int depth) const {
  return {
      indent_for(depth) + "public void " + accessor_name("set", field.name) + "(" + declared_type(field) + " " +
          field.name + ") {",
      indent_for(depth + 1) + "this." + field.name + " = " + field.name + ";",
      indent_for(depth) + "}",
  };
}

Lines JavaCodeGenerator::_generate_toString(const JavaClass& cls, int depth) const {
  const std::string member_indent = indent_for(depth + 2);
  Lines lines{
      indent_for(depth) + "@Override",
      indent_for(depth) + "public String toString() {",
      indent_for(depth + 1) + "return \"" + cls.name + "{\" +",
  };
  for (std::size_t i = 0; i < cls.fields.size(); ++i) {
    const std::string& name = cls.fields[i].name;
    const std::string lead = i == 0 ? "\"" : "\", ";
    if (cls.fields[i].java_type == "String") {
      lines.push_back(member_indent + lead + name + "='\" + " + name + " + '\\'' +");
    } else {
      lines.push_back(member_indent + lead + name + "=\" + " + name + " +");
    }
  }
  lines.push_back(member_indent + "\"}'\";");
  lines.push_back(indent_for(depth) + "}");
  return lines;
}

Lines JavaCodeGenerator::_generate_method(const JavaMethod& method, int depth) const {
  const std::string indent = indent_for(depth);
  Lines lines;
  if (options_.generate_javadoc && !method.comment.empty()) {
    lines.push_back(indent + "/**");
    lines.push_back(indent + " * " + method.comment);
    lines.push_back(indent + " */");
  }
  std::string parameters;
  for (std::size_t i = 0; i < method.parameters.size(); ++i) {
    if (i > 0) parameters += ", ";
    parameters += method.parameters[i].first + " " + method.parameters[i].second;
  }
  lines.push_back(indent + method.access + " " + method.return_type + " " + method.name + "(" + parameters + ") {");
  if (method.body_statements.empty()) {
    lines.push_back(indent_for(depth + 1) + "// TODO: Implement method body");
  } else {
    append(lines, _generate_statements(method.body_statements, depth + 1));
  }
  lines.push_back(indent + "}");
  return lines;
}

Lines JavaCodeGenerator::_generate_statements(std::span<const Statement> statements, int depth) const {
  Lines lines;
  for (const Statement& stmt : statements) append(lines, _generate_statement(stmt, depth));
  return lines;
}

std::string JavaCodeGenerator::_box_type(std::string_view type_name) {
  return std::string(look_up(BOXED_TYPES, type_name).value_or(type_name));
}

std::optional<std::string> JavaCodeGenerator::_get_field_initializer(const JavaField& field) {
  if (field.initial_value && !field.initial_value->empty()) return *field.initial_value;
  if (field.is_array) return "new ArrayList<>()";
  if (auto fallback = look_up(TYPE_DEFAULTS, field.java_type)) return std::string(*fallback);
  return std::nullopt;
}

bool JavaCodeGenerator::_has_statement_type(std::span<const Statement> statements, StatementType type) {
  // Statements nest as deep as the source does, so the walk keeps its own stack
  // of lists still to visit instead of recursing.
  std::vector<std::span<const Statement>> pending{statements};
  while (!pending.empty()) {
    const std::span<const Statement> list = pending.back();
    pending.pop_back();
    if (list.empty()) continue;
    const Statement& stmt = list.front();
    if (stmt.type == type) return true;
    // Pushed in reverse so that the search order is: the statement's children,
    // its else branch, each WHEN branch, then the statement's next sibling.
    pending.push_back(list.subspan(1));
    for (auto when = stmt.when_blocks.rbegin(); when != stmt.when_blocks.rend(); ++when) {
      pending.emplace_back(when->statements);
    }
    pending.emplace_back(stmt.else_children);
    pending.emplace_back(stmt.children);
  }
  return false;
}

}  // namespace cobridge
