// JavaCodeGenerator renders a JavaProject as Java source files, translating
// each procedure statement into Java lines while rendering method bodies. The
// rendering and the translators behind it are the generator's own
// (class_rendering.hpp, statement_dispatch.hpp and the headers they include).
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "java_generator/java_line_map.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

// The five kinds of class a project holds, in the order they are written.
enum class ClassKind { MAIN, DATA, ENUM, FILE_HANDLER, SERVICE };

// A class rendered to text but not yet written: the writer places it by package and name.
struct RenderedClass {
  ClassKind kind = ClassKind::MAIN;
  std::string package_name;
  std::string name;
  std::string text;
  std::size_t statements_as_comments = 0;  // statements the text holds only as comments
  ClassLineOrigins origins;                // the COBOL line each line of the text was made from
  std::size_t runnable_unsupported = 0;    // runnable form: statements that fail loudly when reached
  std::string program_id;                  // runnable form: the PROGRAM-ID, for CALL
  bool runnable = false;                   // a class of the runnable form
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

  // Writes every class of the project into its package folder below
  // `output_folder`. A class file that already holds exactly the text is left alone.
  void generate_project(const JavaProject& project, const std::filesystem::path& output_folder) const;
  // generate_project in two steps: render every class (no file system access), then
  // write them in order. `written` receives each file's real path as it is written.
  RenderedProject render_project(const JavaProject& project) const;
  static void write_rendered(const RenderedProject& rendered, const std::filesystem::path& output_folder,
                             std::vector<std::filesystem::path>* written = nullptr);
  // The full text of the class's file.
  std::string generate_class(const JavaClass& cls) const;

 private:
  TransformOptions options_;
};

}  // namespace cobridge
