// One embedded EXEC block (EXEC SQL, EXEC CICS, EXEC DLI or any other kind) cut
// into its kind, command word and a parameter map whose keys depend on the kind.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cobridge {

// A text-to-text map that remembers the order in which keys were first entered.
// Entering an existing key replaces its value in place, so the CICS option loops
// see each option at its first occurrence in the block.
class ExecParameters {
 public:
  using Entry = std::pair<std::string, std::string>;

  void set(std::string_view key, std::string value);
  // The value of `key`, or null when the key was never entered.
  const std::string* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // The value of `key`, or `fallback` when the key was never entered.
  std::string get(std::string_view key, std::string_view fallback = {}) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  // Position of each key in entries_, so a block with many options stays linear.
  std::unordered_map<std::string, std::size_t> index_;
};

struct ExecBlock {
  std::string exec_type;  // "SQL", "CICS", "DLI" or the other kind word, upper case
  std::string command;    // first word of the body (see parse_exec_block)
  std::string raw_text;   // the whole text handed to parse_exec_block
  ExecParameters parameters;
};

// Recognises "EXEC kind body END-EXEC" at the very start of `text` (any case);
// absent when the text has another shape.
std::optional<ExecBlock> parse_exec_block(std::string_view text);

// The per-kind parses; `body` is the trimmed text between the kind word and END-EXEC.
ExecBlock _parse_exec_sql(std::string_view body, std::string_view raw);
ExecBlock _parse_exec_cics(std::string_view body, std::string_view raw);
ExecBlock _parse_exec_dli(std::string_view body, std::string_view raw);

}  // namespace cobridge
