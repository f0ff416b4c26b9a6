// Compiles patterns with PCRE2, with JIT where available, and runs them over byte strings; the
// width macro must precede pcre2.h, which maps its generic names by it. Matches go through run(),
// which works in per-thread buffers and copies the group offsets into a RegexMatch, so a result
// survives the next match on the same thread. Regex::search is the basic step: find_all repeats it
// along the subject, and replace_all and split cut the subject at what find_all returns.
// full_match uses a second, anchored compilation of the same pattern, made on first use. Offsets
// count bytes, not characters.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "support/pattern.hpp"

#include <pcre2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace cobridge {
namespace {

pcre2_code* as_code(void* code) { return static_cast<pcre2_code*>(code); }

// Per-thread matching resources, reused across every pattern and call so that a
// match allocates nothing on the hot path.
struct MatchResources {
  // Room for 64 offset pairs: the whole match and 63 groups.
  pcre2_match_data* data = pcre2_match_data_create(64, nullptr);
  pcre2_jit_stack* jit_stack = pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr);
  pcre2_match_context* context = pcre2_match_context_create(nullptr);

  MatchResources() {
    // With a null callback, the last argument is itself the stack to use. Two matches must not
    // share a JIT stack at the same time, so it belongs to the thread.
    pcre2_jit_stack_assign(context, nullptr, jit_stack);
    // A safety net against pathological backtracking on hostile input: a match that
    // would run away is treated as no match instead of hanging the batch.
    pcre2_set_match_limit(context, 50'000'000);
  }
  ~MatchResources() {
    pcre2_match_context_free(context);
    pcre2_jit_stack_free(jit_stack);
    pcre2_match_data_free(data);
  }
  MatchResources(const MatchResources&) = delete;
  MatchResources& operator=(const MatchResources&) = delete;
};

MatchResources& resources() {
  thread_local MatchResources r;
  return r;
}

// Patterns are small and subjects short, so the fixed cost of a call counts: the
// JIT code is entered directly, past the checks that pcre2_match makes first
// (the subject is valid UTF-8 or matched as such anyway). A pattern without JIT
// code goes the usual way.
std::optional<RegexMatch> run(pcre2_code* code, std::size_t offset_count, std::string_view subject, std::size_t start,
                              uint32_t options) {
  MatchResources& r = resources();
  const auto* bytes = reinterpret_cast<PCRE2_SPTR>(subject.data());
  int rc = pcre2_jit_match(code, bytes, subject.size(), start, options, r.data, r.context);
  // Here this code means that the pattern has no JIT code, as when the JIT step in compile() did
  // not succeed.
  if (rc == PCRE2_ERROR_JIT_BADOPTION) {
    rc = pcre2_match(code, bytes, subject.size(), start, options | PCRE2_NO_UTF_CHECK, r.data, r.context);
  }
  if (rc <= 0) return std::nullopt;
  // Only the first rc groups count; those after the last one set are unset.
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(r.data);
  // With three groups offset_count is 8. If only group 1 took part, rc is 2, so 4 offsets are
  // copied and the other 4 become PCRE2_UNSET.
  const std::size_t set = std::min(offset_count, 2 * static_cast<std::size_t>(rc));
  if (set == offset_count) return RegexMatch(subject, ovector, offset_count);
  std::array<std::size_t, 64> offsets;
  if (offset_count > offsets.size()) {
    std::vector<std::size_t> many(offset_count, PCRE2_UNSET);
    std::copy(ovector, ovector + set, many.begin());
    return RegexMatch(subject, many);
  }
  std::copy(ovector, ovector + set, offsets.begin());
  std::fill(offsets.begin() + static_cast<std::ptrdiff_t>(set),
            offsets.begin() + static_cast<std::ptrdiff_t>(offset_count), PCRE2_UNSET);
  return RegexMatch(subject, offsets.data(), offset_count);
}

std::size_t offset_count_of(pcre2_code* code) {
  uint32_t captures = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
  return 2 * (static_cast<std::size_t>(captures) + 1);
}

// Throws std::logic_error for a pattern that PCRE2 rejects, so a constructed Regex has a non-null
// code.
pcre2_code* compile(std::string_view pattern, unsigned flags, uint32_t extra_options) {
  uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | extra_options;
  if (flags & Regex::IGNORE_CASE) options |= PCRE2_CASELESS;
  if (flags & Regex::DOT_ALL) options |= PCRE2_DOTALL;
  if (flags & Regex::ANCHORED) options |= PCRE2_ANCHORED;
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &offset, nullptr);
  if (code == nullptr) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    throw std::logic_error("bad pattern '" + std::string(pattern) + "': " + reinterpret_cast<char*>(message));
  }
  // The result can be ignored: run() falls back to the interpreter for a pattern without JIT code.
  pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  return code;
}

}  // namespace

// The offsets must be copied, because the caller's array is either the thread's match data, which
// the next match overwrites, or a local.
RegexMatch::RegexMatch(std::string_view subject, const std::size_t* offsets, std::size_t count)
    : subject_(subject), count_(count) {
  if (count <= INLINE_OFFSETS) {
    std::copy(offsets, offsets + count, inline_.begin());
  } else {
    spill_.assign(offsets, offsets + count);
  }
}

bool RegexMatch::matched(std::size_t group) const { return group < group_count() && start(group) != PCRE2_UNSET; }

// A group that took no part and one that matched nothing both give an empty view; matched() tells
// them apart.
std::string_view RegexMatch::group(std::size_t group) const {
  if (!matched(group)) return {};
  return subject_.substr(start(group), end(group) - start(group));
}

// Members are initialised in the order of their declaration, so code_ must be declared before
// offset_count_, which is read from it.
Regex::Regex(std::string_view pattern, unsigned flags)
    : code_(compile(pattern, flags, 0)),
      flags_(flags),
      offset_count_(offset_count_of(as_code(code_))),
      pattern_(pattern) {}

Regex::~Regex() {
  pcre2_code_free(as_code(full_code_));
  pcre2_code_free(as_code(code_));
}

std::optional<RegexMatch> Regex::search(std::string_view subject, std::size_t start) const {
  if (start > subject.size()) return std::nullopt;
  return run(as_code(code_), offset_count_, subject, start, 0);
}

// The anchors are compiled in so that the matcher backtracks to reach the end: "a|ab" matches all
// of "ab", while search() would stop at "a". The group count is the same for both compilations, so
// offset_count_ serves both.
std::optional<RegexMatch> Regex::full_match(std::string_view subject) const {
  std::call_once(full_once_, [this] { full_code_ = compile(pattern_, flags_, PCRE2_ANCHORED | PCRE2_ENDANCHORED); });
  return run(as_code(full_code_), offset_count_, subject, 0, 0);
}

// Matches come left to right, empty ones included: "a*" on "baa" gives an empty match at 0, "aa"
// at 1 and an empty match at 3. The loop also runs with pos equal to the size, to find that last
// one.
std::vector<RegexMatch> Regex::find_all(std::string_view subject) const {
  std::vector<RegexMatch> matches;
  std::size_t pos = 0;
  while (pos <= subject.size()) {
    // The whole subject is passed with a start offset, not a substring, so lookbehind and \b still
    // see the text before pos.
    auto m = search(subject, pos);
    if (!m) break;
    std::size_t next = m->end();
    if (next == m->start()) {
      // Empty match: step over one character so the scan always advances.
      if (next >= subject.size()) {
        matches.push_back(std::move(*m));
        break;
      }
      ++next;
      while (next < subject.size() && (static_cast<unsigned char>(subject[next]) & 0xC0) == 0x80) ++next;
    }
    matches.push_back(std::move(*m));
    pos = next;
  }
  return matches;
}

std::string Regex::replace_all(std::string_view subject,
                               const std::function<std::string(const RegexMatch&)>& replacement) const {
  std::string out;
  out.reserve(subject.size());
  std::size_t copied = 0;
  // All matches are found before the first replacement is made, so inserted text is not searched
  // again. An empty match inserts its replacement and drops nothing.
  for (const RegexMatch& m : find_all(subject)) {
    out.append(subject.substr(copied, m.start() - copied));
    out.append(replacement(m));
    copied = m.end();
  }
  out.append(subject.substr(copied));
  return out;
}

// The pieces are views into subject, which must outlive them. Separators at the edges give empty
// pieces: ",a," split at "," gives "", "a" and "".
std::vector<std::string_view> Regex::split(std::string_view subject) const {
  std::vector<std::string_view> pieces;
  std::size_t copied = 0;
  for (const RegexMatch& m : find_all(subject)) {
    if (m.end() == m.start()) continue;
    pieces.push_back(subject.substr(copied, m.start() - copied));
    copied = m.end();
  }
  pieces.push_back(subject.substr(copied));
  return pieces;
}

}  // namespace cobridge
