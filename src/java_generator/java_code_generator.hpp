// JavaCodeGenerator renders a JavaProject as Java source files and translates
// each procedure statement into Java lines while rendering method bodies.
//
// Renderers and translators write lines into a sink (the class text as it grows);
// the forms that return a list of lines collect from the same writers. A line
// carries its own indentation and no line end. The steps are public so that
// tests can drive them.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

class Indent;
class LineSink;
using Lines = std::vector<std::string>;

// The five kinds of class a project holds, in the order they are written.
enum class ClassKind { MAIN, DATA, ENUM, FILE_HANDLER, SERVICE };

// A class rendered to text but not yet written: the writer places it by package and name.
struct RenderedClass {
  ClassKind kind = ClassKind::MAIN;
  std::string package_name;
  std::string name;
  std::string text;
};

// A project's classes in write order. Rendering can be done away from the writing
// (on another thread); writing them gives the same files as generate_project.
// When rendering failed, `classes` holds those rendered before the failure and
// `failure` says why: writing places them and then raises the failure.
struct RenderedProject {
  std::vector<RenderedClass> classes;
  std::exception_ptr failure;
};

class JavaCodeGenerator {
 public:
  explicit JavaCodeGenerator(TransformOptions options = {});

  const TransformOptions& options() const { return options_; }
  // The indentation unit: four blanks.
  static constexpr std::string_view indent_unit() { return "    "; }
  static std::string indent_for(int depth);

  // Class file writer. A class file that already holds exactly the text is left alone.
  void generate_project(const JavaProject& project, const std::filesystem::path& output_folder) const;
  std::filesystem::path _write_class(const JavaClass& cls, const std::filesystem::path& output_folder) const;
  // generate_project in two steps: render every class (no file system access), then
  // write them in order. `written` receives each file's real path as it is written.
  RenderedProject render_project(const JavaProject& project) const;
  static void write_rendered(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                             std::vector<std::filesystem::path>* written = nullptr);
  std::string generate_class(const JavaClass& cls) const;
  Lines _generate_enum(const JavaClass& cls) const;
  Lines _generate_data_class(const JavaClass& cls) const;
  Lines _generate_regular_class(const JavaClass& cls) const;
  Lines _generate_field(const JavaField& field, int depth) const;
  Lines _generate_getter(const JavaField& field, int depth) const;
  Lines _generate_setter(const JavaField& field, int depth) const;
  Lines _generate_toString(const JavaClass& cls, int depth) const;
  Lines _generate_method(const JavaMethod& method, int depth) const;
  static std::string _box_type(std::string_view type_name);
  static std::optional<std::string> _get_field_initializer(const JavaField& field);
  static bool _has_statement_type(std::span<const Statement> statements, StatementType type);
  // The steps above that render a class or its members, writing into a sink.
  void _write_enum(LineSink& out, const JavaClass& cls) const;
  void _write_data_class(LineSink& out, const JavaClass& cls) const;
  void _write_regular_class(LineSink& out, const JavaClass& cls) const;
  void _write_field(LineSink& out, const JavaField& field, int depth) const;
  void _write_getter(LineSink& out, const JavaField& field, int depth) const;
  void _write_setter(LineSink& out, const JavaField& field, int depth) const;
  void _write_toString(LineSink& out, const JavaClass& cls, int depth) const;
  void _write_method(LineSink& out, const JavaMethod& method, int depth) const;

  // Statement translation. Every translator writes the lines of one statement
  // into the sink, each line led by the indent of the statement's depth.
  void _generate_statement(LineSink& out, const Statement& stmt, int depth) const;
  void _generate_statements(LineSink& out, std::span<const Statement> statements, int depth) const;

  // Data statements.
  void _gen_move(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_add(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_subtract(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_multiply(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_divide(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_compute(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_initialize(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_string_stmt(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_set(LineSink& out, const Statement& stmt, const Indent& indent) const;

  // Control flow, the one-line kinds and the fallback for kinds without a translation.
  void _gen_if(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_evaluate(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_perform(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_stop_run(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_return(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_continue(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_go_to(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_todo(LineSink& out, const Statement& stmt, const Indent& indent) const;

  // Operands, conditions and expressions.
  std::string _convert_operand(std::string_view cobol_operand) const;
  std::string _convert_condition(std::string_view cobol_condition) const;
  std::string _convert_expression(std::string_view cobol_expr) const;
  std::vector<std::string> _split_display_args(std::string_view text) const;
  std::string _extract_after(std::string_view text, std::string_view keyword) const;

  // Console and file statements.
  void _gen_display(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_accept(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_open(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_close(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_read(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_write(LineSink& out, const Statement& stmt, const Indent& indent) const;

  // Interoperation statements.
  void _gen_call(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_xml_generate(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_xml_parse(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_json_generate(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_json_parse(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_invoke(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_enter(LineSink& out, const Statement& stmt, const Indent& indent) const;
  void _gen_exec(LineSink& out, const Statement& stmt, const Indent& indent) const;

 private:
  TransformOptions options_;
};

}  // namespace cobridge
