#include "driver/ordered_commits.hpp"

#include <functional>
#include <string_view>

namespace cobridge {

OrderedCommits::Stripe& OrderedCommits::stripe_for(const std::filesystem::path& path) {
  return stripes_[std::hash<std::string>{}(path.native()) % STRIPES];
}

void OrderedCommits::place(std::size_t index, const ClassTarget& target, std::string_view text) {
  Stripe& stripe = stripe_for(target.path);
  std::lock_guard lock(stripe.mutex);
  auto [entry, fresh] = stripe.latest.try_emplace(target.path.native(), index);
  // A later program has written this path already: in discovery order its file
  // replaces this one, so this one never shows.
  if (!fresh && entry->second > index) return;
  // Written by an earlier program of this run since the folder was listed.
  const bool may_exist = target.may_exist || !fresh;
  try {
    write_file_if_changed(target.path, text, may_exist);
  } catch (...) {
    if (fresh) stripe.latest.erase(entry);
    throw;
  }
  entry->second = index;
}

void OrderedCommits::release(std::size_t index, const std::vector<std::filesystem::path>& written) {
  for (const std::filesystem::path& path : written) {
    Stripe& stripe = stripe_for(path);
    std::lock_guard lock(stripe.mutex);
    auto entry = stripe.latest.find(path.native());
    if (entry != stripe.latest.end() && entry->second == index) stripe.latest.erase(entry);
  }
}

}  // namespace cobridge
