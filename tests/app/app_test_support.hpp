// Temporary folder trees and a runner for the real executable, for the app tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace cobridge::testing {

namespace fs = std::filesystem;

// A small fixed-format program.
inline std::string cobol_program(const std::string& program_id) {
  return "       IDENTIFICATION DIVISION.\n"
         "       PROGRAM-ID. " +
         program_id +
         ".\n"
         "       PROCEDURE DIVISION.\n"
         "           DISPLAY 'HELLO'.\n"
         "           STOP RUN.\n";
}

// Owns one directory for the life of a test: the constructor creates it and the destructor deletes
// it with everything below. Copying is deleted because two owners would remove the same tree.
class TempTree {
 public:
  TempTree() {
    std::string pattern = (fs::temp_directory_path() / "cobridge-app-XXXXXX").string();
    // The template must be a writable string, since mkdtemp overwrites the trailing X characters
    // in place with a unique suffix.
    root_ = mkdtemp(pattern.data());
  }
  ~TempTree() {
    std::error_code ec;
    // Gives the owner rights back on the root, but not on folders below it, so a test that made
    // the root read-only can still be cleaned up. The error_code overloads keep the destructor
    // from throwing.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  fs::path path(const std::string& relative = "") const { return relative.empty() ? root_ : root_ / relative; }
  fs::path write(const std::string& relative, const std::string& content) const {
    fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }
  fs::path folder(const std::string& relative) const {
    fs::create_directories(root_ / relative);
    return root_ / relative;
  }

 private:
  fs::path root_;
};

inline std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<fs::path> java_files_below(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // An error ends the walk quietly: a folder that doesn't exist gives an empty list. The order of
  // the paths is unspecified.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".java") files.push_back(it->path());
  }
  return files;
}

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string shell_quote(const std::string& word) {
  std::string quoted = "'";
  // An apostrophe closes the quoted text, is added escaped, and opens it again: it's becomes
  // 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the built executable with the given words and captures both streams;
// `shell_prefix` runs in the same shell first (a ulimit, say).
inline ProcessResult run_binary(const std::vector<std::string>& args, const TempTree& scratch,
                                const std::string& shell_prefix = "") {
  // The prefix is pasted on as it stands, so it must bring its own separator, as in "ulimit -n 64;
  // ". With exec the program replaces the shell, so a fatal signal reaches the wait status
  // directly and yields -1 below.
  std::string command = shell_prefix + "exec " + shell_quote(COBRIDGE_BINARY);
  for (const std::string& arg : args) command += " " + shell_quote(arg);
  fs::path out = scratch.path(".stdout");
  fs::path err = scratch.path(".stderr");
  command += " >" + shell_quote(out.string()) + " 2>" + shell_quote(err.string()) + " </dev/null";
  int raw = std::system(command.c_str());
  ProcessResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_text(out);
  result.err = read_text(err);
  return result;
}

}  // namespace cobridge::testing
