#include "support/keyword_scanner.hpp"

#include <deque>

namespace cobridge {

KeywordScanner::KeywordScanner(const std::vector<std::string>& keywords) {
  for (const std::string& keyword : keywords) {
    for (char c : keyword) {
      std::uint8_t& cls = byte_class_[static_cast<unsigned char>(c)];
      if (cls == 0) cls = static_cast<std::uint8_t>(class_count_++);
    }
  }

  // Trie, with -1 for a missing edge, and the keywords that end at each node.
  constexpr std::uint32_t NO_NODE = UINT32_MAX;
  std::vector<std::uint32_t> trie(class_count_, NO_NODE);
  std::vector<std::vector<std::uint32_t>> ends(1);
  for (std::uint32_t k = 0; k < keywords.size(); ++k) {
    std::uint32_t node = 0;
    for (char c : keywords[k]) {
      std::size_t slot = node * class_count_ + byte_class_[static_cast<unsigned char>(c)];
      if (trie[slot] == NO_NODE) {
        trie[slot] = static_cast<std::uint32_t>(ends.size());
        ends.emplace_back();
        trie.resize(trie.size() + class_count_, NO_NODE);
      }
      node = trie[slot];
    }
    ends[node].push_back(k);
  }

  // Breadth-first: each node's failure state is known before its children, so
  // missing edges can borrow the failure state's complete row.
  const std::size_t node_count = ends.size();
  next_.assign(node_count * class_count_, 0);
  std::vector<std::uint32_t> failure(node_count, 0);
  std::vector<std::vector<std::uint32_t>> outputs(node_count);
  std::deque<std::uint32_t> queue;
  for (std::size_t c = 0; c < class_count_; ++c) {
    std::uint32_t child = trie[c];
    if (child == NO_NODE || c == 0) continue;
    next_[c] = child;
    queue.push_back(child);
  }
  while (!queue.empty()) {
    std::uint32_t node = queue.front();
    queue.pop_front();
    outputs[node] = ends[node];
    const auto& inherited = outputs[failure[node]];
    outputs[node].insert(outputs[node].end(), inherited.begin(), inherited.end());
    for (std::size_t c = 0; c < class_count_; ++c) {
      std::uint32_t child = c == 0 ? NO_NODE : trie[node * class_count_ + c];
      std::uint32_t fallback = next_[failure[node] * class_count_ + c];
      if (child == NO_NODE) {
        next_[node * class_count_ + c] = fallback;
      } else {
        next_[node * class_count_ + c] = child;
        failure[child] = fallback;
        queue.push_back(child);
      }
    }
  }

  // Renumber: the states without keywords to report first (the root stays 0,
  // it never reports), then the others, each group in breadth-first order.
  std::vector<std::uint32_t> renumbered(node_count);
  std::vector<std::uint32_t> order;
  order.reserve(node_count);
  for (bool reporting : {false, true}) {
    for (std::uint32_t node = 0; node < node_count; ++node) {
      if (outputs[node].empty() == reporting) continue;
      renumbered[node] = static_cast<std::uint32_t>(order.size());
      order.push_back(node);
    }
  }
  std::vector<std::uint32_t> rows(node_count * class_count_);
  for (std::uint32_t state = 0; state < node_count; ++state) {
    for (std::size_t c = 0; c < class_count_; ++c) {
      rows[state * class_count_ + c] = renumbered[next_[order[state] * class_count_ + c]] * class_count_;
    }
  }
  next_ = std::move(rows);
  std::size_t reporting_states = 0;
  for (const auto& out : outputs) reporting_states += out.empty() ? 0 : 1;
  first_reporting_row_ = static_cast<std::uint32_t>((node_count - reporting_states) * class_count_);

  first_output_.reserve(node_count + 1);
  for (std::uint32_t node : order) {
    first_output_.push_back(static_cast<std::uint32_t>(outputs_.size()));
    outputs_.insert(outputs_.end(), outputs[node].begin(), outputs[node].end());
  }
  first_output_.push_back(static_cast<std::uint32_t>(outputs_.size()));
}

std::size_t KeywordScanner::advance(std::string_view text, std::size_t from, std::uint32_t& row) const {
  const std::uint32_t* next = next_.data();
  const std::uint32_t reporting = first_reporting_row_;
  std::uint32_t r = row;
  auto step = [&](std::size_t i) {
    r = next[r + byte_class_[static_cast<unsigned char>(text[i])]];
    return r >= reporting;
  };
  auto found = [&](std::size_t end) {
    row = r;
    return end;
  };
  std::size_t i = from;
  // Four bytes per round: a match is rare, so the loop's own count and test
  // would otherwise cost nearly as much as the transition.
  for (; i + 4 <= text.size(); i += 4) {
    if (step(i)) return found(i + 1);
    if (step(i + 1)) return found(i + 2);
    if (step(i + 2)) return found(i + 3);
    if (step(i + 3)) return found(i + 4);
  }
  for (; i < text.size(); ++i) {
    if (step(i)) return found(i + 1);
  }
  row = r;
  return 0;
}

}  // namespace cobridge
