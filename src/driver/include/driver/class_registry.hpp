// The class files a run has written, and for which program, so that no program
// replaces a class file that an earlier program of the same run wrote. A class
// whose file is taken by other text gets another name; the same text may share
// the file. Programs are settled in discovery order, so the names do not depend
// on the number of workers, and only this run's files count, so a run over its
// own earlier output gives the same names.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "java_generator/java_code_generator.hpp"
#include "support/text_digest.hpp"

namespace cobridge {

// A class that got another name than the one it was made with.
struct ClassRename {
  ClassKind kind = ClassKind::MAIN;
  std::string wanted;      // the name its file was taken under
  std::string written_as;  // the name it has now
  std::string taken_by;    // the program that wrote the file first
};

// A class file as a program leaves it.
struct ClassFile {
  std::filesystem::path path;  // real path
  TextDigest digest;
};

// Not safe to share between threads: a run settles its programs one at a time.
class ClassRegistry {
 public:
  // The program that wrote `path` earlier in the run with other text; null when
  // none did (also when it wrote the same text).
  const std::string* taken_by(const ClassFile& file) const;
  // Some program of the run wrote `path`, whatever its text.
  bool is_claimed(const std::filesystem::path& path) const;
  // Notes the program's class files; `program` names it in warnings. A program
  // that writes one path twice leaves the later text there.
  void claim(const std::vector<ClassFile>& files, const std::string& program);

  // Renamed classes. A class whose file `wanted` is taken is told apart by its
  // shape: the digest of its text with a placeholder for its name. Classes of one
  // shape have the same text under the same name, so they share one new name.
  const std::string* variant_of(const std::filesystem::path& wanted, const TextDigest& shape) const;
  void note_variant(const std::filesystem::path& wanted, const TextDigest& shape, std::string name);
  // The next number to try for a new name of `wanted` (2 for the first).
  std::size_t take_variant_number(const std::filesystem::path& wanted);

 private:
  struct Claim {
    TextDigest digest;
    std::size_t program = 0;  // index into programs_
  };
  struct Variants {
    std::size_t next_number = 2;
    std::map<TextDigest, std::string> by_shape;
  };
  std::unordered_map<std::string, Claim> claims_;  // by native path
  std::vector<std::string> programs_;
  std::unordered_map<std::string, Variants> variants_;  // by the native path of the name wanted
};

// The console line for a rename, ending with a line feed.
std::string class_rename_warning(const ClassRename& rename);

}  // namespace cobridge
