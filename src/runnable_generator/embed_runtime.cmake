# Turns the runtime's Java sources into a C++ file of string constants, so the
# executable can write the runtime beside the programs it converts.
# Inputs: RUNTIME_DIR (folder of .java files), OUTPUT (the .cpp to write).
file(GLOB sources "${RUNTIME_DIR}/*.java")
list(SORT sources)
set(body "")
set(entries "")
set(index 0)
foreach(source ${sources})
  get_filename_component(name "${source}" NAME_WE)
  file(READ "${source}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char kSource${index}[] = {${bytes} 0};\n")
  string(APPEND entries "      {\"${name}\", std::string_view(kSource${index}, sizeof kSource${index} - 1)},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(text "// Generated from runtime/cobridge/runtime/*.java: do not edit.
#include \"runnable_generator/runnable_generator.hpp\"

namespace cobridge {
namespace {
${body}}  // namespace

const std::vector<RuntimeSource>& runtime_sources() {
  static const std::vector<RuntimeSource> sources = {
${entries}  };
  return sources;
}

}  // namespace cobridge
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
