// A program's class files, written by a worker under temporary names beside their
// targets and put in place later, once the run has settled the programs before it
// (see ClassRegistry). A file whose target already holds its text is not written
// again, which keeps the files of a re-run untouched.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "driver/class_registry.hpp"
#include "java_generator/class_file_output.hpp"

namespace cobridge {

class StagedClasses {
 public:
  // Stages one class file (a PlaceClassFile for write_class_files).
  // A file that a settled program of the run (as `written` tells) left with the
  // same text is not staged again: programs of one folder often share classes.
  void place(const ClassTarget& target, std::string_view text, const ClassRegistry* written = nullptr);
  // Every class file placed, in order.
  const std::vector<ClassFile>& files() const { return files_; }
  // Renames the temporaries over their targets, in order. The first failure
  // drops the rest and is thrown; `committed()` then tells how many are in place.
  void commit();
  std::size_t committed() const { return committed_; }
  // Drops every temporary not yet committed.
  void discard() noexcept;

 private:
  std::vector<ClassFile> files_;
  std::vector<std::optional<StagedFile>> staged_;  // none where the target holds the text already
  std::size_t committed_ = 0;
};

}  // namespace cobridge
