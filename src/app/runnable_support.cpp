/*
 * Writes the runtime sources under one package, then groups the programs by package and writes one
 * registry class for each package that has any.
 */
#include "runnable_support.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "java_generator/class_file_output.hpp"
#include "runnable_generator/runnable_generator.hpp"

namespace cobridge {

void write_runnable_support(const std::filesystem::path& output, const std::vector<RunnableProgram>& programs) {
  ClassPathResolver paths(output);
  for (const RuntimeSource& source : runtime_sources()) {
    write_file_if_changed(paths.resolve(RUNTIME_PACKAGE, source.name), source.text);
  }
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> by_package;
  for (const RunnableProgram& program : programs) {
    std::string id = program.program_id;
    // Takes off one pair of matching quotes, so 'pay01' in quotes becomes pay01. The size test
    // keeps a lone quote character from counting as both ends.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
      id = id.substr(1, id.size() - 2);
    }
    // Upper-casing before the duplicate test below makes pay01 and PAY01 one entry. std::toupper
    // is undefined for negative values, hence the cast to unsigned char.
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto& list = by_package[program.package_name];
    // The first program of a name is the one a CALL reaches.
    if (std::none_of(list.begin(), list.end(), [&id](const auto& entry) { return entry.first == id; })) {
      list.emplace_back(id, program.class_name);
    }
  }
  for (const auto& [package_name, list] : by_package) {
    write_file_if_changed(paths.resolve(package_name, PROGRAM_REGISTRY_CLASS),
                          render_program_registry(package_name, list));
  }
}

}  // namespace cobridge
