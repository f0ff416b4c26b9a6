// Finds every occurrence of a fixed set of ASCII keywords in one left-to-right
// pass (an Aho-Corasick automaton), so a text is read once however many
// keywords are sought.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

class KeywordScanner {
 public:
  // Keywords are matched byte for byte; being ASCII, they never match inside a
  // multi-byte UTF-8 sequence. Duplicates are allowed and reported each time.
  explicit KeywordScanner(const std::vector<std::string>& keywords);

  // Calls on_match(keyword_index, end_offset) for every occurrence, overlapping
  // ones included, in order of their end offset.
  template <typename OnMatch>
  void scan(std::string_view text, OnMatch&& on_match) const {
    std::uint32_t state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      state = next_[state * class_count_ + byte_class_[static_cast<unsigned char>(text[i])]];
      for (std::uint32_t k = first_output_[state]; k != first_output_[state + 1]; ++k) on_match(outputs_[k], i + 1);
    }
  }

 private:
  std::size_t class_count_ = 1;
  // Bytes that occur in no keyword share class 0.
  std::uint8_t byte_class_[256] = {};
  // Complete transition table: next_[state * class_count_ + class].
  std::vector<std::uint32_t> next_;
  // Keywords ending at each state (its own and those of its suffix states):
  // outputs_[first_output_[s] .. first_output_[s + 1]).
  std::vector<std::uint32_t> first_output_;
  std::vector<std::uint32_t> outputs_;
};

}  // namespace cobridge
