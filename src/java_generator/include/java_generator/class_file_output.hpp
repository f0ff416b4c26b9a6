// Where a class file goes and how it is written. The output folder of a program
// is a boundary: names from the COBOL source (PROGRAM-ID, package pieces) and
// links already inside the tree may never steer a write outside it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace cobridge {

// The path of "{class_name}.java" in the package's folder below `output_folder`,
// creating the output folder and the package folders as needed. Links are
// resolved, so the result is the real location of the file. Throws
// std::runtime_error, before anything is created outside the output folder,
// when a name holds a NUL character or the folder or file would resolve outside.
std::filesystem::path contained_class_path(const std::filesystem::path& output_folder, std::string_view package_name,
                                           std::string_view class_name);

// What a folder held when it was listed.
struct FolderListing {
  bool listed = false;
  std::unordered_set<std::string> links;
  std::vector<std::size_t> name_hashes;        // sorted; other entries than links
  std::vector<std::string> stale_temporaries;  // regular files named as the writer's temporaries
};

// A folder of the output tree, held open: files in it are created, compared and
// renamed relative to it, so that no path is looked up again per file and no link
// swapped in later along the path can steer a write elsewhere. Its entries are
// listed once, when first asked about (see OutputFolders::entry). Safe to share
// between threads.
class HeldFolder {
 public:
  enum class Entry { UNLISTED, ABSENT, FILE, LINK };

  // Takes `fd` over. `created`: this run made the folder, so it was empty then.
  HeldFolder(int fd, std::filesystem::path path, bool created);
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  ~HeldFolder();

  int fd() const { return fd_; }
  // The real path (for a folder opened on its own: the path it was opened by).
  const std::filesystem::path& path() const { return path_; }

 private:
  friend class OutputFolders;
  const FolderListing& listing();

  int fd_;
  std::filesystem::path path_;
  bool created_;
  std::mutex mutex_;
  std::optional<FolderListing> listing_;
};
using FolderHandle = std::shared_ptr<HeldFolder>;

// Opens `folder` on its own, outside any output tree (a report's folder, say).
FolderHandle open_held_folder(const std::filesystem::path& folder);

// The folders of one run's output tree below `root`: each one is opened, created
// when needed and checked once per run, then held (a bounded number at a time).
// The names inside the tree come from the program (package pieces, class names)
// and are checked lexically; the one path resolved as a whole is the root's. A
// link met on the way is followed only when it stays inside the program's output
// folder (the folder of a program below the root may itself be a link). Each
// folder's entries are listed once, when first asked about: a run never creates
// links itself, so what it writes leaves the links of a listing true, and files it
// creates after the listing are not in it; in a fresh tree nearly every class file
// is absent, so one listing per folder replaces a look-up per file. Safe to share
// between threads.
class OutputFolders {
 public:
  explicit OutputFolders(std::filesystem::path root);
  OutputFolders(const OutputFolders&) = delete;
  OutputFolders& operator=(const OutputFolders&) = delete;

  struct Found {
    FolderHandle folder;         // none when missing and not to be created
    FolderHandle program;        // the program's output folder, when it is there
    std::filesystem::path path;  // real path, or where the missing folder would be
  };
  // The folder `below` (names already split into single steps) in `program_folder`
  // (the root or a folder below it; any other folder is a root of its own).
  // Creates missing folders when `create`, else stops at the first missing one.
  // Throws std::runtime_error when a link leads out of the program's folder, a
  // file stands in the way or a folder cannot be opened or created; `what` names
  // the thing being written in the message.
  Found find(const std::filesystem::path& program_folder, const std::vector<std::string>& below, bool create,
             std::string_view what);

  // What the entry `name` of `folder` was when the folder was first asked about.
  // UNLISTED when it cannot be listed. Other entries than links are kept as hashes
  // of their names, so FILE may (very rarely) stand for an absent name.
  HeldFolder::Entry entry(HeldFolder& folder, const std::string& name);

  // The writer's temporaries left by an earlier run in `folder` (a real path), as
  // the folder's listing found them; none when this run created the folder, and
  // nullopt when the run never listed it.
  std::optional<std::vector<std::string>> stale_temporaries(const std::filesystem::path& folder) const;

 private:
  FolderHandle open_root(const std::filesystem::path& folder);
  FolderHandle child(const HeldFolder& parent, const std::string& name, bool create, bool known_missing,
                     const HeldFolder* boundary, std::string_view what);

  // Where a program's output folder starts: the path of the root it is below (its
  // own when it is not below the run's root) and the steps from there.
  struct ProgramFolder {
    std::string key;
    std::vector<std::string> steps;
  };

  std::filesystem::path root_;
  std::size_t max_held_;
  std::unordered_map<std::string, ProgramFolder> programs_;  // by the program folder's path
  mutable std::mutex mutex_;
  // By the path as built from the root and the names; an empty handle is a folder
  // found missing.
  std::unordered_map<std::string, FolderHandle> held_;
  // What each listed (or created) folder held of the writer's temporaries, by real path.
  std::unordered_map<std::string, std::vector<std::string>> surveyed_;
};

// Where a class file goes: the folder that holds it, its name there, its real
// path, and whether a file may already be there.
struct ClassTarget {
  FolderHandle folder;
  std::string name;
  std::filesystem::path path;
  bool may_exist = true;
};

// contained_class_path for the classes of one program. `folders` may be shared by
// the resolvers of a whole run (by default each resolver holds folders of its
// own). Make one per program write.
class ClassPathResolver {
 public:
  explicit ClassPathResolver(std::filesystem::path output_folder, OutputFolders* folders = nullptr);
  std::filesystem::path class_path(std::string_view package_name, std::string_view class_name) {
    return resolve(package_name, class_name).path;
  }
  // Creates the program's output folder, with the folders above it.
  void create_output_folder();
  // Creates the folders on the way.
  ClassTarget resolve(std::string_view package_name, std::string_view class_name);
  // The real path the class's file would have, creating nothing; none when the file
  // could not be written there (writing it then says why).
  std::optional<std::filesystem::path> locate(std::string_view package_name, std::string_view class_name);

 private:
  std::filesystem::path output_folder_;
  std::unique_ptr<OutputFolders> own_folders_;
  OutputFolders* folders_;
};

// A file written under a temporary name beside its target, which it replaces
// completely or not at all: the temporary ".{file name}.tmp-XXXXXX" is created
// exclusively (never reusing or following what is there), filled by `write`, and
// renamed over the target by `commit`, all relative to the held folder. Dropped
// uncommitted, it is removed. The writing can happen long before, and on another
// thread than, the commit. Failures throw std::runtime_error.
class StagedFile {
 public:
  StagedFile(FolderHandle folder, std::string name);
  // For a file outside any output tree: opens its folder first.
  explicit StagedFile(const std::filesystem::path& target);
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&& other) noexcept;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // Appends the bytes as they are.
  void write(std::string_view bytes);
  // Closes the temporary once it is whole: a batch stages whole programs, whose
  // classes can outnumber the files a process may hold open.
  void finish();
  // Finishes the temporary and renames it over the target.
  void commit();
  // Removes the temporary; the target stays as it is.
  void discard() noexcept;
  std::filesystem::path target() const;

 private:
  FolderHandle folder_;
  std::string name_;
  std::string temporary_;  // empty when there is none
  int fd_ = -1;
  bool committed_ = false;
};

// Writes `text` (lines joined by "\n") as UTF-8 with the host's line ends,
// replacing the target completely or not at all through a StagedFile, unless the
// target already holds exactly what would be written: a re-run leaves unchanged
// class files alone (their times too, which keeps incremental Java builds
// incremental) and replaces only the others. `may_exist` false skips the
// comparison. Returns whether the file was written.
bool write_file_if_changed(const ClassTarget& target, std::string_view text);
// The same, leaving the rename to the caller: the returned file is finished.
std::optional<StagedFile> stage_file_if_changed(const ClassTarget& target, std::string_view text);

// True for the names StagedFile gives its temporaries.
bool is_stale_temporary_name(std::string_view name);

// Creates `folder` and every missing parent, one level at a time: unlike
// std::filesystem::create_directories, this also works for trees more than a
// thousand levels deep. Throws std::filesystem::filesystem_error on failure.
void create_folders(const std::filesystem::path& folder);

// Removes the writer's temporaries (".{Name}.java.tmp-XXXXXX") that an interrupted
// earlier run left directly in `folder`; nothing else is touched and sub-folders
// are not entered. Never throws; returns how many files were removed.
std::size_t remove_stale_temporaries(const std::filesystem::path& folder);

// Collects the folders a run writes class files into and, at the end of the run,
// removes the stale temporaries of each of them once. Folders the run does not
// write are left alone.
class StaleTemporarySweep {
 public:
  void note_written(const std::vector<std::filesystem::path>& files);
  // With the run's `folders`, a folder they listed or created is cleared of what
  // its listing found, without listing it again.
  std::size_t sweep(const OutputFolders* folders = nullptr);

 private:
  std::set<std::filesystem::path> folders_;
};

// The text with each "\n" written as the host's line end.
std::string to_native_line_ends(std::string_view text);

}  // namespace cobridge
