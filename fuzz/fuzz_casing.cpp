// The naming and typing rules against plain restatements of them: names cased
// word by word, pictures expanded into their characters before they are
// classified, the upper-casing of text against ICU, and the verb and terminator
// look-ups against their lists. The input is a name or picture, then after the
// first NUL byte a usage.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "cobol_parser/naming.hpp"
#include "fuzz_input.hpp"
#include "support/decimal_digits.hpp"
#include "support/unicode_text.hpp"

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

// Lower-case the name, turn "_" into "-", split at "-", drop the empty pieces and
// title-case the first character of each.
std::string pascal_by_rule(std::string_view name) {
  std::string lower = text::to_lower(name);
  std::replace(lower.begin(), lower.end(), '_', '-');
  std::string result;
  std::size_t start = 0;
  while (start <= lower.size()) {
    std::size_t end = lower.find('-', start);
    if (end == std::string::npos) end = lower.size();
    if (end > start) result += text::title_first(std::string_view(lower).substr(start, end - start));
    start = end + 1;
  }
  return result;
}

std::string usage_type_by_rule(std::string_view usage) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 19> NAMED = {{
      {"COMP-5", "int"},
      {"COMP-X", "int"},
      {"BINARY-LONG", "int"},
      {"BINARY-SHORT", "short"},
      {"BINARY-DOUBLE", "long"},
      {"BINARY-CHAR", "byte"},
      {"FLOAT-SHORT", "float"},
      {"FLOAT-LONG", "double"},
      {"FLOAT-EXTENDED", "double"},
      {"POINTER", "long"},
      {"FUNCTION-POINTER", "long"},
      {"PROCEDURE-POINTER", "long"},
      {"OBJECT-REFERENCE", "Object"},
      {"NATIONAL", "String"},
      {"DISPLAY-1", "String"},
      {"NATIVE-2", "short"},
      {"NATIVE-4", "int"},
      {"NATIVE-8", "long"},
      {"BINARY-C-LONG", "long"},
  }};
  if (usage.find("COMP-1") != std::string_view::npos) return "float";
  if (usage.find("COMP-2") != std::string_view::npos) return "double";
  const std::string upper = icu_upper(usage);
  for (const auto& [name, type] : NAMED) {
    if (upper == name) return std::string(type);
  }
  if (usage.find("COMP") != std::string_view::npos || usage.find("BINARY") != std::string_view::npos) return "int";
  return "String";
}

// The picture written out in full, each repeat count capped at 19: past that no
// count changes the type, and a huge one would not fit in memory.
std::u32string expanded_picture(std::string_view picture) {
  std::string upper = icu_upper(picture);
  std::erase(upper, ' ');
  std::u32string out;
  std::size_t pos = 0;
  while (pos < upper.size()) {
    const char32_t ch = text::next_code_point(upper, pos);
    std::size_t count = 1;
    if (text::is_word_char(ch) && pos < upper.size() && upper[pos] == '(') {
      std::size_t close = pos + 1;
      std::size_t digits = 0;
      const std::uint64_t value = read_decimal(upper, close, 19, digits);
      if (digits > 0 && close < upper.size() && upper[close] == ')') {
        count = static_cast<std::size_t>(value);
        pos = close + 1;
      }
    }
    out.append(count, ch);
  }
  return out;
}

std::string java_type_by_rule(std::string_view picture, std::string_view usage) {
  if (picture.empty()) return usage_type_by_rule(usage);
  std::u32string pic = expanded_picture(picture);
  if (!pic.empty() && pic.find_first_not_of(U'N') == std::u32string::npos) return "String";
  pic.erase(0, std::min(pic.find_first_not_of(U"S-+"), pic.size()));
  const bool decimal = pic.find_first_of(U"V.") != std::u32string::npos;
  std::erase(pic, U'V');
  std::erase(pic, U'.');
  if (pic.empty() || pic.find_first_not_of(U"9Z0") != std::u32string::npos) return "String";
  const bool packed = usage.find("COMP-3") != std::string_view::npos || usage.find("PACKED") != std::string_view::npos;
  if (decimal || packed || pic.size() >= 19) return "java.math.BigDecimal";
  return pic.size() <= 9 ? "int" : "long";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::decoded(data, size);
  const std::size_t nul = input.find('\0');
  const std::string_view name = std::string_view(input).substr(0, nul);
  const std::string_view usage =
      nul == std::string::npos ? std::string_view() : std::string_view(input).substr(nul + 1);

  const std::string pascal = pascal_by_rule(name);
  if (to_pascal_case(name) != pascal) __builtin_trap();
  if (to_camel_case(name) != text::lower_first(pascal)) __builtin_trap();

  if (pic_to_java_type(name, usage) != java_type_by_rule(name, usage)) __builtin_trap();
  if (pic_to_java_type("", usage) != java_type_by_rule("", usage)) __builtin_trap();

  const std::string upper = text::to_upper(name);
  if (upper != icu_upper(name)) __builtin_trap();
  if (is_cobol_verb(upper) != listed(COBOL_VERBS, upper)) __builtin_trap();
  if (is_block_terminator(upper) != listed(BLOCK_TERMINATORS, upper)) __builtin_trap();
  return 0;
}
