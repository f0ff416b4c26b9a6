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
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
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

// A new name given to a class whose file `wanted` was taken. Classes are told
// apart by their shape: the digest of their text with a placeholder for their
// name. Classes of one shape have the same text under the same name, so they
// share one new name.
struct NamingDecision {
  std::filesystem::path wanted;
  std::string base;  // the name wanted
  TextDigest shape;
  std::string name;
  std::size_t number = 0;  // the number of "{base}_{number}"; 0 when an earlier one is shared
};

// A class file that naming found taken, and the program it was taken by: the
// warning names that program, so a program named ahead of its turn stands only
// when its turn finds the same owner.
struct TakenFile {
  ClassFile file;
  std::string owner;
};

// What a program converted ahead of its turn will write, as far as its worker knows.
struct PendingProgram {
  std::vector<ClassFile> files;
  std::vector<NamingDecision> decisions;
  std::string program;
};

// Written by one thread, the one that settles the programs in order; read by the
// workers too, which name classes ahead of their turn (see ClassNaming). The
// look-ups take `before`: SETTLED_ONLY for what is settled, or a program's index
// to count, after what is settled, what the programs before it that are still
// pending will likely write.
// No program comes before the first: counting the pending programs before it is
// counting none.
inline constexpr std::size_t SETTLED_ONLY = 0;

class ClassRegistry {
 public:
  // The program that wrote the file's path earlier in the run with other text;
  // none when no program did or one wrote the same text.
  std::optional<std::string> taken_by(const ClassFile& file, std::size_t before = SETTLED_ONLY) const;
  // A settled program of the run left the file's path with the file's text.
  bool holds(const ClassFile& file) const;
  // Some program of the run wrote `path`, whatever its text.
  bool is_claimed(const std::filesystem::path& path, std::size_t before = SETTLED_ONLY) const;
  // Notes the program's class files; `program` names it in warnings. A program
  // that writes one path twice leaves the later text there.
  void claim(const std::vector<ClassFile>& files, const std::string& program);

  // The name an earlier program gave a class of `shape` whose file `wanted` was taken.
  std::optional<std::string> variant_of(const std::filesystem::path& wanted, const TextDigest& shape,
                                        std::size_t before = SETTLED_ONLY) const;
  // The first number not yet given to a new name of `wanted` (2 for the first).
  std::size_t next_variant_number(const std::filesystem::path& wanted, std::size_t before = SETTLED_ONLY) const;
  // Notes a program's naming decisions.
  void adopt(const std::vector<NamingDecision>& decisions);

  // A program converted ahead of its turn, until its turn comes.
  void publish(std::size_t index, PendingProgram pending);
  void withdraw(std::size_t index);

 private:
  struct Claim {
    TextDigest digest;
    std::size_t program = 0;  // index into programs_
  };
  struct Variants {
    std::size_t next_number = 2;
    std::map<TextDigest, std::string> by_shape;
  };
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, Claim> claims_;  // by native path
  std::vector<std::string> programs_;
  std::unordered_map<std::string, Variants> variants_;  // by the native path of the name wanted
  std::map<std::size_t, PendingProgram> pending_;       // by discovery index
};

// The names one program gives its classes, decided against what the registry
// holds when it is asked, and remembered as decisions. A program named ahead of
// its turn is settled when, in its turn, the same decisions come out again
// (replays) and none of its files is taken.
class ClassNaming {
 public:
  // `before`: SETTLED_ONLY in a program's turn, else the index of the program
  // named ahead of it.
  explicit ClassNaming(const ClassRegistry& registry, std::size_t before = SETTLED_ONLY)
      : registry_(registry), before_(before) {}

  // Remembers what the registry answered, as taken_files.
  std::optional<std::string> taken_by(const ClassFile& file);
  // Notes the class files of an earlier program of the same source: the registry
  // learns of them only once the whole source is settled, yet a later program of
  // the source may not write them again with other text.
  void claim_own(const std::vector<ClassFile>& files, const std::string& program);
  // A new name for the class `base`, of `shape`, whose file `wanted` is taken:
  // the name a class of the same shape got already (in this program or an
  // earlier one), else the next "{base}_{n}" whose file no program wrote.
  std::string new_name(const std::filesystem::path& wanted, const std::string& base, const TextDigest& shape);
  const std::vector<NamingDecision>& decisions() const { return decisions_; }
  const std::vector<TakenFile>& taken_files() const { return taken_files_; }

 private:
  const ClassRegistry& registry_;
  std::size_t before_;
  std::vector<NamingDecision> decisions_;
  std::vector<TakenFile> taken_files_;
  std::map<std::filesystem::path, std::size_t> next_numbers_;
  // The source's own earlier programs' files, by path; the later text stays.
  std::map<std::filesystem::path, std::pair<TextDigest, std::string>> own_files_;

  bool is_claimed(const std::filesystem::path& path) const;
};

// True when naming the classes again now would give `decisions` once more.
bool replays(const ClassRegistry& registry, const std::vector<NamingDecision>& decisions);

// True when each file is still taken by the program that took it then.
bool owners_hold(const ClassRegistry& registry, const std::vector<TakenFile>& taken);

// True when an earlier program of the run wrote one of the files with other text.
bool takes_a_claimed_file(const ClassRegistry& registry, const std::vector<ClassFile>& files);

// The console line for a rename, ending with a line feed.
std::string class_rename_warning(const ClassRename& rename);

}  // namespace cobridge
