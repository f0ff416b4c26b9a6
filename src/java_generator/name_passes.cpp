#include "name_passes.hpp"

#include <algorithm>

#include "cobol_parser/naming.hpp"
#include "support/ascii.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using text::is_ascii_alnum;
using text::is_ascii_digit;
using text::is_ascii_letter;
using text::skip_space;

bool is_capital_or_digit(char c) { return (c >= 'A' && c <= 'Z') || is_ascii_digit(c); }

std::size_t skip_alnum(std::string_view s, std::size_t i) {
  while (i < s.size() && is_ascii_alnum(s[i])) ++i;
  return i;
}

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

std::string replace_cobol_id(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    if (!is_ascii_alnum(s[i])) {
      out += s[i++];
      continue;
    }
    const std::size_t run_end = skip_alnum(s, i);
    std::size_t end = run_end;
    while (end + 1 < s.size() && s[end] == '-' && is_ascii_alnum(s[end + 1])) end = skip_alnum(s, end + 1);
    // The name starts at the first letter of the run; digits before it stay.
    std::size_t first = i;
    while (first < run_end && !is_ascii_letter(s[first])) ++first;
    if (end == run_end || first == run_end) {
      out.append(s.substr(i, run_end - i));
      i = run_end;
      continue;
    }
    out.append(s.substr(i, first - i));
    out += to_camel_case(s.substr(first, end - first));
    i = end;
  }
  return out;
}

std::string replace_remaining(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = s.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? s.size() : close + 1;
      out.append(s.substr(i, end - i));
      i = end;
    } else if (c >= 'A' && c <= 'Z') {
      std::size_t end = i + 1;
      while (end < s.size() && is_capital_or_digit(s[end])) ++end;
      for (std::size_t k = i; k < end; ++k) {
        const char d = s[k];
        out += end - i >= 3 && d >= 'A' && d <= 'Z' ? static_cast<char>(d - 'A' + 'a') : d;
      }
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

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
