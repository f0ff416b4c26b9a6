/*
 * Keeps two parallel lists from place until commit or discard: files_ says what each class file
 * is, staged_ holds its temporary, if one was needed.
 */
#include "driver/staged_classes.hpp"

namespace cobridge {

void StagedClasses::place(const ClassTarget& target, std::string_view text, const ClassRegistry* written) {
  ClassFile file{target.path, digest_text(text)};
  if (written && written->holds(file)) {
    staged_.emplace_back();
  } else {
    staged_.push_back(stage_file_if_changed(target, text));
  }
  files_.push_back(std::move(file));
}

void StagedClasses::commit() {
  try {
    // The index moves on only after a successful rename, so a failure leaves it at the number of
    // entries settled; entries without a temporary count too.
    for (; committed_ < staged_.size(); ++committed_) {
      if (staged_[committed_]) staged_[committed_]->commit();
    }
  } catch (...) {
    discard();
    throw;
  }
  staged_.clear();
}

void StagedClasses::discard() noexcept {
  for (std::optional<StagedFile>& file : staged_) {
    if (file) file->discard();
  }
  staged_.clear();
}

}  // namespace cobridge
