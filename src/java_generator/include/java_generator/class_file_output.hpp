// Where a class file goes and how it is written. The output folder of a program
// is a boundary: names from the COBOL source (PROGRAM-ID, package pieces) and
// links already inside the tree may never steer a write outside it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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

// What the entries directly inside folders were when each folder was first asked
// about: a folder is listed once and the listing kept. A run never creates links
// itself, so what it writes leaves the links of a listing true; files it creates
// after the listing are not in it. One listing per folder replaces a look-up of
// every class file: in a fresh tree nearly all of them are missing, and looking up
// a missing name holds the folder's lock, which workers writing into the same
// folder then wait for. Safe to share between threads.
class FolderEntries {
 public:
  enum class Entry { UNLISTED, ABSENT, FILE, LINK };
  // UNLISTED when the folder cannot be listed. Other entries than links are kept
  // as hashes of their names, so FILE may (very rarely) stand for an absent name.
  Entry entry(const std::filesystem::path& folder, const std::string& name);

 private:
  struct Listing {
    bool listed = false;
    std::unordered_set<std::string> links;
    std::vector<std::size_t> name_hashes;  // sorted
  };
  static Listing list(const std::filesystem::path& folder);

  std::mutex mutex_;
  std::map<std::filesystem::path, Listing> listings_;
};

// Where a class file goes: its real path, and whether a file may already be there.
struct ClassTarget {
  std::filesystem::path path;
  bool may_exist = true;
};

// contained_class_path for the classes of one program: the output folder and each
// package's folder are created, resolved and checked on first use and then kept,
// so the further classes of a package cost no walk over the folders of the path.
// `entries` may be shared by the resolvers of a whole run (by default each
// resolver lists folders for itself). Make one per program write.
class ClassPathResolver {
 public:
  explicit ClassPathResolver(std::filesystem::path output_folder, FolderEntries* entries = nullptr);
  std::filesystem::path class_path(std::string_view package_name, std::string_view class_name) {
    return resolve(package_name, class_name).path;
  }
  ClassTarget resolve(std::string_view package_name, std::string_view class_name);

 private:
  struct PackageFolder {
    std::string package;
    std::filesystem::path folder;  // resolved
  };

  std::filesystem::path output_folder_;
  std::filesystem::path root_;  // the resolved output folder; empty until first used
  std::vector<PackageFolder> package_folders_;
  FolderEntries own_entries_;
  FolderEntries* entries_;
};

// A file written under a temporary name beside its target, which it replaces
// completely or not at all: the temporary ".{file name}.tmp-XXXXXX" is created
// exclusively (never reusing or following what is there), filled by `write`, and
// renamed over the target by `commit`. Dropped uncommitted, it is removed. The
// writing can happen long before, and on another thread than, the commit.
// Failures throw std::runtime_error.
class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path target);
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
  const std::filesystem::path& target() const { return target_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path path_;
  int fd_ = -1;
  bool committed_ = false;
};

// Writes `text` (lines joined by "\n") as UTF-8 with the host's line ends,
// replacing `target` completely or not at all through a StagedFile.
void write_file_atomically(const std::filesystem::path& target, std::string_view text);
// write_file_atomically unless `target` already holds exactly what would be
// written: a re-run leaves unchanged class files alone (their times too, which
// keeps incremental Java builds incremental) and replaces only the others.
// `may_exist` false skips the comparison. Returns whether the file was written.
bool write_file_if_changed(const std::filesystem::path& target, std::string_view text, bool may_exist = true);
// The same, leaving the rename to the caller: the returned file is finished.
StagedFile stage_file(const std::filesystem::path& target, std::string_view text);
// stage_file unless `target` already holds exactly what would be written.
std::optional<StagedFile> stage_file_if_changed(const std::filesystem::path& target, std::string_view text,
                                                bool may_exist = true);

// True for the names write_file_atomically gives its temporaries.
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
  std::size_t sweep();

 private:
  std::set<std::filesystem::path> folders_;
};

// The text with each "\n" written as the host's line end.
std::string to_native_line_ends(std::string_view text);

}  // namespace cobridge
