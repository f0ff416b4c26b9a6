/*
 * Lets programs commit their class files in any order and still end with the result of index
 * order: for each path the highest index wins. The path's hash picks a stripe, whose mutex guards
 * a map from path to the index that last wrote it.
 */
#include "app/ordered_commits.hpp"

#include <functional>

namespace cobridge {

OrderedCommits::Stripe& OrderedCommits::stripe_for(const std::filesystem::path& path) {
  return stripes_[std::hash<std::string>{}(path.native()) % STRIPES];
}

void OrderedCommits::commit(std::size_t index, StagedClassFiles& staged, std::vector<std::filesystem::path>* written) {
  commit_class_files(staged, written, [&](StagedFile& file) {
    Stripe& stripe = stripe_for(file.target());
    // Held until the file is committed, so that no other program can write the path between check
    // and replacement.
    std::lock_guard lock(stripe.mutex);
    auto [entry, fresh] = stripe.latest.try_emplace(file.target().native(), index);
    // With 5 recorded, index 3 is discarded, while 7 commits and is recorded.
    if (!fresh && entry->second > index) {
      // A later program has written this path already: in discovery order its file
      // replaces this one, so this one never shows.
      file.discard();
      return;
    }
    try {
      file.commit();
    } catch (...) {
      // Only an entry made by this call goes; an older one still describes the file in place.
      if (fresh) stripe.latest.erase(entry);
      throw;
    }
    entry->second = index;
  });
}

void OrderedCommits::release(std::size_t index, const std::vector<std::filesystem::path>& written) {
  for (const std::filesystem::path& path : written) {
    Stripe& stripe = stripe_for(path);
    std::lock_guard lock(stripe.mutex);
    auto entry = stripe.latest.find(path.native());
    // An entry taken over by another program is left to it.
    if (entry != stripe.latest.end() && entry->second == index) stripe.latest.erase(entry);
  }
}

}  // namespace cobridge
