#include "class_rendering.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "java_generator/class_file_output.hpp"
#include "method_body.hpp"
#include "render_limits.hpp"
#include "statement_dispatch.hpp"
#include "support/unicode_text.hpp"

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

// A comment's text inside a block comment, which its first "*/" would end.
std::string comment_text(std::string_view comment) {
  std::string out;
  out.reserve(comment.size());
  for (std::size_t i = 0; i < comment.size(); ++i) {
    out += comment[i];
    if (comment[i] == '*' && i + 1 < comment.size() && comment[i + 1] == '/') out += '\\';
  }
  return out;
}

// What the constructor assigns to a field: its initial value, a new list, or
// the default of its type.
std::optional<std::string_view> field_initializer(const JavaField& field) {
  if (field.initial_value && !field.initial_value->empty()) return *field.initial_value;
  if (field.is_array) return "new ArrayList<>()";
  return look_up(TYPE_DEFAULTS, field.java_type);
}

// A unicode escape is read before anything else in a Java source, in comments
// too: the COBOL text quoted in a comment could hold one (C:\users) or one that
// ends the line. The generated code itself never writes one, and its string
// literals double every backslash, so each odd run of backslashes before a "u"
// gets one more backslash and the text reads as written.
void neutralize_unicode_escapes(std::string& text) {
  std::size_t pos = text.find('\\');
  if (pos == std::string::npos) return;
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t copied = 0;
  while (pos != std::string::npos) {
    std::size_t end = pos;
    while (end < text.size() && text[end] == '\\') ++end;
    if ((end - pos) % 2 == 1 && end < text.size() && text[end] == 'u') {
      out.append(text, copied, end - copied);
      out += '\\';
      copied = end;
    }
    pos = text.find('\\', end);
  }
  if (copied == 0) return;
  out.append(text, copied, std::string::npos);
  text = std::move(out);
}

struct ClassText {
  std::string text;
  std::size_t statements_as_comments = 0;
  ClassLineOrigins origins;
};

ClassText render_class_text(const JavaClass& cls, const TransformOptions& options, std::size_t size_hint) {
  ClassText rendered;
  std::string& text = rendered.text;
  text.reserve(size_hint);
  TextSink out(text, &rendered.origins);
  if (!cls.package_name.empty()) {
    out.line({"package ", cls.package_name, ";"});
    out.open_line();
  }
  if (!cls.imports.empty()) {
    // The set orders by byte, which for UTF-8 is code point order. An entry
    // that is a comment (a note that imports are missing) is written as the
    // comment line it is: an import of it would not parse.
    for (const std::string& imp : cls.imports) {
      if (imp.starts_with("//")) {
        out.line(imp);
      } else {
        out.line({"import ", imp, ";"});
      }
    }
    out.open_line();
  }
  if (options.generate_javadoc && !cls.comment.empty()) {
    out.line("/**");
    out.line({" * ", comment_text(cls.comment)});
    out.line(" */");
  }
  if (cls.is_enum) {
    _generate_enum(out, cls);
  } else if (cls.is_data_class) {
    _generate_data_class(out, cls, options);
  } else {
    _generate_regular_class(out, cls, options);
  }
  neutralize_unicode_escapes(text);
  rendered.statements_as_comments = out.statements_as_comments();
  return rendered;
}

}  // namespace

std::string _generate_class(const JavaClass& cls, const TransformOptions& options, std::size_t* statements_as_comments,
                            ClassLineOrigins* origins) {
  // Statements render recursively, one level per nesting level, and every level
  // indents all lines inside it once more. A class that cannot fit the size
  // limit is refused before its text is built; a deeply nested one is rendered
  // on a thread whose stack is sized for its depth.
  const RenderEstimate estimate = estimate_rendering(cls);
  check_generated_size(cls, estimate.minimum_bytes, estimate.max_nesting);
  ClassText rendered;
  if (estimate.max_nesting <= INLINE_RENDER_NESTING) {
    rendered = render_class_text(cls, options, estimate.minimum_bytes);
  } else {
    rendered.text = run_with_stack(RENDER_STACK_BASE + estimate.max_nesting * RENDER_STACK_PER_LEVEL, [&] {
      ClassText deep = render_class_text(cls, options, estimate.minimum_bytes);
      rendered.statements_as_comments = deep.statements_as_comments;
      rendered.origins = std::move(deep.origins);
      return std::move(deep.text);
    });
  }
  check_generated_size(cls, rendered.text.size());
  if (statements_as_comments) *statements_as_comments = rendered.statements_as_comments;
  if (origins) *origins = std::move(rendered.origins);
  return std::move(rendered.text);
}

std::filesystem::path _write_class(const JavaClass& cls, const std::filesystem::path& output_folder,
                                   const TransformOptions& options) {
  const ClassTarget target = ClassPathResolver(output_folder).resolve(cls.package_name, cls.name);
  write_file_if_changed(target, _generate_class(cls, options));
  return target.path;
}

void _generate_enum(LineSink& out, const JavaClass& cls) {
  out.line({"public enum ", cls.name, " {"});
  const Indent indent(1);
  for (std::size_t i = 0; i < cls.enum_values.size(); ++i) {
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
    if (auto init = field_initializer(field)) out.line({body, "this.", field.name, " = ", *init, ";"});
  }
  out.line({member, "}"});
}

}  // namespace

void _generate_data_class(LineSink& out, const JavaClass& cls, const TransformOptions& options) {
  write_class_header(out, cls);
  out.open_line();
  for (const JavaClass& inner : cls.inner_classes) {
    PrefixSink nested(out, INDENT_UNIT);
    _generate_data_class(nested, inner, options);
    out.open_line();
  }
  for (const JavaField& field : cls.fields) _generate_field(out, field, 1, options);
  out.open_line();
  write_constructor(out, cls);
  out.open_line();
  if (options.generate_getters_setters) {
    for (const JavaField& field : cls.fields) {
      _generate_getter(out, field, 1);
      out.open_line();
      _generate_setter(out, field, 1);
      out.open_line();
    }
  }
  if (options.generate_toString) {
    _generate_toString(out, cls, 1);
    out.open_line();
  }
  out.line("}");
}

void _generate_regular_class(LineSink& out, const JavaClass& cls, const TransformOptions& options) {
  write_class_header(out, cls);
  out.open_line();
  for (const JavaField& field : cls.fields) _generate_field(out, field, 1, options);
  out.open_line();

  const Indent member(1);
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
    _generate_method(out, method, 1, options);
    out.open_line();
  }

  const auto entry =
      std::find_if(cls.methods.begin(), cls.methods.end(), [](const JavaMethod& m) { return m.is_main_entry; });
  if (entry != cls.methods.end()) {
    const Indent body(2);
    out.line({member, "public static void main(String[] args) {"});
    out.line({body, cls.name, " program = new ", cls.name, "();"});
    out.line({body, "program.", entry->name, "();"});
    out.line({member, "}"});
    out.open_line();
  }
  out.line("}");
}

namespace {

// The declared type: List<Boxed> for an array.
std::string declared_type(const JavaField& field) {
  if (!field.is_array) return field.java_type;
  return "List<" + _box_type(field.java_type) + ">";
}

// "getWsName" from "get" and "wsName": the first character upper-cased.
std::string accessor_name(std::string_view verb, std::string_view field_name) {
  std::string out(verb);
  const std::string_view first = text::first_chars(field_name, 1);
  const unsigned char c = first.empty() ? 0 : static_cast<unsigned char>(first.front());
  if (first.size() == 1 && c < 0x80) {
    out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  } else {
    out += text::to_upper(first);
  }
  out += field_name.substr(first.size());
  return out;
}

// A public method of one statement: "public {head} {", the statement one level
// deeper, and the closing brace.
void write_one_statement_method(LineSink& out, int depth, std::initializer_list<std::string_view> head,
                                std::initializer_list<std::string_view> statement) {
  const Indent indent(depth);
  std::string& line = out.open_line();
  line += indent;
  line += "public ";
  for (std::string_view p : head) line += p;
  line += " {";
  std::string& body = out.open_line();
  body += Indent(depth + 1);
  for (std::string_view p : statement) body += p;
  out.line({indent, "}"});
}

}  // namespace

void _generate_field(LineSink& out, const JavaField& field, int depth, const TransformOptions& options) {
  const SourceLineScope from(out, field.source_line);
  const Indent indent(depth);
  if (options.generate_javadoc && !field.comment.empty()) {
    out.line({indent, "/** ", comment_text(field.comment), " */"});
  }
  if (!field.original_cobol_name.empty()) {
    std::string& origin = out.open_line();
    origin += indent;
    origin += "// COBOL: ";
    origin += field.original_cobol_name;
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
  declaration += declared_type(field);
  declaration += ' ';
  declaration += field.name;
  if (field.is_array) {
    declaration += " = new ArrayList<>()";
  } else if (field.initial_value) {
    declaration += " = ";
    declaration += *field.initial_value;
  }
  declaration += ';';
}

void _generate_getter(LineSink& out, const JavaField& field, int depth) {
  write_one_statement_method(out, depth, {declared_type(field), " ", accessor_name("get", field.name), "()"},
                             {"return this.", field.name, ";"});
}

void _generate_setter(LineSink& out, const JavaField& field, int depth) {
  write_one_statement_method(
      out, depth, {"void ", accessor_name("set", field.name), "(", declared_type(field), " ", field.name, ")"},
      {"this.", field.name, " = ", field.name, ";"});
}

void _generate_toString(LineSink& out, const JavaClass& cls, int depth) {
  const Indent indent(depth);
  const Indent body(depth + 1);
  const Indent member_indent(depth + 2);
  out.line({indent, "@Override"});
  out.line({indent, "public String toString() {"});
  out.line({body, "return \"", cls.name, "{\" +"});
  for (std::size_t i = 0; i < cls.fields.size(); ++i) {
    const std::string& name = cls.fields[i].name;
    const std::string_view lead = i == 0 ? "\"" : "\", ";
    if (cls.fields[i].java_type == "String") {
      out.line({member_indent, lead, name, "='\" + ", name, " + '\\'' +"});
    } else {
      out.line({member_indent, lead, name, "=\" + ", name, " +"});
    }
  }
  out.line({member_indent, "\"}'\";"});
  out.line({indent, "}"});
}

void _generate_method(LineSink& out, const JavaMethod& method, int depth, const TransformOptions& options) {
  const SourceLineScope from(out, method.source_line);
  const Indent indent(depth);
  if (options.generate_javadoc && !method.comment.empty()) {
    out.line({indent, "/**"});
    out.line({indent, " * ", comment_text(method.comment)});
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
    head += method.parameters[i].first;
    head += ' ';
    head += method.parameters[i].second;
  }
  head += ") {";
  if (method.body_statements.empty()) {
    out.line({Indent(depth + 1), "// TODO: Implement method body"});
  } else {
    write_method_body(out, method.body_statements, depth + 1);
  }
  out.line({indent, "}"});
}

std::string _box_type(std::string_view type_name) {
  return std::string(look_up(BOXED_TYPES, type_name).value_or(type_name));
}

std::optional<std::string> _get_field_initializer(const JavaField& field) {
  if (auto init = field_initializer(field)) return std::string(*init);
  return std::nullopt;
}

bool _has_statement_type(std::span<const Statement> statements, StatementType type) {
  // Statements nest as deep as the source does, so the walk keeps its own stack
  // of lists still to visit instead of recursing.
  std::vector<std::span<const Statement>> pending{statements};
  std::vector<std::span<const Statement>> nested;
  while (!pending.empty()) {
    const std::span<const Statement> list = pending.back();
    pending.pop_back();
    if (list.empty()) continue;
    const Statement& stmt = list.front();
    if (stmt.type == type) return true;
    // Pushed in reverse so that the search order is: the statement's nested
    // lists in their order (children, else branch, WHEN branches, phrases),
    // then the statement's next sibling.
    pending.push_back(list.subspan(1));
    nested.clear();
    for_each_nested_list(stmt, [&](const std::vector<Statement>& statements) { nested.emplace_back(statements); });
    pending.insert(pending.end(), nested.rbegin(), nested.rend());
  }
  return false;
}

}  // namespace cobridge
