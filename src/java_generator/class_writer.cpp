// Renders the Java class model as source text: package and import lines, class
// comment, and the bodies of enumerations, data classes and regular classes.
#include <algorithm>
#include <array>
#include <utility>

#include "support/unicode_text.hpp"
#include "java_generator/class_file_output.hpp"
#include "java_generator/class_file_writing.hpp"
#include "java_generator/java_code_generator.hpp"
#include "java_generator/line_sink.hpp"
#include "java_generator/render_limits.hpp"

namespace cobridge {
namespace {

// Turns one class of the model into Java text and, for a whole project, carries each class on to a
// file. generate_class is the centre: it estimates size and nesting first, renders through a sink,
// then checks the real size. The _write_ methods append lines to whatever sink they are given, so
// the same code serves whole classes, nested classes and the _generate_ methods, which return the
// lines of one part. Projects go out either directly with generate_project, or in two steps with
// render_project followed by write_rendered. The tables below hold the type knowledge that
// declarations and constructors share.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> BOXED_TYPES = {{
    {"int", "Integer"},
    {"long", "Long"},
    {"double", "Double"},
    {"float", "Float"},
    {"boolean", "Boolean"},
    {"char", "Character"},
}};

// A type without an entry, such as char, gets no assignment in the constructor and keeps the value
// Java gives an unassigned field.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> TYPE_DEFAULTS = {{
    {"int", "0"},
    {"long", "0L"},
    {"double", "0.0"},
    {"float", "0.0f"},
    {"boolean", "false"},
    {"String", "\"\""},
    {"BigDecimal", "BigDecimal.ZERO"},
}};

// An exact, case-sensitive search from the front. The caller decides what a miss means: boxing
// falls back to the type name itself, while an initializer is left out.
std::optional<std::string_view> look_up(std::span<const std::pair<std::string_view, std::string_view>> table,
                                        std::string_view key) {
  for (const auto& [from, to] : table) {
    if (from == key) return to;
  }
  return std::nullopt;
}

// What the constructor assigns to a field: its initial value, a new list, or
// the default of its type.
std::optional<std::string_view> field_initializer(const JavaField& field) {
  // An initial value that is present but empty counts as none, so an int field holding one still
  // gets "0" from the table.
  if (field.initial_value && !field.initial_value->empty()) return *field.initial_value;
  if (field.is_array) return "new ArrayList<>()";
  return look_up(TYPE_DEFAULTS, field.java_type);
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
  // A project without a main class simply starts with the data classes.
  if (project.main_class) visit(ClassKind::MAIN, *project.main_class);
  // Pointers keep the vectors from being copied into the table; the order of the rows is the order
  // of the visits.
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

// An exception while a class is rendered or written leaves this method at once, so files of
// earlier classes are already on disk by then. render_project is the way to render without
// touching the disk.
void JavaCodeGenerator::generate_project(const JavaProject& project, const std::filesystem::path& output_folder) const {
  create_folders(output_folder);
  // As _write_class for each class, with the folders resolved once for the project;
  // one class text at a time is in memory.
  ClassPathResolver paths(output_folder);
  for_each_class(project, [&](ClassKind, const JavaClass& cls) {
    const ClassTarget target = paths.resolve(cls.package_name, cls.name);
    write_file_if_changed(target.path, generate_class(cls), target.may_exist);
  });
}

// An exception does not leave this method: it is stored in the result beside the classes finished
// before it, and the classes after it are not rendered. A caller must look at failure to tell a
// complete result from a partial one.
RenderedProject JavaCodeGenerator::render_project(const JavaProject& project) const {
  RenderedProject rendered;
  try {
    for_each_class(project, [&](ClassKind kind, const JavaClass& cls) {
      std::string text = generate_class(cls);
      // Kind, package and name travel with the text because the model itself is not handed to
      // write_rendered.
      rendered.classes.push_back({kind, cls.package_name, cls.name, std::move(text)});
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

// The path is worked out before rendering, so a failure there costs no rendering. The path is
// returned whether or not the file's content had to change.
std::filesystem::path JavaCodeGenerator::_write_class(const JavaClass& cls,
                                                      const std::filesystem::path& output_folder) const {
  const std::filesystem::path target = contained_class_path(output_folder, cls.package_name, cls.name);
  write_file_if_changed(target, generate_class(cls));
  return target;
}

namespace {

std::string render_class_text(const JavaCodeGenerator& generator, const JavaClass& cls, std::size_t size_hint) {
  std::string text;
  // The estimate is only a lower bound, so the string may still grow; reserving just saves the
  // early reallocations.
  text.reserve(size_hint);
  TextSink out(text);
  if (!cls.package_name.empty()) {
    out.line({"package ", cls.package_name, ";"});
    // A line that is opened and left unfilled becomes a blank line; the writers below separate
    // members the same way.
    out.open_line();
  }
  if (!cls.imports.empty()) {
    // The set orders by byte, which for UTF-8 is code point order.
    for (const std::string& imp : cls.imports) out.line({"import ", imp, ";"});
    out.open_line();
  }
  if (generator.options().generate_javadoc && !cls.comment.empty()) {
    out.line("/**");
    out.line({" * ", cls.comment});
    out.line(" */");
  }
  // The enum flag is tested first, so a class with both flags set is written as an enum.
  if (cls.is_enum) {
    generator._write_enum(out, cls);
  } else if (cls.is_data_class) {
    generator._write_data_class(out, cls);
  } else {
    generator._write_regular_class(out, cls);
  }
  return text;
}

}  // namespace

std::string JavaCodeGenerator::generate_class(const JavaClass& cls) const {
  // Statements render recursively, one level per nesting level, and every level
  // indents all lines inside it once more. A class that cannot fit the size
  // limit is refused before its text is built; a deeply nested one is rendered
  // on a thread whose stack is sized for its depth.
  const RenderEstimate estimate = estimate_rendering(cls);
  // The estimate stops an oversized class before any memory is spent on its text.
  check_generated_size(cls, estimate.minimum_bytes, estimate.max_nesting);
  std::string text;
  // The limit is inclusive: nesting equal to INLINE_RENDER_NESTING still renders on the calling
  // thread.
  if (estimate.max_nesting <= INLINE_RENDER_NESTING) {
    text = render_class_text(*this, cls, estimate.minimum_bytes);
  } else {
    // The stack grows linearly with the nesting, a fixed base plus a share per level. The lambda
    // borrows cls and estimate by reference, so both have to stay alive until the text comes back.
    text = run_with_stack(RENDER_STACK_BASE + estimate.max_nesting * RENDER_STACK_PER_LEVEL,
                          [&] { return render_class_text(*this, cls, estimate.minimum_bytes); });
  }
  // Checked again with the real length, since a class can pass on its minimum size and still come
  // out larger.
  check_generated_size(cls, text.size());
  return text;
}

// Like the other _generate_ methods, it runs the matching _write_ method on a collecting sink, so
// output changes belong in the _write_ method.
Lines JavaCodeGenerator::_generate_enum(const JavaClass& cls) const {
  return collect_lines([&](LineSink& out) { _write_enum(out, cls); });
}

void JavaCodeGenerator::_write_enum(LineSink& out, const JavaClass& cls) const {
  out.line({"public enum ", cls.name, " {"});
  const Indent indent(1);
  for (std::size_t i = 0; i < cls.enum_values.size(); ++i) {
    // Values A and B give "A," and "B;". An enum without values gets no line here, only its
    // braces.
    out.line({indent, cls.enum_values[i], i + 1 < cls.enum_values.size() ? "," : ";"});
  }
  out.line("}");
}

namespace {

void write_class_header(LineSink& out, const JavaClass& cls) {
  std::string& header = out.open_line();
  header += "public class ";
  header += cls.name;
  if (!cls.extends.empty()) {
    header += " extends ";
    header += cls.extends;
  }
  for (std::size_t i = 0; i < cls.implements.size(); ++i) {
    // Interfaces A and B give " implements A, B"; an empty list adds nothing to the header.
    header += i == 0 ? " implements " : ", ";
    header += cls.implements[i];
  }
  header += " {";
}

void write_constructor(LineSink& out, const JavaClass& cls) {
  const Indent member(1);
  const Indent body(2);
  out.line({member, "public ", cls.name, "() {"});
  for (const JavaField& field : cls.fields) {
    // Fields without an initializer are skipped, so they get no line in the constructor.
    if (auto init = field_initializer(field)) out.line({body, "this.", field.name, " = ", *init, ";"});
  }
  out.line({member, "}"});
}

}  // namespace

Lines JavaCodeGenerator::_generate_data_class(const JavaClass& cls) const {
  return collect_lines([&](LineSink& out) { _write_data_class(out, cls); });
}

// Writes nested classes first, then fields, constructor, accessors and toString, the last two
// groups depending on the options. Nested classes come through this same method whatever their own
// flags say, and without a package line, imports or class comment.
void JavaCodeGenerator::_write_data_class(LineSink& out, const JavaClass& cls) const {
  write_class_header(out, cls);
  out.open_line();
  for (const JavaClass& inner : cls.inner_classes) {
    // The nested class is written as if it stood at the top level, and the prefix moves each of
    // its lines in by one unit. A class two levels down passes through two prefixes, so no depth
    // has to be handed along.
    PrefixSink nested(out, indent_unit());
    _write_data_class(nested, inner);
    out.open_line();
  }
  for (const JavaField& field : cls.fields) _write_field(out, field, 1);
  out.open_line();
  write_constructor(out, cls);
  out.open_line();
  if (options_.generate_getters_setters) {
    for (const JavaField& field : cls.fields) {
      _write_getter(out, field, 1);
      out.open_line();
      _write_setter(out, field, 1);
      out.open_line();
    }
  }
  if (options_.generate_toString) {
    _write_toString(out, cls, 1);
    out.open_line();
  }
  out.line("}");
}

Lines JavaCodeGenerator::_generate_regular_class(const JavaClass& cls) const {
  return collect_lines([&](LineSink& out) { _write_regular_class(out, cls); });
}

void JavaCodeGenerator::_write_regular_class(LineSink& out, const JavaClass& cls) const {
  write_class_header(out, cls);
  out.open_line();
  for (const JavaField& field : cls.fields) _write_field(out, field, 1);
  out.open_line();

  const Indent member(1);
  // ACCEPT statements are translated to calls of scanner.nextLine(), so the class needs a field of
  // exactly that name as soon as one method holds an ACCEPT, however deeply nested.
  const bool reads_console = std::any_of(cls.methods.begin(), cls.methods.end(), [](const JavaMethod& m) {
    return _has_statement_type(m.body_statements, StatementType::ACCEPT);
  });
  if (reads_console) {
    out.line({member, "private final Scanner scanner = new Scanner(System.in);"});
    out.open_line();
  }

  write_constructor(out, cls);
  out.open_line();
  for (const JavaMethod& method : cls.methods) {
    _write_method(out, method, 1);
    out.open_line();
  }

  // The first method marked as entry wins and later ones are ignored; with none marked, the class
  // gets no main method.
  const auto entry = std::find_if(cls.methods.begin(), cls.methods.end(),
                                  [](const JavaMethod& m) { return m.is_main_entry; });
  if (entry != cls.methods.end()) {
    const Indent body(2);
    out.line({member, "public static void main(String[] args) {"});
    // main is static while the translated methods are called on an object, so it creates one
    // first. For class Payroll with entry run, the body is "Payroll program = new Payroll();" and
    // "program.run();". The call passes no arguments.
    out.line({body, cls.name, " program = new ", cls.name, "();"});
    out.line({body, "program.", entry->name, "();"});
    out.line({member, "}"});
    out.open_line();
  }
  out.line("}");
}

namespace {

// The declared type: List<Boxed> for an array.
void append_declared_type(std::string& out, const JavaField& field) {
  if (!field.is_array) {
    out += field.java_type;
    return;
  }
  out += "List<";
  // Java generics take no primitive types: an int array becomes List<Integer>, while String has no
  // entry in the table and becomes List<String>.
  out += look_up(BOXED_TYPES, field.java_type).value_or(field.java_type);
  out += '>';
}

// "getWsName" from "get" and "wsName": the first character upper-cased.
void append_accessor_name(std::string& out, std::string_view verb, std::string_view field_name) {
  out += verb;
  const std::string_view first = text::first_chars(field_name, 1);
  // An empty name yields 0 here and takes the else branch below, where nothing is added, leaving
  // just the verb.
  const unsigned char c = first.empty() ? 0 : static_cast<unsigned char>(first.front());
  // A one-byte character is upper-cased by arithmetic, and digits or underscores pass unchanged.
  // Anything longer goes through the Unicode mapping.
  if (first.size() == 1 && c < 0x80) {
    out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  } else {
    out += text::to_upper(first);
  }
  // The size is in bytes, so a first character of several bytes is skipped whole.
  out += field_name.substr(first.size());
}

}  // namespace

Lines JavaCodeGenerator::_generate_field(const JavaField& field, int depth) const {
  return collect_lines([&](LineSink& out) { _write_field(out, field, depth); });
}

// Writes up to three lines: the comment, the COBOL origin and the declaration. Only the first
// depends on the generate_javadoc option.
void JavaCodeGenerator::_write_field(LineSink& out, const JavaField& field, int depth) const {
  const Indent indent(depth);
  if (options_.generate_javadoc && !field.comment.empty()) out.line({indent, "/** ", field.comment, " */"});
  if (!field.original_cobol_name.empty()) {
    std::string& origin = out.open_line();
    origin += indent;
    origin += "// COBOL: ";
    origin += field.original_cobol_name;
    // The picture is added only after a name, as in "// COBOL: WS-COUNT PIC 9(4)".
    if (!field.original_picture.empty()) {
      origin += " PIC ";
      origin += field.original_picture;
    }
  }
  std::string& declaration = out.open_line();
  declaration += indent;
  declaration += field.access;
  if (field.is_constant) declaration += " static final";
  declaration += ' ';
  append_declared_type(declaration, field);
  declaration += ' ';
  declaration += field.name;
  // The list comes first, so an initial value on an array field does not appear in its
  // declaration.
  if (field.is_array) {
    declaration += " = new ArrayList<>()";
  } else if (field.initial_value) {
    declaration += " = ";
    declaration += *field.initial_value;
  }
  declaration += ';';
}

Lines JavaCodeGenerator::_generate_getter(const JavaField& field, int depth) const {
  return collect_lines([&](LineSink& out) { _write_getter(out, field, depth); });
}

void JavaCodeGenerator::_write_getter(LineSink& out, const JavaField& field, int depth) const {
  const Indent indent(depth);
  const Indent body(depth + 1);
  std::string& head = out.open_line();
  head += indent;
  head += "public ";
  append_declared_type(head, field);
  head += ' ';
  append_accessor_name(head, "get", field.name);
  head += "() {";
  out.line({body, "return this.", field.name, ";"});
  out.line({indent, "}"});
}

Lines JavaCodeGenerator::_generate_setter(const JavaField& field, int depth) const {
  return collect_lines([&](LineSink& out) { _write_setter(out, field, depth); });
}

void JavaCodeGenerator::_write_setter(LineSink& out, const JavaField& field, int depth) const {
  const Indent indent(depth);
  const Indent body(depth + 1);
  std::string& head = out.open_line();
  head += indent;
  head += "public void ";
  append_accessor_name(head, "set", field.name);
  head += '(';
  append_declared_type(head, field);
  head += ' ';
  head += field.name;
  head += ") {";
  // The parameter has the field's own name and hides it, so "this." is needed for the assignment
  // to reach the field.
  out.line({body, "this.", field.name, " = ", field.name, ";"});
  out.line({indent, "}"});
}

Lines JavaCodeGenerator::_generate_toString(const JavaClass& cls, int depth) const {
  return collect_lines([&](LineSink& out) { _write_toString(out, cls, depth); });
}

void JavaCodeGenerator::_write_toString(LineSink& out, const JavaClass& cls, int depth) const {
  const Indent indent(depth);
  const Indent body(depth + 1);
  const Indent member_indent(depth + 2);
  out.line({indent, "@Override"});
  out.line({indent, "public String toString() {"});
  out.line({body, "return \"", cls.name, "{\" +"});
  for (std::size_t i = 0; i < cls.fields.size(); ++i) {
    const std::string& name = cls.fields[i].name;
    // The first lead only opens the Java string; later ones also put a comma before the name.
    // Fields a and b of type int give "a=" + a + and then ", b=" + b +.
    const std::string_view lead = i == 0 ? "\"" : "\", ";
    // String values are shown between apostrophes. Each field line ends in a plus sign because the
    // closing piece always follows, even after the last field.
    if (cls.fields[i].java_type == "String") {
      out.line({member_indent, lead, name, "='\" + ", name, " + '\\'' +"});
    } else {
      out.line({member_indent, lead, name, "=\" + ", name, " +"});
    }
  }
  out.line({member_indent, "\"}'\";"});
  out.line({indent, "}"});
}

Lines JavaCodeGenerator::_generate_method(const JavaMethod& method, int depth) const {
  return collect_lines([&](LineSink& out) { _write_method(out, method, depth); });
}

void JavaCodeGenerator::_write_method(LineSink& out, const JavaMethod& method, int depth) const {
  const Indent indent(depth);
  if (options_.generate_javadoc && !method.comment.empty()) {
    out.line({indent, "/**"});
    out.line({indent, " * ", method.comment});
    out.line({indent, " */"});
  }
  std::string& head = out.open_line();
  head += indent;
  head += method.access;
  head += ' ';
  head += method.return_type;
  head += ' ';
  head += method.name;
  head += '(';
  for (std::size_t i = 0; i < method.parameters.size(); ++i) {
    if (i > 0) head += ", ";
    // Each parameter pair holds the type first and the name second.
    head += method.parameters[i].first;
    head += ' ';
    head += method.parameters[i].second;
  }
  head += ") {";
  // An empty body gets a marker comment, so the method still shows that it has nothing translated
  // in it.
  if (method.body_statements.empty()) {
    out.line({Indent(depth + 1), "// TODO: Implement method body"});
  } else {
    _generate_statements(out, method.body_statements, depth + 1);
  }
  out.line({indent, "}"});
}

// Gives the same answer as the element type in a list declaration; a type without a boxed form
// comes back unchanged.
std::string JavaCodeGenerator::_box_type(std::string_view type_name) {
  return std::string(look_up(BOXED_TYPES, type_name).value_or(type_name));
}

std::optional<std::string> JavaCodeGenerator::_get_field_initializer(const JavaField& field) {
  // Copied into a string of its own, because the view may point into the field's initial value.
  if (auto init = field_initializer(field)) return std::string(*init);
  return std::nullopt;
}

bool JavaCodeGenerator::_has_statement_type(std::span<const Statement> statements, StatementType type) {
  // Statements nest as deep as the source does, so the walk keeps its own stack
  // of lists still to visit instead of recursing.
  std::vector<std::span<const Statement>> pending{statements};
  while (!pending.empty()) {
    const std::span<const Statement> list = pending.back();
    pending.pop_back();
    // Empty lists are dropped here, which lets the code below push remainders and branches without
    // checking them, and guarantees that front() has an element.
    if (list.empty()) continue;
    const Statement& stmt = list.front();
    if (stmt.type == type) return true;
    // Pushed in reverse so that the search order is: the statement's children,
    // its else branch, each WHEN branch, then the statement's next sibling.
    pending.push_back(list.subspan(1));
    // With two WHEN branches the pushes are the remaining siblings, second WHEN, first WHEN, else
    // branch and children, so the children are popped first. The spans only refer to the
    // statements, so nothing is copied during the walk.
    for (auto when = stmt.when_blocks.rbegin(); when != stmt.when_blocks.rend(); ++when) {
      pending.emplace_back(when->statements);
    }
    pending.emplace_back(stmt.else_children);
    pending.emplace_back(stmt.children);
  }
  return false;
}

}  // namespace cobridge
