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
    std::uint32_t row = 0;
    for (std::size_t end = advance(text, 0, row); end != 0; end = advance(text, end, row)) {
      const std::size_t state = row / class_count_;
      for (std::uint32_t k = first_output_[state]; k != first_output_[state + 1]; ++k) on_match(outputs_[k], end);
    }
  }

  // Runs the automaton from row offset `row` over text[from..) until it enters
  // a state with keywords to report; returns the offset just past that byte, or
  // 0 at the end of the text. Kept out of line so that the loop has the
  // registers to itself whatever the caller does with a match.
  std::size_t advance(std::string_view text, std::size_t from, std::uint32_t& row) const;

 private:
  std::uint32_t class_count_ = 1;
  // Bytes that occur in no keyword share class 0.
  std::uint8_t byte_class_[256] = {};
  // Every state that reports a keyword is numbered after those that do not, so
  // a byte costs two loads and a compare.
  // Complete transition table: next_[row + class] is the row offset
  // (state * class_count_) of the next state; the root is state 0.
  std::vector<std::uint32_t> next_;
  // Row offset of the first state with keywords to report; all later ones have some.
  std::uint32_t first_reporting_row_ = 0;
  // Keywords ending at each state (its own and those of its suffix states):
  // outputs_[first_output_[s] .. first_output_[s + 1]).
  std::vector<std::uint32_t> first_output_;
  std::vector<std::uint32_t> outputs_;
};

}  // namespace cobridge
