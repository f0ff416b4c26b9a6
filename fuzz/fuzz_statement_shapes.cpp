// Statement shapes: on ASCII text the step walk must give exactly what the
// regular expression built from the same steps gives (same texts matched, same
// trimmed pieces). The first byte picks one of the shapes the translators use,
// or (high bit set) spells a shape of its own from the bytes after it; the rest
// is the statement text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "support/unicode_text.hpp"
#include "fuzz_input.hpp"
#include "java_generator/statement_patterns.hpp"
#include "java_generator/statement_shapes.hpp"

namespace {

using cobridge::PatternMatch;
using cobridge::StatementPattern;

// Tokens a spelled shape is made of: every step kind, words with signs and
// hyphens, choices whose words share a prefix, and an empty choice.
constexpr std::array<std::string_view, 16> TOKENS = {
    "_", "~", "{run}", "{short}", "{rest}", "TO", "BY|INTO", "A|AB|ABC", "=", "X|", "I-O", "OF", "IS", "TO|T", "(", "+",
};

bool same(const std::optional<PatternMatch>& a, const std::optional<PatternMatch>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i) {
    if ((*a)[i] != (*b)[i]) return false;
  }
  return true;
}

// Every shape here is anchored at the start and written in ASCII, so exactly
// the ASCII texts are walked.
void check(const StatementPattern& pattern, std::string_view text) {
  const bool ascii = cobridge::text::is_ascii(text);
  if (pattern._walks(text) != ascii) __builtin_trap();
  if (ascii && !same(pattern._match_by_steps(text), pattern._match_by_regex(text))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t selector = data[0];
  ++data;
  --size;
  if ((selector & 0x80) == 0) {
    static const auto patterns = [] {
      std::vector<std::unique_ptr<StatementPattern>> out;
      for (std::string_view shape : cobridge::ANCHORED_STATEMENT_SHAPES) {
        out.push_back(std::make_unique<StatementPattern>(shape));
      }
      return out;
    }();
    check(*patterns[selector % patterns.size()], cobridge::fuzz::decoded(data, size));
    return 0;
  }
  // A spelled shape: the low bits of the selector give its token count.
  const std::size_t tokens = 1 + (selector & 0x07);
  if (size < tokens) return 0;
  std::string shape;
  std::size_t giving_back = 0;
  for (std::size_t i = 0; i < tokens; ++i) {
    const std::string_view token = TOKENS[data[i] % TOKENS.size()];
    const std::string_view next = i + 1 < tokens ? TOKENS[data[i + 1] % TOKENS.size()] : std::string_view("_");
    // Shapes as the translators write them: the rest comes last, and at most one
    // run gives back characters. More such steps make both ways polynomial of a
    // high degree in the text, the expression then running into its match limit.
    if (token == "{rest}" && i + 1 < tokens) return 0;
    if (token == "{run}" && next != "_" && ++giving_back > 1) return 0;
    if (i > 0) shape += ' ';
    shape += token;
  }
  std::optional<StatementPattern> pattern;
  try {
    pattern.emplace(shape);
  } catch (const std::exception&) {
    return 0;  // not a shape the vocabulary allows
  }
  check(*pattern, cobridge::fuzz::decoded(data + tokens, size - tokens));
  return 0;
}
