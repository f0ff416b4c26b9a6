/*
 * Applies REPLACING in two passes over a member's text-words. The first reads each word, gives
 * equal comparison keys the same number and finds where whole operands match, so that operands are
 * compared as number sequences. The second walks the words from left to right, lets the earliest
 * matching pair win, and hands each replacement to a Splicer, which copies the text in between.
 * The budget is charged along the way, for words read, for pieces inserted and for finished lines.
 */
#include "copy_replacing.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using WordId = std::uint32_t;

// Rebuilds the lines from the original text and the replacements, left to right.
class Splicer {
 public:
  Splicer(const std::vector<std::string>& lines, ExpansionBudget& budget, std::string_view member)
      : lines_(lines), budget_(budget), member_(member) {}

  // Replaces the text from `from` up to `to` by `pieces` (a line break between two).
  void replace(TextPosition from, TextPosition to, std::span<const std::string> pieces) {
    // Positions must come in ascending order without overlap, since the copy only moves forward.
    copy_to(from);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) end_line();
      budget_.charge(pieces[i].size(), member_);
      current_ += pieces[i];
    }
    touched_ = true;
    // Moving on to `to` without copying drops the matched text. When the match spans lines, the
    // rest of its last line continues the line being built, so the lines are joined.
    line_ = to.line;
    offset_ = to.offset;
  }

  std::vector<std::string> finish() {
    // With no lines there is no last line to copy up to, and back() would be undefined.
    if (!lines_.empty()) copy_to({lines_.size() - 1, lines_.back().size()});
    end_line();
    return std::move(out_);
  }

 private:
  void copy_to(TextPosition to) {
    while (line_ < to.line) {
      current_.append(lines_[line_], offset_);
      end_line();
      ++line_;
      offset_ = 0;
    }
    current_.append(lines_[line_], offset_, to.offset - offset_);
    offset_ = to.offset;
  }

  void end_line() {
    // Only a line that was replaced into loses its outer spaces; others keep their indentation.
    // `kept` is a view into current_, so current_ may be cleared only after the copy below.
    std::string_view kept = touched_ ? text::trim(current_) : std::string_view(current_);
    if (!text::is_blank(kept)) {
      budget_.charge(kept.size(), member_);
      out_.emplace_back(kept);
    }
    current_.clear();
    touched_ = false;
  }

  const std::vector<std::string>& lines_;
  ExpansionBudget& budget_;
  std::string_view member_;
  std::vector<std::string> out_;
  std::string current_;
  bool touched_ = false;
  std::size_t line_ = 0;
  std::size_t offset_ = 0;
};

// Byte offset in `word` where its upper-cased form reaches `upper_length` bytes,
// if a character boundary lies exactly there.
std::optional<std::size_t> offset_at_upper_length(std::string_view word, std::size_t upper_length) {
  std::size_t pos = 0;
  std::size_t length = 0;
  while (length < upper_length && pos < word.size()) {
    std::size_t start = pos;
    text::next_code_point(word, pos);
    // Upper-casing can change the byte length of a non-ASCII character, so a length measured in
    // the key is not directly an offset into the word. The word is walked one character at a time,
    // adding up upper-cased lengths.
    length +=
        static_cast<unsigned char>(word[start]) < 0x80 ? 1 : text::to_upper(word.substr(start, pos - start)).size();
  }
  // The wanted length fell inside one character's upper-cased form or past the end of the word;
  // cutting there is impossible, so the pair does not match.
  if (length != upper_length) return std::nullopt;
  return pos;
}

// The word after a LEADING or TRAILING replacement, or nullopt if the pair does
// not match the word.
std::optional<std::string> replace_partial(std::string_view word, std::string_view key, const ReplacingPair& pair) {
  // front() is valid because well_formed accepts a partial pair only when its operand is a single
  // word.
  const std::string& part = pair.from.keys.front();
  const std::string replacement = pair.to.pieces.empty() ? std::string() : pair.to.pieces.front();
  if (pair.mode == ReplacingMode::LEADING) {
    if (!key.starts_with(part)) return std::nullopt;
    auto cut = offset_at_upper_length(word, part.size());
    if (!cut) return std::nullopt;
    return replacement + std::string(word.substr(*cut));
  }
  if (!key.ends_with(part)) return std::nullopt;
  // The kept part is what precedes the suffix: for key WS-TOTAL and part TOTAL the length is 8 - 5
  // = 3, which leaves WS-.
  auto cut = offset_at_upper_length(word, key.size() - part.size());
  if (!cut) return std::nullopt;
  return std::string(word.substr(0, *cut)) + replacement;
}

// For each text-word, the index of the first whole-operand pair that matches
// there (pairs.size() when none does). Each pair is one Knuth-Morris-Pratt scan,
// so a long operand that almost matches everywhere costs no more than a short one.
std::vector<std::size_t> first_whole_matches(const std::vector<WordId>& text, std::span<const ReplacingPair> pairs,
                                             std::unordered_map<std::string, WordId>& ids) {
  std::vector<std::size_t> first(text.size(), pairs.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    if (pairs[k].mode != ReplacingMode::WHOLE) continue;
    std::vector<WordId> pattern;
    for (const std::string& key : pairs[k].from.keys) {
      auto found = ids.find(key);
      if (found == ids.end()) break;  // a text-word the text lacks: no match anywhere
      pattern.push_back(found->second);
    }
    // An operand without keys would pass this test and index an empty pattern below; well_formed
    // refuses such pairs beforehand.
    if (pattern.size() != pairs[k].from.keys.size() || pattern.size() > text.size()) continue;
    // fallback[i] is the length of the longest proper prefix of the pattern that also ends at i.
    // For A B A it is 0, 0, 1.
    std::vector<std::size_t> fallback(pattern.size(), 0);
    for (std::size_t i = 1, j = 0; i < pattern.size(); ++i) {
      while (j > 0 && pattern[i] != pattern[j]) j = fallback[j - 1];
      if (pattern[i] == pattern[j]) ++j;
      fallback[i] = j;
    }
    for (std::size_t i = 0, j = 0; i < text.size(); ++i) {
      while (j > 0 && text[i] != pattern[j]) j = fallback[j - 1];
      if (text[i] == pattern[j]) ++j;
      if (j == pattern.size()) {
        std::size_t start = i + 1 - pattern.size();
        first[start] = std::min(first[start], k);
        // Falling back keeps j inside the pattern and still finds overlapping matches: A B A in A
        // B A B A is recorded at 0 and 2. Which of them is used depends on where the caller's walk
        // arrives.
        j = fallback[j - 1];
      }
    }
  }
  return first;
}

}  // namespace

std::vector<std::string> apply_replacing(const std::vector<std::string>& lines, std::span<const ReplacingPair> pairs,
                                         ExpansionBudget& budget, std::string_view member) {
  std::vector<TextWord> words;
  std::vector<std::string> keys;
  std::vector<WordId> ids;
  std::unordered_map<std::string, WordId> id_of_key;
  TextWordReader reader(lines);
  while (auto word = reader.next()) {
    budget.charge(word->end - word->begin, member);
    keys.push_back(comparison_key(lines, *word));
    // A new key gets the map's size before insertion as its number, so numbers run from 0 in order
    // of first appearance.
    auto [entry, added] = id_of_key.try_emplace(keys.back(), static_cast<WordId>(id_of_key.size()));
    ids.push_back(entry->second);
    words.push_back(*word);
  }
  const std::vector<std::size_t> first_whole = first_whole_matches(ids, pairs, id_of_key);

  Splicer splicer(lines, budget, member);
  for (std::size_t p = 0; p < words.size();) {
    const TextWord& word = words[p];
    std::size_t chosen = first_whole[p];
    std::optional<std::string> partial;
    if (word.kind == TextWordKind::WORD) {
      // Only pairs written before the whole match can beat it, so the search stops at `chosen`.
      // Without a whole match that is pairs.size(), and every partial pair is tried.
      for (std::size_t k = 0; k < chosen; ++k) {
        if (pairs[k].mode == ReplacingMode::WHOLE) continue;
        partial = replace_partial(word_text(lines, word), keys[p], pairs[k]);
        if (partial) {
          chosen = k;
          break;
        }
      }
    }
    if (chosen == pairs.size()) {
      ++p;
    } else if (partial) {
      splicer.replace({word.line, word.begin}, {word.line, word.end}, std::span<const std::string>(&*partial, 1));
      ++p;
    } else {
      const TextWord& last = words[p + pairs[chosen].from.keys.size() - 1];
      splicer.replace({word.line, word.begin}, {last.line, last.end}, pairs[chosen].to.pieces);
      // Skips all the matched words, so a whole match recorded inside them is never applied.
      p += pairs[chosen].from.keys.size();
    }
  }
  return splicer.finish();
}

}  // namespace cobridge
