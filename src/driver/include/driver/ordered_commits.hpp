// Class files put in place by the workers of a parallel batch as soon as each
// program is rendered, with the result of writing them program by program in
// discovery order: when two programs write the same class path, the one later in
// discovery order wins, whichever of them gets there first. A file that an earlier
// program would write over a later one's is dropped instead.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "java_generator/class_file_output.hpp"

namespace cobridge {

class OrderedCommits {
 public:
  // Puts a class file of program `index` in place (see write_file_if_changed);
  // safe to call from several threads for different programs.
  void place(std::size_t index, const ClassTarget& target, std::string_view text);

  // Forgets the paths program `index` wrote, once no program before it is left to
  // commit: keeps the bookkeeping to the programs in flight, whatever the size of
  // the batch.
  void release(std::size_t index, const std::vector<std::filesystem::path>& written);

 private:
  // Paths are spread over several locks so that the workers rarely wait for each
  // other; a file is written under its path's lock.
  static constexpr std::size_t STRIPES = 64;
  struct Stripe {
    std::mutex mutex;
    std::unordered_map<std::string, std::size_t> latest;  // path -> the latest program that wrote it
  };
  Stripe& stripe_for(const std::filesystem::path& path);

  std::array<Stripe, STRIPES> stripes_;
};

}  // namespace cobridge
