#include "java_generator/class_file_output.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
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

// Folders held open at once, beyond which the run's held folders are let go (the
// ones in use stay open until their files are done): more than the folders a run's
// programs in hand write into, and at most a quarter of the files the process may
// open, which the staged files and the sources need too.
constexpr std::size_t MAX_HELD_FOLDERS = 256;
constexpr std::size_t MIN_HELD_FOLDERS = 8;

std::size_t held_folder_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return MAX_HELD_FOLDERS;
  return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 4), MIN_HELD_FOLDERS, MAX_HELD_FOLDERS);
}

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

[[noreturn]] void throw_errno(std::string_view what, const fs::path& path, int error) {
  throw fs::filesystem_error(std::string(what), path, std::error_code(error, std::generic_category()));
}

int open_folder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), FOLDER_FLAGS);
  if (fd < 0) throw_errno("cannot open directory", folder, errno);
  return fd;
}

// Appends the steps of `name` (a package piece or the folder part of a class
// file's name, as the program built it) to `steps`: "." is no step, ".." takes one
// back. Refuses a name that is absolute or steps out of the program's folder.
void add_steps(std::vector<std::string>& steps, const fs::path& name, std::string_view what,
               const fs::path& output_folder) {
  if (name.has_root_path()) refuse(what, output_folder);
  for (const fs::path& step : name) {
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      if (steps.empty()) refuse(what, output_folder);
      steps.pop_back();
      continue;
    }
    steps.push_back(step.native());
  }
}

// Where a class file goes below its program's output folder, lexically: the steps
// of its folder and the file's name.
struct ClassPlace {
  std::vector<std::string> folder;
  std::string file_name;
  std::string what;  // for messages
};

ClassPlace place_of(std::string_view package_name, std::string_view class_name, const fs::path& output_folder) {
  reject_nul("Package name", package_name);
  reject_nul("Class name", class_name);
  ClassPlace place;
  std::size_t start = 0;
  while (start <= package_name.size()) {
    const std::size_t dot = std::min(package_name.find('.', start), package_name.size());
    const std::string_view piece = package_name.substr(start, dot - start);
    // A piece holds no dot, so without a slash it is one plain step.
    if (piece.find('/') == std::string_view::npos) {
      if (!piece.empty()) place.folder.emplace_back(piece);
    } else {
      add_steps(place.folder, fs::path(piece), "package folder " + std::string(piece), output_folder);
    }
    start = dot + 1;
  }
  if (class_name.find('/') == std::string_view::npos) {
    place.file_name = std::string(class_name) + ".java";
    place.what = "class file " + place.file_name;
    return place;
  }
  const fs::path relative(std::string(class_name) + ".java");
  place.what = "class file " + relative.string();
  const fs::path leaf = relative.filename();
  if (relative.has_root_path() || leaf.empty() || leaf == "." || leaf == "..") refuse(place.what, output_folder);
  add_steps(place.folder, relative.parent_path(), place.what, output_folder);
  place.file_name = leaf.native();
  return place;
}

// Whether the file `name` in `folder` holds exactly `text`: one open, one status,
// and a read only when the sizes agree.
bool holds_exactly(const HeldFolder& folder, const std::string& name, std::string_view text) {
  const int fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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
  // One byte more than expected tells a file that grew since.
  std::string held(text.size() + 1, '\0');
  std::size_t offset = 0;
  for (;;) {
    const ssize_t got = ::read(fd, held.data() + offset, held.size() - offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    offset += static_cast<std::size_t>(got);
    if (offset == held.size()) return false;
  }
  return offset == text.size() && std::string_view(held.data(), offset) == text;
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

HeldFolder::HeldFolder(int fd, fs::path path, bool created) : fd_(fd), path_(std::move(path)), created_(created) {}

HeldFolder::~HeldFolder() { ::close(fd_); }

const FolderListing& HeldFolder::listing() {
  std::lock_guard lock(mutex_);
  if (listing_) return *listing_;
  FolderListing& listing = listing_.emplace();
  if (created_) {
    listing.listed = true;
    return listing;
  }
  // The directory stream takes its own descriptor over: the held one stays.
  const int fd = ::openat(fd_, ".", FOLDER_FLAGS);
  DIR* stream = fd < 0 ? nullptr : ::fdopendir(fd);
  if (!stream) {
    if (fd >= 0) ::close(fd);
    return listing;
  }
  std::unique_ptr<DIR, int (*)(DIR*)> dir(stream, ::closedir);
  listing.listed = true;
  const std::hash<std::string_view> hash;
  while (const dirent* entry = ::readdir(dir.get())) {
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN) {
      struct stat status {};
      if (::fstatat(fd_, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        type = S_ISLNK(status.st_mode) ? DT_LNK : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
      }
    }
    if (type == DT_LNK) {
      listing.links.emplace(entry->d_name);
      continue;
    }
    listing.name_hashes.push_back(hash(entry->d_name));
    if (type == DT_REG && is_stale_temporary_name(entry->d_name)) listing.stale_temporaries.emplace_back(entry->d_name);
  }
  std::sort(listing.name_hashes.begin(), listing.name_hashes.end());
  return listing;
}

FolderHandle open_held_folder(const fs::path& folder) {
  return std::make_shared<HeldFolder>(open_folder(folder), folder, false);
}

OutputFolders::OutputFolders(fs::path root) : root_(std::move(root)), max_held_(held_folder_limit()) {}

FolderHandle OutputFolders::open_root(const fs::path& folder) {
  // The one path resolved as a whole: everything below is reached step by step.
  create_folders(folder);
  const int fd = open_folder(folder);
  try {
    return std::make_shared<HeldFolder>(fd, fs::canonical(folder), false);
  } catch (...) {
    ::close(fd);
    throw;
  }
}

FolderHandle OutputFolders::child(const HeldFolder& parent, const std::string& name, bool create, bool known_missing,
                                  const HeldFolder* boundary, std::string_view what) {
  const fs::path path = parent.path() / name;
  int fd = -1;
  if (known_missing && create) {
    errno = ENOENT;
  } else {
    fd = ::openat(parent.fd(), name.c_str(), FOLDER_FLAGS | O_NOFOLLOW);
  }
  bool created = false;
  if (fd < 0 && errno == ENOENT) {
    if (!create) return nullptr;
    if (::mkdirat(parent.fd(), name.c_str(), 0777) == 0) {
      created = true;
    } else if (errno != EEXIST) {
      throw_errno("cannot create directory", path, errno);
    }
    fd = ::openat(parent.fd(), name.c_str(), FOLDER_FLAGS | O_NOFOLLOW);
  }
  if (fd >= 0) return std::make_shared<HeldFolder>(fd, path, created);
  const int error = errno;
  if (error != ELOOP && error != ENOTDIR) throw_errno("cannot open directory", path, error);
  struct stat status {};
  if (::fstatat(parent.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode)) {
    throw std::runtime_error("Cannot write " + std::string(what) + ": " + path.string() + " is not a folder");
  }
  // A link: followed when it stays inside the program's folder. Rare, so resolved
  // the long way.
  const fs::path real = fs::canonical(path);
  if (boundary && !lies_within(real, boundary->path())) refuse(what, boundary->path());
  if (!fs::is_directory(real)) {
    throw std::runtime_error("Cannot write " + std::string(what) + ": " + real.string() + " is not a folder");
  }
  return std::make_shared<HeldFolder>(open_folder(real), real, false);
}

OutputFolders::Found OutputFolders::find(const fs::path& program_folder, const std::vector<std::string>& below,
                                         bool create, std::string_view what) {
  std::lock_guard lock(mutex_);
  if (held_.size() > max_held_) held_.clear();
  // The steps from the root to the program's folder, whose links are followed
  // wherever they lead; a program folder that is not below the root is a root.
  auto [known, fresh_program] = programs_.try_emplace(program_folder.native());
  ProgramFolder& program_place = known->second;
  if (fresh_program) {
    program_place.key = root_.native();
    const fs::path relative = program_folder.lexically_relative(root_);
    if (program_folder == root_) {
    } else if (relative.empty() || *relative.begin() == ".." || relative.is_absolute()) {
      program_place.key = program_folder.native();
    } else {
      for (const fs::path& step : relative) {
        if (!step.empty() && step != ".") program_place.steps.push_back(step.native());
      }
    }
  }
  std::string key = program_place.key;
  std::vector<std::string> steps = program_place.steps;
  const std::size_t program_steps = steps.size();
  steps.insert(steps.end(), below.begin(), below.end());

  Found found;
  FolderHandle& root = held_[key];
  if (!root) root = open_root(key == root_.native() ? root_ : program_folder);
  FolderHandle folder = root;
  if (program_steps == 0) found.program = folder;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    key += '/';
    key += steps[i];
    auto [slot, fresh] = held_.try_emplace(key);
    if (!slot->second) {
      if (!fresh && !create) {
        found.path = folder->path();
        for (std::size_t j = i; j < steps.size(); ++j) found.path /= steps[j];
        return found;
      }
      FolderHandle next;
      try {
        // Missing when last asked (made since only by this run, which would hold
        // it), or in a folder this run made: no need to look first.
        const bool known_missing = !fresh || folder->created_;
        next = child(*folder, steps[i], create, known_missing, i < program_steps ? nullptr : found.program.get(), what);
      } catch (...) {
        held_.erase(slot);
        throw;
      }
      if (!next) {
        found.path = folder->path();
        for (std::size_t j = i; j < steps.size(); ++j) found.path /= steps[j];
        return found;  // the empty handle stays: missing
      }
      if (next->created_) surveyed_.try_emplace(next->path().native());
      slot->second = std::move(next);
    }
    folder = slot->second;
    if (i + 1 == program_steps) found.program = folder;
  }
  found.path = folder->path();
  found.folder = std::move(folder);
  return found;
}

HeldFolder::Entry OutputFolders::entry(HeldFolder& folder, const std::string& name) {
  const FolderListing& found = folder.listing();
  if (!found.listed) return HeldFolder::Entry::UNLISTED;
  if (!folder.created_) {
    std::lock_guard lock(mutex_);
    surveyed_.try_emplace(folder.path().native(), found.stale_temporaries);
  }
  if (found.links.contains(name)) return HeldFolder::Entry::LINK;
  const std::size_t hash = std::hash<std::string_view>{}(name);
  return std::binary_search(found.name_hashes.begin(), found.name_hashes.end(), hash) ? HeldFolder::Entry::FILE
                                                                                      : HeldFolder::Entry::ABSENT;
}

std::optional<std::vector<std::string>> OutputFolders::stale_temporaries(const fs::path& folder) const {
  std::lock_guard lock(mutex_);
  const auto surveyed = surveyed_.find(folder.native());
  if (surveyed == surveyed_.end()) return std::nullopt;
  return surveyed->second;
}

ClassPathResolver::ClassPathResolver(fs::path output_folder, OutputFolders* folders)
    : output_folder_(std::move(output_folder)) {
  if (!folders) own_folders_ = std::make_unique<OutputFolders>(output_folder_);
  folders_ = folders ? folders : own_folders_.get();
}

void ClassPathResolver::create_output_folder() { folders_->find(output_folder_, {}, true, "output folder"); }

ClassTarget ClassPathResolver::resolve(std::string_view package_name, std::string_view class_name) {
  const ClassPlace place = place_of(package_name, class_name, output_folder_);
  const OutputFolders::Found found = folders_->find(output_folder_, place.folder, true, place.what);
  ClassTarget target{found.folder, place.file_name, found.path / place.file_name, true};
  HeldFolder::Entry entry = folders_->entry(*found.folder, place.file_name);
  if (entry == HeldFolder::Entry::UNLISTED) {
    struct stat status {};
    const bool link = ::fstatat(found.folder->fd(), place.file_name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISLNK(status.st_mode);
    if (link) entry = HeldFolder::Entry::LINK;
  }
  if (entry != HeldFolder::Entry::LINK) {
    // Absent when listed, so the only file there can be one this run wrote since.
    target.may_exist = entry != HeldFolder::Entry::ABSENT;
    return target;
  }
  // A class file that is a link is written where it leads, when that is inside.
  target.path = fs::weakly_canonical(target.path);
  if (!lies_within(target.path, found.program->path())) refuse(place.what, found.program->path());
  target.folder = open_held_folder(target.path.parent_path());
  target.name = target.path.filename().native();
  return target;
}

std::optional<fs::path> ClassPathResolver::locate(std::string_view package_name, std::string_view class_name) {
  try {
    const ClassPlace place = place_of(package_name, class_name, output_folder_);
    const OutputFolders::Found found = folders_->find(output_folder_, place.folder, false, place.what);
    if (!found.folder) return found.path / place.file_name;
    return resolve(package_name, class_name).path;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

StagedFile::StagedFile(FolderHandle folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {
  std::mt19937& rng = name_generator();
  const std::string stem = "." + name_ + ".tmp-";
  for (int attempt = 0; attempt < TEMP_NAME_ATTEMPTS && fd_ < 0; ++attempt) {
    temporary_ = stem + random_suffix(rng);
    fd_ = ::openat(folder_->fd(), temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    const int error = errno;
    temporary_.clear();
    throw std::runtime_error("Cannot create a temporary file beside " + target().string() + ": " +
                             std::strerror(error));
  }
}

StagedFile::StagedFile(const fs::path& target)
    : StagedFile(open_held_folder(target.parent_path()), target.filename().native()) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      name_(std::move(other.name_)),
      temporary_(std::exchange(other.temporary_, {})),
      fd_(std::exchange(other.fd_, -1)),
      committed_(other.committed_) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
  if (this != &other) {
    discard();
    folder_ = std::move(other.folder_);
    name_ = std::move(other.name_);
    temporary_ = std::exchange(other.temporary_, {});
    fd_ = std::exchange(other.fd_, -1);
    committed_ = other.committed_;
  }
  return *this;
}

StagedFile::~StagedFile() { discard(); }

fs::path StagedFile::target() const { return folder_ ? folder_->path() / name_ : fs::path(name_); }

void StagedFile::discard() noexcept {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!committed_ && !temporary_.empty()) ::unlinkat(folder_->fd(), temporary_.c_str(), 0);
  temporary_.clear();
}

void StagedFile::write(std::string_view bytes) {
  if (fd_ < 0) throw std::runtime_error("Cannot write " + target().string() + ": the file is already finished");
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("Cannot write " + (folder_->path() / temporary_).string() + ": " + std::strerror(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void StagedFile::finish() {
  if (fd_ < 0) return;
  // close reports write-back failures (on network file systems, say) that write did not.
  if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) {
    throw std::runtime_error("Cannot write " + (folder_->path() / temporary_).string() + ": " + std::strerror(errno));
  }
}

void StagedFile::commit() {
  if (committed_ || temporary_.empty()) {
    throw std::runtime_error("Cannot write " + target().string() + ": nothing staged");
  }
  finish();
  if (::renameat(folder_->fd(), temporary_.c_str(), folder_->fd(), name_.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + target().string() + ": " + std::strerror(errno));
  }
  committed_ = true;
  temporary_.clear();
}

namespace {

StagedFile stage_text(const ClassTarget& target, std::string_view text) {
  StagedFile staged(target.folder, target.name);
  // Class files can be hundreds of megabytes: no copy where line ends stay as they are.
  if constexpr (NATIVE_LINE_END == "\n") {
    staged.write(text);
  } else {
    staged.write(to_native_line_ends(text));
  }
  staged.finish();
  return staged;
}

bool holds_text(const ClassTarget& target, std::string_view text) {
  if (!target.may_exist) return false;
  if constexpr (NATIVE_LINE_END == "\n") {
    return holds_exactly(*target.folder, target.name, text);
  } else {
    return holds_exactly(*target.folder, target.name, to_native_line_ends(text));
  }
}

}  // namespace

bool write_file_if_changed(const ClassTarget& target, std::string_view text) {
  if (holds_text(target, text)) return false;
  stage_text(target, text).commit();
  return true;
}

std::optional<StagedFile> stage_file_if_changed(const ClassTarget& target, std::string_view text) {
  if (holds_text(target, text)) return std::nullopt;
  return stage_text(target, text);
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

std::size_t StaleTemporarySweep::sweep(const OutputFolders* folders) {
  std::size_t removed = 0;
  for (const fs::path& folder : folders_) {
    const std::optional<std::vector<std::string>> known = folders ? folders->stale_temporaries(folder) : std::nullopt;
    if (!known) {
      removed += remove_stale_temporaries(folder);
      continue;
    }
    for (const std::string& name : *known) {
      if (::unlink((folder / name).c_str()) == 0) ++removed;
    }
  }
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
