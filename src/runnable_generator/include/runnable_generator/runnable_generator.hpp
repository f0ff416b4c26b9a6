// The runnable back-end: one Java class per COBOL program that compiles against
// the cobridge.runtime package and behaves as the COBOL does. The runtime's
// sources are embedded and written beside the programs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"

namespace cobridge {

struct RunnableClass {
  std::string package_name;
  std::string name;
  std::string text;
  std::string program_id;       // as the COBOL names it (CALL target), upper-cased
  std::size_t unsupported = 0;  // statements that fail loudly when reached
};

// The class name the runnable form gives a program (the readable form's main class name).
std::string runnable_class_name(const CobolProgram& program);

RunnableClass render_runnable_program(const CobolProgram& program, const std::string& package_name);

// One source file of the runtime: its class name and text.
struct RuntimeSource {
  std::string_view name;
  std::string_view text;
};
// Every runtime source, in package cobridge.runtime.
const std::vector<RuntimeSource>& runtime_sources();
inline constexpr std::string_view RUNTIME_PACKAGE = "cobridge.runtime";

// The class that maps CALL names to the programs of a package (written once per
// package at the end of a batch): `programs` pairs each PROGRAM-ID with its class.
inline constexpr std::string_view PROGRAM_REGISTRY_CLASS = "CobolPrograms";
std::string render_program_registry(const std::string& package_name,
                                    const std::vector<std::pair<std::string, std::string>>& programs);

}  // namespace cobridge
