// Naming and casing shortcuts against the general Unicode paths: names cased by
// the ASCII tables, pictures and usages typed without a case-mapped copy, the
// ASCII upper-casing of text, and the verb and terminator look-ups. The input is
// a name or picture, then after the first NUL byte a usage.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "cobol_parser/naming.hpp"
#include "support/unicode_text.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace cobridge;

std::string icu_upper(std::string_view s) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

template <typename List>
bool listed(const List& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::decoded(data, size);
  const std::size_t nul = input.find('\0');
  const std::string_view name = std::string_view(input).substr(0, nul);
  const std::string_view usage = nul == std::string::npos ? std::string_view() : std::string_view(input).substr(nul + 1);

  const std::string pascal = _pascal_case_by_rule(name);
  if (to_pascal_case(name) != pascal) __builtin_trap();
  if (to_camel_case(name) != text::lower_first(pascal)) __builtin_trap();

  if (_pic_to_java_type(name, usage, false) != _pic_to_java_type(name, usage, true)) __builtin_trap();
  if (_pic_to_java_type("", usage, false) != _pic_to_java_type("", usage, true)) __builtin_trap();

  const std::string upper = text::to_upper(name);
  if (upper != icu_upper(name)) __builtin_trap();
  if (is_cobol_verb(upper) != listed(COBOL_VERBS, upper)) __builtin_trap();
  if (is_block_terminator(upper) != listed(BLOCK_TERMINATORS, upper)) __builtin_trap();
  return 0;
}
