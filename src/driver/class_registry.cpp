/*
 * Keeps track of which program's text each class file holds and picks numbered names for classes
 * whose wanted file is already taken. ClassRegistry holds the shared state under one mutex:
 * settled claims and name variants, plus pending programs by index, which a query sees only below
 * its `before`. ClassNaming works for one program on top of it, adding that program's own files
 * and recording each foreign owner it met and each name it chose. Each registry call locks for
 * itself, so answers can change between calls; replays and owners_hold ask the recorded questions
 * again to see whether the results still stand.
 */
#include "driver/class_registry.hpp"

#include <algorithm>
#include <mutex>

namespace cobridge {

namespace fs = std::filesystem;

// Gives the program whose different text occupies the file. Equal digests mean the same text, so
// such a file can be shared and counts as free.
std::optional<std::string> ClassRegistry::taken_by(const ClassFile& file, std::size_t before) const {
  std::shared_lock lock(mutex_);
  // Settled programs come before pending ones; the earliest writer owns a file.
  if (const auto claim = claims_.find(file.path.native()); claim != claims_.end()) {
    if (claim->second.digest == file.digest) return std::nullopt;
    return programs_[claim->second.program];
  }
  // Stopping at the first index not below `before` relies on pending_ iterating in ascending
  // order, which also makes the lowest index win.
  for (auto pending = pending_.begin(); pending != pending_.end() && pending->first < before; ++pending) {
    for (const ClassFile& written : pending->second.files) {
      if (written.path != file.path) continue;
      if (written.digest == file.digest) return std::nullopt;
      return pending->second.program;
    }
  }
  return std::nullopt;
}

bool ClassRegistry::holds(const ClassFile& file) const {
  std::shared_lock lock(mutex_);
  const auto claim = claims_.find(file.path.native());
  return claim != claims_.end() && claim->second.digest == file.digest;
}

bool ClassRegistry::is_claimed(const fs::path& path, std::size_t before) const {
  std::shared_lock lock(mutex_);
  if (claims_.contains(path.native())) return true;
  for (auto pending = pending_.begin(); pending != pending_.end() && pending->first < before; ++pending) {
    for (const ClassFile& written : pending->second.files) {
      if (written.path == path) return true;
    }
  }
  return false;
}

void ClassRegistry::claim(const std::vector<ClassFile>& files, const std::string& program) {
  if (files.empty()) return;
  std::unique_lock lock(mutex_);
  // Claims store this index rather than the name, so it stays valid while programs_ grows.
  const std::size_t index = programs_.size();
  programs_.push_back(program);
  for (const ClassFile& file : files) {
    auto [claim, fresh] = claims_.try_emplace(file.path.native(), Claim{file.digest, index});
    // A file an earlier program wrote with the same text stays that program's;
    // otherwise the file holds this program's text now.
    if (!fresh && !(claim->second.program != index && claim->second.digest == file.digest)) {
      // If A wrote digest 1 and B then writes digest 2, the claim passes to B; had B written
      // digest 1 again, A would have kept it.
      claim->second = {file.digest, index};
    }
  }
}

// Finds the name already given to a class of this shape that wanted the same path, so that equal
// shapes share one variant. Adopted names win over pending ones.
std::optional<std::string> ClassRegistry::variant_of(const fs::path& wanted, const TextDigest& shape,
                                                     std::size_t before) const {
  std::shared_lock lock(mutex_);
  if (const auto variants = variants_.find(wanted.native()); variants != variants_.end()) {
    if (const auto variant = variants->second.by_shape.find(shape); variant != variants->second.by_shape.end()) {
      return variant->second;
    }
  }
  for (auto pending = pending_.begin(); pending != pending_.end() && pending->first < before; ++pending) {
    for (const NamingDecision& decision : pending->second.decisions) {
      if (decision.wanted == wanted && decision.shape == shape) return decision.name;
    }
  }
  return std::nullopt;
}

std::size_t ClassRegistry::next_variant_number(const fs::path& wanted, std::size_t before) const {
  std::shared_lock lock(mutex_);
  const auto variants = variants_.find(wanted.native());
  std::size_t next = variants == variants_.end() ? Variants{}.next_number : variants->second.next_number;
  for (auto pending = pending_.begin(); pending != pending_.end() && pending->first < before; ++pending) {
    for (const NamingDecision& decision : pending->second.decisions) {
      // A pending decision numbered 4 raises the result to at least 5. Number 0 marks a reused
      // name, which used up no number.
      if (decision.wanted == wanted && decision.number != 0) next = std::max(next, decision.number + 1);
    }
  }
  return next;
}

void ClassRegistry::publish(std::size_t index, PendingProgram pending) {
  std::unique_lock lock(mutex_);
  pending_[index] = std::move(pending);
}

void ClassRegistry::withdraw(std::size_t index) {
  std::unique_lock lock(mutex_);
  pending_.erase(index);
}

void ClassRegistry::adopt(const std::vector<NamingDecision>& decisions) {
  std::unique_lock lock(mutex_);
  for (const NamingDecision& decision : decisions) {
    Variants& variants = variants_[decision.wanted.native()];
    // emplace keeps the first name adopted for a shape; a later decision for the same shape does
    // not replace it.
    variants.by_shape.emplace(decision.shape, decision.name);
    if (decision.number != 0) variants.next_number = std::max(variants.next_number, decision.number + 1);
  }
}

std::optional<std::string> ClassNaming::taken_by(const ClassFile& file) {
  if (std::optional<std::string> owner = registry_.taken_by(file, before_)) {
    // Only owners found in the registry are recorded, since owners_hold can ask only the registry
    // about them again.
    taken_files_.push_back({file, *owner});
    return owner;
  }
  const auto own = own_files_.find(file.path);
  if (own == own_files_.end() || own->second.first == file.digest) return std::nullopt;
  return own->second.second;
}

void ClassNaming::claim_own(const std::vector<ClassFile>& files, const std::string& program) {
  // Unlike a registry claim, the latest program replaces the earlier one here even when the text
  // is the same.
  for (const ClassFile& file : files) own_files_.insert_or_assign(file.path, std::pair(file.digest, program));
}

bool ClassNaming::is_claimed(const fs::path& path) const {
  return own_files_.contains(path) || registry_.is_claimed(path, before_);
}

// Tries this program's earlier decisions, then a variant shared through the registry, and only
// then makes up a new name. Both kinds of result from outside decisions_ are recorded there, so
// asking again gives the same name.
std::string ClassNaming::new_name(const fs::path& wanted, const std::string& base, const TextDigest& shape) {
  for (const NamingDecision& decision : decisions_) {
    if (decision.wanted == wanted && decision.shape == shape) return decision.name;
  }
  if (std::optional<std::string> shared = registry_.variant_of(wanted, shape, before_)) {
    decisions_.push_back({wanted, base, shape, *shared, 0});
    return *shared;
  }
  auto [next, fresh] = next_numbers_.try_emplace(wanted, 0);
  // The registry is asked for a starting number once per wanted path; after that the local counter
  // runs on by itself.
  if (fresh) next->second = registry_.next_variant_number(wanted, before_);
  for (;; ++next->second) {
    std::string candidate = base + "_" + std::to_string(next->second);
    // With base Foo and counter 2, a claimed Foo_2.java leads to Foo_3, and the counter is left at
    // 4.
    if (is_claimed(wanted.parent_path() / (candidate + ".java"))) continue;
    decisions_.push_back({wanted, base, shape, candidate, next->second});
    ++next->second;
    return candidate;
  }
}

bool replays(const ClassRegistry& registry, const std::vector<NamingDecision>& decisions) {
  // Starts with no decisions or own files and repeats the requests in their recorded order,
  // because each new name moves the counter for the next.
  ClassNaming again(registry);
  return std::all_of(decisions.begin(), decisions.end(), [&again](const NamingDecision& decision) {
    return again.new_name(decision.wanted, decision.base, decision.shape) == decision.name;
  });
}

bool owners_hold(const ClassRegistry& registry, const std::vector<TakenFile>& taken) {
  // Fails when a file has passed to another owner and also when it is no longer taken at all, as
  // an empty result never equals a name.
  return std::all_of(taken.begin(), taken.end(),
                     [&registry](const TakenFile& entry) { return registry.taken_by(entry.file) == entry.owner; });
}

bool takes_a_claimed_file(const ClassRegistry& registry, const std::vector<ClassFile>& files) {
  return std::any_of(files.begin(), files.end(),
                     [&registry](const ClassFile& file) { return registry.taken_by(file).has_value(); });
}

std::string class_rename_warning(const ClassRename& rename) {
  return "  Warning: Class name taken: " + rename.wanted + " already written for " + rename.taken_by +
         "; this program's class is " + rename.written_as + "\n";
}

}  // namespace cobridge
