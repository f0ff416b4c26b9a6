#include "java_generator/class_file_output.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace cobridge {
namespace fs = std::filesystem;
namespace {

#ifdef _WIN32
constexpr std::string_view NATIVE_LINE_END = "\r\n";
#else
constexpr std::string_view NATIVE_LINE_END = "\n";
#endif

// Attempts at finding an unused temporary name before giving up.
constexpr int TEMP_NAME_ATTEMPTS = 100;

[[noreturn]] void refuse(std::string_view what, const fs::path& root) {
  throw std::runtime_error("Refusing to write " + std::string(what) + ": it would lie outside the output folder " +
                           root.string());
}

// A NUL would silently cut the path short at the system call.
void reject_nul(std::string_view kind, std::string_view name) {
  if (name.find('\0') == std::string_view::npos) return;
  std::string shown(name);
  std::replace(shown.begin(), shown.end(), '\0', '?');
  throw std::runtime_error(std::string(kind) + " contains a NUL character: " + shown);
}

bool lies_within(const fs::path& resolved, const fs::path& root) {
  auto r = resolved.begin();
  for (auto it = root.begin(); it != root.end(); ++it, ++r) {
    if (r == resolved.end() || *r != *it) return false;
  }
  return true;
}

// Walks `relative` one component at a time from `folder` (already resolved and
// inside `root`), resolving each step before taking the next, so that a link
// pointing out of the tree is caught before anything is created through it.
fs::path descend(fs::path folder, const fs::path& relative, const fs::path& root, bool create_missing,
                 std::string_view what) {
  if (relative.has_root_path()) refuse(what, root);
  for (const fs::path& step : relative) {
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      if (folder == root) refuse(what, root);
      folder = folder.parent_path();
      continue;
    }
    fs::path next = folder / step;
    std::error_code status_error;
    fs::file_type type = fs::symlink_status(next, status_error).type();
    if (create_missing && type == fs::file_type::not_found) {
      fs::create_directory(next);
      type = fs::symlink_status(next, status_error).type();
    }
    // `folder` is resolved and inside the root, so a real folder in it (not a
    // link) is resolved as it stands: no walk over the whole path again.
    if (type == fs::file_type::directory && !status_error) {
      folder = std::move(next);
      continue;
    }
    next = fs::canonical(next);
    if (!lies_within(next, root)) refuse(what, root);
    if (!fs::is_directory(next)) {
      throw std::runtime_error("Cannot write " + std::string(what) + ": " + next.string() + " is not a folder");
    }
    folder = std::move(next);
  }
  return folder;
}

// Whether `target` holds exactly `text`.
bool holds_exactly(const fs::path& target, std::string_view text) {
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uint64_t>(status.st_size) != text.size()) {
    return false;
  }
  std::array<char, 1 << 16> buffer;
  for (std::size_t offset = 0; offset < text.size();) {
    const ssize_t got = ::read(fd, buffer.data(), std::min(buffer.size(), text.size() - offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 ||
        text.compare(offset, static_cast<std::size_t>(got), buffer.data(), static_cast<std::size_t>(got)) != 0) {
      return false;
    }
    offset += static_cast<std::size_t>(got);
  }
  char extra = 0;
  return ::read(fd, &extra, 1) == 0;
}

// Seeding costs a system call and filling a 2.5 KB state, more than the write it
// names, so each thread seeds its generator once. The names need not be secret:
// the exclusive creation below is what keeps a planted file or link out.
std::mt19937& name_generator() {
  thread_local std::mt19937 rng{std::random_device{}()};
  return rng;
}

std::string random_suffix(std::mt19937& rng) {
  static constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, ALPHABET.size() - 1);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = ALPHABET[pick(rng)];
  return suffix;
}

}  // namespace

std::filesystem::path contained_class_path(const fs::path& output_folder, std::string_view package_name,
                                           std::string_view class_name) {
  return ClassPathResolver(output_folder).class_path(package_name, class_name);
}

FolderEntries::Listing FolderEntries::list(const fs::path& folder) {
  Listing listing;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return listing;
  listing.listed = true;
  const std::hash<std::string_view> hash;
  while (const dirent* entry = ::readdir(dir.get())) {
    bool link = entry->d_type == DT_LNK;
    if (entry->d_type == DT_UNKNOWN) {
      std::error_code ec;
      link = fs::is_symlink(fs::symlink_status(folder / entry->d_name, ec));
    }
    if (link) {
      listing.links.emplace(entry->d_name);
    } else {
      listing.name_hashes.push_back(hash(entry->d_name));
    }
  }
  std::sort(listing.name_hashes.begin(), listing.name_hashes.end());
  return listing;
}

FolderEntries::Entry FolderEntries::entry(const fs::path& folder, const std::string& name) {
  std::lock_guard lock(mutex_);
  auto listing = listings_.find(folder);
  if (listing == listings_.end()) listing = listings_.emplace(folder, list(folder)).first;
  const Listing& found = listing->second;
  if (!found.listed) return Entry::UNLISTED;
  if (found.links.contains(name)) return Entry::LINK;
  const std::size_t hash = std::hash<std::string_view>{}(name);
  return std::binary_search(found.name_hashes.begin(), found.name_hashes.end(), hash) ? Entry::FILE : Entry::ABSENT;
}

ClassPathResolver::ClassPathResolver(fs::path output_folder, FolderEntries* entries)
    : output_folder_(std::move(output_folder)), entries_(entries ? entries : &own_entries_) {}

ClassTarget ClassPathResolver::resolve(std::string_view package_name, std::string_view class_name) {
  reject_nul("Package name", package_name);
  reject_nul("Class name", class_name);
  const std::string file_name = std::string(class_name) + ".java";
  const std::string what = "class file " + file_name;

  if (root_.empty()) {
    create_folders(output_folder_);
    root_ = fs::canonical(output_folder_);
  }
  const fs::path& root = root_;

  auto known = std::find_if(package_folders_.begin(), package_folders_.end(),
                            [&](const PackageFolder& entry) { return entry.package == package_name; });
  if (known == package_folders_.end()) {
    fs::path resolved = root;
    std::size_t start = 0;
    while (start <= package_name.size()) {
      const std::size_t dot = std::min(package_name.find('.', start), package_name.size());
      const std::string_view piece = package_name.substr(start, dot - start);
      if (!piece.empty()) {
        resolved = descend(resolved, fs::path(piece), root, true, "package folder " + std::string(piece));
      }
      start = dot + 1;
    }
    package_folders_.push_back({std::string(package_name), std::move(resolved)});
    known = std::prev(package_folders_.end());
  }
  const fs::path relative(file_name);
  const fs::path leaf = relative.filename();
  if (relative.has_root_path() || leaf.empty() || leaf == "." || leaf == "..") refuse(what, root);
  const fs::path folder = descend(known->folder, relative.parent_path(), root, false, what);

  ClassTarget target{folder / leaf, true};
  const FolderEntries::Entry entry = entries_->entry(folder, leaf.native());
  const bool is_link = entry == FolderEntries::Entry::UNLISTED ? fs::is_symlink(fs::symlink_status(target.path))
                                                               : entry == FolderEntries::Entry::LINK;
  if (is_link) {
    target.path = fs::weakly_canonical(target.path);
    if (!lies_within(target.path, root)) refuse(what, root);
  } else {
    // Absent when listed, so the only file there can be one this run wrote since.
    target.may_exist = entry != FolderEntries::Entry::ABSENT;
  }
  return target;
}

StagedFile::StagedFile(fs::path target) : target_(std::move(target)) {
  std::mt19937& rng = name_generator();
  const std::string stem = "." + target_.filename().string() + ".tmp-";
  for (int attempt = 0; attempt < TEMP_NAME_ATTEMPTS && fd_ < 0; ++attempt) {
    path_ = target_.parent_path() / (stem + random_suffix(rng));
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    const int error = errno;
    path_.clear();
    throw std::runtime_error("Cannot create a temporary file beside " + target_.string() + ": " + std::strerror(error));
  }
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      committed_(other.committed_) {
  other.path_.clear();
}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
  if (this != &other) {
    discard();
    target_ = std::move(other.target_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    committed_ = other.committed_;
    other.path_.clear();
  }
  return *this;
}

StagedFile::~StagedFile() { discard(); }

void StagedFile::discard() noexcept {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!committed_ && !path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

void StagedFile::write(std::string_view bytes) {
  if (fd_ < 0) throw std::runtime_error("Cannot write " + target_.string() + ": the file is already finished");
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("Cannot write " + path_.string() + ": " + std::strerror(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void StagedFile::finish() {
  if (fd_ < 0) return;
  // close reports write-back failures (on network file systems, say) that write did not.
  if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) {
    throw std::runtime_error("Cannot write " + path_.string() + ": " + std::strerror(errno));
  }
}

void StagedFile::commit() {
  if (committed_ || path_.empty()) throw std::runtime_error("Cannot write " + target_.string() + ": nothing staged");
  finish();
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + target_.string() + ": " + std::strerror(errno));
  }
  committed_ = true;
  path_.clear();
}

StagedFile stage_file(const fs::path& target, std::string_view text) {
  StagedFile staged(target);
  // Class files can be hundreds of megabytes: no copy where line ends stay as they are.
  if constexpr (NATIVE_LINE_END == "\n") {
    staged.write(text);
  } else {
    staged.write(to_native_line_ends(text));
  }
  staged.finish();
  return staged;
}

void write_file_atomically(const fs::path& target, std::string_view text) { stage_file(target, text).commit(); }

namespace {

bool holds_text(const fs::path& target, std::string_view text) {
  if constexpr (NATIVE_LINE_END == "\n") {
    return holds_exactly(target, text);
  } else {
    return holds_exactly(target, to_native_line_ends(text));
  }
}

}  // namespace

bool write_file_if_changed(const fs::path& target, std::string_view text, bool may_exist) {
  if (may_exist && holds_text(target, text)) return false;
  write_file_atomically(target, text);
  return true;
}

std::optional<StagedFile> stage_file_if_changed(const fs::path& target, std::string_view text, bool may_exist) {
  if (may_exist && holds_text(target, text)) return std::nullopt;
  return stage_file(target, text);
}

void create_folders(const fs::path& folder) {
  // Nearly always the folder is there already: one look-up instead of one per level.
  std::error_code exists_ec;
  if (fs::is_directory(folder, exists_ec)) return;
  fs::path current;
  for (const fs::path& part : folder) {
    current /= part;
    std::error_code ec;
    if (part.empty() || fs::is_directory(current, ec)) continue;
    fs::create_directory(current);
  }
}

bool is_stale_temporary_name(std::string_view name) {
  constexpr std::string_view MARK = ".java.tmp-";
  constexpr std::size_t SUFFIX = 6;
  if (name.size() < 1 + MARK.size() + SUFFIX || name.front() != '.') return false;
  const std::string_view suffix = name.substr(name.size() - SUFFIX);
  const bool random = std::all_of(suffix.begin(), suffix.end(),
                                  [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
  return random && name.substr(name.size() - SUFFIX - MARK.size(), MARK.size()) == MARK;
}

std::size_t remove_stale_temporaries(const fs::path& folder) {
  std::size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The name first: the folder holds thousands of class files, and a file's type
    // may cost a look-up.
    if (!is_stale_temporary_name(it->path().filename().native())) continue;
    std::error_code type_ec;
    const fs::file_status status = it->symlink_status(type_ec);
    if (type_ec || !fs::is_regular_file(status)) continue;
    std::error_code remove_ec;
    if (fs::remove(it->path(), remove_ec)) ++removed;
  }
  return removed;
}

void StaleTemporarySweep::note_written(const std::vector<fs::path>& files) {
  for (const fs::path& file : files) folders_.insert(file.parent_path());
}

std::size_t StaleTemporarySweep::sweep() {
  std::size_t removed = 0;
  for (const fs::path& folder : folders_) removed += remove_stale_temporaries(folder);
  folders_.clear();
  return removed;
}

std::string to_native_line_ends(std::string_view text) {
  if (NATIVE_LINE_END == "\n") return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') {
      out += NATIVE_LINE_END;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace cobridge
