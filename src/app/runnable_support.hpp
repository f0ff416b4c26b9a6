// What a runnable batch writes once, after its programs: the Java runtime under
// OUTPUT/cobridge/runtime/ and, per package, the class that finds the programs
// a CALL names.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cobridge {

struct RunnableProgram {
  std::string package_name;
  std::string program_id;
  std::string class_name;
};

// Writes each file whole or not at all; files that already hold the text are left alone.
void write_runnable_support(const std::filesystem::path& output, const std::vector<RunnableProgram>& programs);

}  // namespace cobridge
