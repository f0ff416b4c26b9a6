// Regular expressions over UTF-8 text (PCRE2 with UTF and Unicode properties, JIT
// compiled). A pattern is compiled once, typically as a function-local static,
// and may be used from several threads at once.
//
// Word characters, \s and \b follow Unicode: \w is a letter or digit of any
// script or the underscore, \s any Unicode white space. Inputs are untrusted:
// write patterns whose matching stays linear in the subject (no nested or
// adjacent unbounded repeats that can trade characters between them).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobridge {

class RegexMatch {
 public:
  RegexMatch(std::string_view subject, const std::vector<std::size_t>& offsets)
      : RegexMatch(subject, offsets.data(), offsets.size()) {}
  // From `count` offsets, a start and an end per group.
  RegexMatch(std::string_view subject, const std::size_t* offsets, std::size_t count);

  // Group 0 is the whole match. A group that did not take part is empty and unmatched.
  bool matched(std::size_t group) const;
  std::string_view group(std::size_t group = 0) const;
  std::size_t start(std::size_t group = 0) const { return offset(2 * group); }
  std::size_t end(std::size_t group = 0) const { return offset(2 * group + 1); }
  std::size_t group_count() const { return count_ / 2; }
  // The text after the whole match.
  std::string_view suffix() const { return subject_.substr(end(0)); }

 private:
  // Patterns have few groups, so a match keeps its offsets in place and costs no
  // allocation; only a pattern with more groups spills to the heap.
  static constexpr std::size_t INLINE_OFFSETS = 20;
  std::size_t offset(std::size_t i) const { return count_ <= INLINE_OFFSETS ? inline_[i] : spill_[i]; }

  std::string_view subject_;
  std::size_t count_ = 0;
  std::array<std::size_t, INLINE_OFFSETS> inline_{};
  std::vector<std::size_t> spill_;
};

class Regex {
 public:
  enum Flag : unsigned {
    NONE = 0,
    IGNORE_CASE = 1u << 0,  // caseless matching
    DOT_ALL = 1u << 1,      // "." also matches line ends
    ANCHORED = 1u << 2,     // match only at the start position
  };

  explicit Regex(std::string_view pattern, unsigned flags = NONE);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // First match at or after `start` (a byte offset on a code point boundary).
  std::optional<RegexMatch> search(std::string_view subject, std::size_t start = 0) const;
  bool contains(std::string_view subject) const { return search(subject).has_value(); }
  // Match that must cover the whole subject.
  std::optional<RegexMatch> full_match(std::string_view subject) const;
  // Every non-overlapping match, left to right.
  std::vector<RegexMatch> find_all(std::string_view subject) const;
  // Replaces every non-overlapping match by what `replacement` returns for it.
  std::string replace_all(std::string_view subject,
                          const std::function<std::string(const RegexMatch&)>& replacement) const;
  // Splits at every match, like a split by separator (pieces may be empty).
  std::vector<std::string_view> split(std::string_view subject) const;

 private:
  void* code_ = nullptr;  // pcre2_code_8*
  unsigned flags_;
  std::size_t offset_count_ = 0;  // two per group, the whole match included
  // full_match needs the pattern anchored at both ends. Asked for at match time
  // the anchors would bypass the JIT code, so a second code anchored at compile
  // time is made on first use.
  std::string pattern_;
  mutable std::once_flag full_once_;
  mutable void* full_code_ = nullptr;  // pcre2_code_8*
};

}  // namespace cobridge
