#include "name_passes.hpp"

#include <algorithm>

#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using text::skip_space;

std::size_t skip_non_space(std::string_view s, std::size_t pos) {
  while (pos < s.size()) {
    std::size_t next = pos;
    if (text::is_space(text::next_code_point(s, next))) break;
    pos = next;
  }
  return pos;
}

// The index run after an opening parenthesis whose next character is at `pos`:
// white space, then the longest run that a closing parenthesis (after optional
// white space) follows.
std::optional<std::string_view> index_run(std::string_view s, std::size_t pos) {
  const std::size_t from = skip_space(s, pos);
  const std::size_t to = skip_non_space(s, from);
  if (to == from) return std::nullopt;
  const std::size_t after = skip_space(s, to);
  if (after < s.size() && s[after] == ')') return s.substr(from, to - from);
  const std::size_t close = s.substr(from + 1, to - from - 1).rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  return s.substr(from, close + 1);
}

}  // namespace

std::optional<Subscript> match_subscript(std::string_view s) {
  // Candidates for the name's end, longest first: the whole first run with white
  // space before the parenthesis; the run less a final "("; then an inner "("
  // whose index runs to a later ")".
  const std::size_t run_end = skip_non_space(s, 0);
  if (run_end == 0) return std::nullopt;
  const std::size_t after_run = skip_space(s, run_end);
  if (after_run > run_end && after_run < s.size() && s[after_run] == '(') {
    if (auto index = index_run(s, after_run + 1)) return Subscript{s.substr(0, run_end), *index};
  }
  if (run_end >= 2 && s[run_end - 1] == '(') {
    if (auto index = index_run(s, run_end)) return Subscript{s.substr(0, run_end - 1), *index};
  }
  // An inner "(" at q fits when the run after it reaches a ")" inside the run
  // (the last one, beyond q + 1) or the run is followed by white space and ")".
  // The test only gets easier as q moves left, so the rightmost fitting one wins.
  const bool closed_after = after_run < s.size() && s[after_run] == ')';
  if (run_end < 3) return std::nullopt;
  const std::string_view run = s.substr(0, run_end);
  const std::size_t last_close = run.rfind(')');
  std::size_t limit = run_end - 2;  // q + 1 must still lie inside the run
  if (!closed_after) {
    if (last_close == std::string_view::npos || last_close < 3) return std::nullopt;
    limit = std::min(limit, last_close - 2);
  }
  const std::size_t open = run.substr(0, limit + 1).rfind('(');
  if (open == std::string_view::npos || open == 0) return std::nullopt;
  const std::size_t index_end = closed_after ? run_end : last_close;
  return Subscript{s.substr(0, open), s.substr(open + 1, index_end - open - 1)};
}

}  // namespace cobridge
