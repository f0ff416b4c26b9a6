// What the per-file conversion tells its front end, step by step. Each front end
// says it in its own words: the console batch gathers one block of lines per file,
// the window logs every step as it happens. Every call does nothing by default.
#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

#include "cobol_parser/copybook_expander.hpp"
#include "cobol_parser/program_model.hpp"
#include "driver/class_registry.hpp"
#include "driver/source_discovery.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/java_model.hpp"
#include "vendor_extensions/vendor_dialect.hpp"

namespace cobridge {

// The warning for ConversionObserver::procedure_not_converted, as both front ends word it.
inline constexpr std::string_view PROCEDURE_NOT_CONVERTED_WARNING =
    "  Warning: PROCEDURE DIVISION not converted: the main class has no method";

class ConversionObserver {
 public:
  virtual ~ConversionObserver() = default;

  // The file is about to be read and parsed.
  virtual void started(const SourceFile& file) {}
  // The source's text as read and decoded, before it is parsed.
  virtual void source_read(std::string_view text) {}
  // The source is parsed; `copybooks` tells what the parse expanded and missed.
  virtual void parsed(const CopybookReport& copybooks) {}
  virtual void dialect_detected(VendorType vendor) {}
  virtual void dialect_chosen(std::string_view code) {}
  // The detection failed and the file goes on with the program's default dialect.
  virtual void dialect_warning(const std::exception_ptr& failure) {}
  // The parsed program with its dialect set, before it is transformed.
  virtual void program_facts(const CobolProgram& program) {}
  virtual void transforming() {}
  virtual void transformed(const JavaProject& project) {}
  // The main class has no method although the PROCEDURE DIVISION has text: what
  // it holds was not converted.
  virtual void procedure_not_converted() {}
  virtual void generating() {}
  // A class got another name: its file was taken by another program of the run.
  virtual void class_renamed(const ClassRename& rename) {}
  // The classes' texts, before they are written.
  virtual void rendered(const RenderedProject& rendered) {}
  // All `classes` classes of the file are written.
  virtual void succeeded(std::size_t classes) {}
  // The file failed in `step`: "parse", "dialect detection", "transform" or "generate".
  virtual void failed(const std::exception_ptr& failure, std::string_view step) {}
};

}  // namespace cobridge
