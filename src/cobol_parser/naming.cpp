#include "cobol_parser/naming.hpp"

#include <algorithm>
#include <cstdint>

#include "support/ascii.hpp"
#include "support/decimal_digits.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

namespace {

// In alphabetical order, which the verb look-up relies on.
constexpr std::array<std::string_view, 39> VERB_LIST = {
    "ACCEPT",   "ADD",  "CALL",     "CLOSE", "COMPUTE", "CONTINUE", "DELETE",     "DISPLAY", "DIVIDE",  "ENTER",
    "EVALUATE", "EXEC", "EXIT",     "GO",    "GOBACK",  "IF",       "INITIALIZE", "INSPECT", "INVOKE",  "JSON",
    "MERGE",    "MOVE", "MULTIPLY", "OPEN",  "PERFORM", "READ",     "RELEASE",    "RETURN",  "REWRITE", "SEARCH",
    "SET",      "SORT", "START",    "STOP",  "STRING",  "SUBTRACT", "UNSTRING",   "WRITE",   "XML",
};

// VERB_LIST[VERBS_FROM[l], VERBS_FROM[l + 1]) are the verbs with first letter 'A' + l.
constexpr std::array<std::size_t, 27> VERBS_FROM = [] {
  std::array<std::size_t, 27> from{};
  std::size_t verb = 0;
  for (std::size_t letter = 0; letter < 26; ++letter) {
    from[letter] = verb;
    while (verb < VERB_LIST.size() && static_cast<std::size_t>(VERB_LIST[verb][0] - 'A') == letter) ++verb;
  }
  from[26] = verb;
  return from;
}();
static_assert(VERBS_FROM[26] == VERB_LIST.size(), "verbs are upper case and in alphabetical order");

}  // namespace

const std::array<std::string_view, 39> COBOL_VERBS = VERB_LIST;

const std::array<std::string_view, 16> BLOCK_TERMINATORS = {
    "END-IF",       "END-CALL",     "END-READ",     "END-START",    "END-WRITE",   "END-DELETE",
    "END-RETURN",   "END-SEARCH",   "END-STRING",   "END-COMPUTE",  "END-PERFORM", "END-REWRITE",
    "END-EVALUATE", "END-MULTIPLY", "END-SUBTRACT", "END-UNSTRING",
};

namespace {

struct UsageType {
  std::string_view usage;
  std::string_view java_type;
};

// Usage names (upper case) that decide the type of an item without PICTURE.
constexpr UsageType USAGE_TYPES[] = {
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
};

constexpr std::string_view BIG_DECIMAL = "java.math.BigDecimal";

std::string usage_to_java_type(std::string_view usage) {
  if (text::contains(usage, "COMP-1")) return "float";
  if (text::contains(usage, "COMP-2")) return "double";
  const std::string upper = text::to_upper(usage);
  for (const UsageType& entry : USAGE_TYPES) {
    if (upper == entry.usage) return std::string(entry.java_type);
  }
  if (text::contains(usage, "COMP") || text::contains(usage, "BINARY")) return "int";
  return "String";
}

// Repeat counts saturate here: far beyond any threshold the type tests use, and
// far from overflowing when summed.
constexpr std::uint64_t COUNT_CAP = std::uint64_t{1} << 40;

// What the characters of a picture add up to, fed one run of a character and
// its repeat count at a time: leading signs are skipped, and any character other
// than a digit position or a decimal point makes the item a String (an all-N
// picture included).
struct PictureTally {
  bool leading = true;
  bool decimal = false;
  bool text = false;
  std::uint64_t digits = 0;

  void add(char32_t ch, std::uint64_t count) {
    if (leading && (ch == U'S' || ch == U'-' || ch == U'+')) return;
    leading = false;
    if (ch == U'V' || ch == U'.') {
      decimal = true;
    } else if (ch == U'9' || ch == U'Z' || ch == U'0') {
      digits += count;
    } else {
      text = true;
    }
  }
};

// The picture upper-cased and without blanks, read character by character with
// repeat counts applied; the repeated characters are never written out.
PictureTally tally_picture(std::string_view picture) {
  std::string upper = text::to_upper(picture);
  std::erase(upper, ' ');
  PictureTally tally;
  std::size_t pos = 0;
  while (pos < upper.size() && !tally.text) {
    const char32_t ch = text::next_code_point(upper, pos);
    const std::uint64_t count = text::is_word_char(ch) ? read_repeat_count(upper, pos, COUNT_CAP).value_or(1) : 1;
    if (count > 0) tally.add(ch, count);
  }
  return tally;
}

}  // namespace

std::string pic_to_java_type(std::string_view picture, std::string_view usage) {
  if (picture.empty()) return usage_to_java_type(usage);
  const PictureTally tally = tally_picture(picture);
  if (tally.text || tally.digits == 0) return "String";
  if (tally.decimal || text::contains(usage, "COMP-3") || text::contains(usage, "PACKED")) {
    return std::string(BIG_DECIMAL);
  }
  if (tally.digits <= 9) return "int";
  if (tally.digits <= 18) return "long";
  return std::string(BIG_DECIMAL);
}

namespace {

// The casing rule in one walk over the lower-cased name: "-" and "_" separate
// words, empty words vanish, and the first character of each word takes its
// title-case form; for camel case the very first character of the result is
// lower-cased again. Lower-casing other characters may depend on their
// neighbours (a final sigma), so a name that has any is lower-cased whole first;
// ASCII letters are lower-cased as they are met.
std::string cased_name(std::string_view cobol_name, bool camel) {
  std::string lowered;
  std::string_view name = cobol_name;
  if (!text::is_ascii(name)) {
    lowered = text::to_lower(name);
    name = lowered;
  }
  // Written through a plain pointer into room for the whole name: the cased
  // name is never longer, except where title-casing an other character lengthens
  // it, and that character makes room for itself.
  std::string out(name.size(), '\0');
  char* dst = out.data();
  bool word_start = true;
  std::size_t pos = 0;
  while (pos < name.size()) {
    const char c = name[pos];
    if (c == '-' || c == '_') {
      word_start = true;
      ++pos;
      continue;
    }
    const bool upper = word_start && !(camel && dst == out.data());
    if (static_cast<unsigned char>(c) < 0x80 || !word_start) {
      // The bytes of other characters pass unchanged.
      *dst++ = upper ? text::ascii_upper(c) : text::ascii_lower(c);
      ++pos;
    } else {
      const std::size_t start = pos;
      text::next_code_point(name, pos);
      const std::string titled = text::title_first(name.substr(start, pos - start));
      const std::string cased = upper ? titled : text::lower_first(titled);
      const auto written = static_cast<std::size_t>(dst - out.data());
      out.resize(std::max(out.size(), written + cased.size() + (name.size() - pos)));
      dst = std::copy(cased.begin(), cased.end(), out.data() + written);
    }
    word_start = false;
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

}  // namespace

std::string to_pascal_case(std::string_view cobol_name) { return cased_name(cobol_name, false); }

std::string to_camel_case(std::string_view cobol_name) { return cased_name(cobol_name, true); }

std::string name_words(std::string_view name) {
  std::string words;
  words.reserve(name.size());
  std::size_t pos = 0;
  while (pos < name.size()) {
    const std::size_t start = pos;
    const char32_t cp = text::next_code_point(name, pos);
    if (text::is_name_char(cp) || cp == U'-') {
      words.append(name.substr(start, pos - start));
    } else {
      words.push_back('-');
    }
  }
  return words;
}

std::string to_pascal_case_words(std::string_view name) { return to_pascal_case(name_words(name)); }

namespace {

bool is_ascii_identifier_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

}  // namespace

std::string java_identifier(std::string_view name) {
  // The usual name: ASCII letters and digits, a letter first, no reserved word.
  if (!name.empty() && !(name[0] >= '0' && name[0] <= '9') &&
      std::all_of(name.begin(), name.end(), is_ascii_identifier_char) && !java::is_reserved_word(name)) {
    return std::string(name);
  }
  std::string out;
  out.reserve(name.size() + 1);
  std::size_t pos = 0;
  bool first = true;
  while (pos < name.size()) {
    const std::size_t start = pos;
    const char32_t cp = text::next_code_point(name, pos);
    const bool part = java::is_identifier_part(cp);
    // A digit (or mark) cannot begin a name; a character replaced by "_" can.
    if (first && part && !java::is_identifier_start(cp)) out += '_';
    first = false;
    if (part) {
      out.append(name.substr(start, pos - start));
    } else {
      out += '_';
    }
  }
  // An empty name (a COBOL name made of hyphens) is the reserved word "_".
  if (out.empty()) out += '_';
  if (java::is_reserved_word(out)) out += '_';
  return out;
}

std::string java_member_name(std::string_view cobol_name) { return java_identifier(to_camel_case(cobol_name)); }

std::string java_class_name(std::string_view cobol_name) { return java_identifier(to_pascal_case(cobol_name)); }

bool is_cobol_verb(std::string_view upper_word) {
  // Only the verbs with the word's first letter are compared.
  if (upper_word.empty() || upper_word[0] < 'A' || upper_word[0] > 'Z') return false;
  const auto letter = static_cast<std::size_t>(upper_word[0] - 'A');
  for (std::size_t verb = VERBS_FROM[letter]; verb < VERBS_FROM[letter + 1]; ++verb) {
    if (VERB_LIST[verb] == upper_word) return true;
  }
  return false;
}

bool is_block_terminator(std::string_view upper_word) {
  if (!upper_word.starts_with("END-")) return false;
  return std::find(BLOCK_TERMINATORS.begin(), BLOCK_TERMINATORS.end(), upper_word) != BLOCK_TERMINATORS.end();
}

std::string _first_word(std::string_view text) { return text::to_upper(text::first_word(text)); }

bool _is_verb_start(std::string_view text) {
  const std::string word = _first_word(text);
  return is_cobol_verb(word) || is_block_terminator(word) || word == "ELSE" || word == "WHEN";
}

}  // namespace cobridge
