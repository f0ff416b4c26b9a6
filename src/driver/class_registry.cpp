#include "driver/class_registry.hpp"

namespace cobridge {

const std::string* ClassRegistry::taken_by(const ClassFile& file) const {
  const auto claim = claims_.find(file.path.native());
  if (claim == claims_.end() || claim->second.digest == file.digest) return nullptr;
  return &programs_[claim->second.program];
}

bool ClassRegistry::is_claimed(const std::filesystem::path& path) const { return claims_.contains(path.native()); }

void ClassRegistry::claim(const std::vector<ClassFile>& files, const std::string& program) {
  if (files.empty()) return;
  const std::size_t index = programs_.size();
  programs_.push_back(program);
  for (const ClassFile& file : files) {
    auto [claim, fresh] = claims_.try_emplace(file.path.native(), Claim{file.digest, index});
    // A file an earlier program wrote with the same text stays that program's;
    // otherwise the file holds this program's text now.
    if (!fresh && !(claim->second.program != index && claim->second.digest == file.digest)) {
      claim->second = {file.digest, index};
    }
  }
}

const std::string* ClassRegistry::variant_of(const std::filesystem::path& wanted, const TextDigest& shape) const {
  const auto variants = variants_.find(wanted.native());
  if (variants == variants_.end()) return nullptr;
  const auto variant = variants->second.by_shape.find(shape);
  return variant == variants->second.by_shape.end() ? nullptr : &variant->second;
}

void ClassRegistry::note_variant(const std::filesystem::path& wanted, const TextDigest& shape, std::string name) {
  variants_[wanted.native()].by_shape.emplace(shape, std::move(name));
}

std::size_t ClassRegistry::take_variant_number(const std::filesystem::path& wanted) {
  return variants_[wanted.native()].next_number++;
}

std::string class_rename_warning(const ClassRename& rename) {
  return "  Warning: Class name taken: " + rename.wanted + " already written for " + rename.taken_by +
         "; this program's class is " + rename.written_as + "\n";
}

}  // namespace cobridge
