#include "cobol_parser/naming.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "support/decimal_digits.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

namespace {

// In alphabetical order, which the verb look-up relies on.
constexpr std::array<std::string_view, 39> VERB_LIST = {
    "ACCEPT", "ADD",     "CALL",     "CLOSE",   "COMPUTE", "CONTINUE", "DELETE",   "DISPLAY",
    "DIVIDE", "ENTER",   "EVALUATE", "EXEC",    "EXIT",    "GO",       "GOBACK",   "IF",
    "INITIALIZE", "INSPECT", "INVOKE", "JSON",  "MERGE",   "MOVE",     "MULTIPLY", "OPEN",
    "PERFORM", "READ",   "RELEASE",  "RETURN",  "REWRITE", "SEARCH",   "SET",      "SORT",
    "START",  "STOP",    "STRING",   "SUBTRACT", "UNSTRING", "WRITE",  "XML",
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
    "END-IF",      "END-CALL",    "END-READ",    "END-START",    "END-WRITE",    "END-DELETE",
    "END-RETURN",  "END-SEARCH",  "END-STRING",  "END-COMPUTE",  "END-PERFORM",  "END-REWRITE",
    "END-EVALUATE", "END-MULTIPLY", "END-SUBTRACT", "END-UNSTRING",
};

namespace {

struct UsageType {
  std::string_view usage;
  std::string_view java_type;
};

// Usage names (upper case) that decide the type of an item without PICTURE.
constexpr UsageType USAGE_TYPES[] = {
    {"COMP-5", "int"},          {"COMP-X", "int"},          {"BINARY-LONG", "int"},
    {"BINARY-SHORT", "short"},  {"BINARY-DOUBLE", "long"},  {"BINARY-CHAR", "byte"},
    {"FLOAT-SHORT", "float"},   {"FLOAT-LONG", "double"},   {"FLOAT-EXTENDED", "double"},
    {"POINTER", "long"},        {"FUNCTION-POINTER", "long"}, {"PROCEDURE-POINTER", "long"},
    {"OBJECT-REFERENCE", "Object"}, {"NATIONAL", "String"}, {"DISPLAY-1", "String"},
    {"NATIVE-2", "short"},      {"NATIVE-4", "int"},        {"NATIVE-8", "long"},
    {"BINARY-C-LONG", "long"},
};

constexpr std::string_view BIG_DECIMAL = "java.math.BigDecimal";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Equality with an upper-case ASCII word, ignoring the case of ASCII letters.
bool equals_upper_ascii(std::string_view s, std::string_view upper_word) {
  if (s.size() != upper_word.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper_word[i]) return false;
  }
  return true;
}

std::string usage_to_java_type(std::string_view usage, bool mapped) {
  if (contains(usage, "COMP-1")) return "float";
  if (contains(usage, "COMP-2")) return "double";
  // Upper-casing other text may turn a character into ASCII letters (the long s
  // into S), so only ASCII text is compared without mapping it first.
  const bool ascii = !mapped && text::is_ascii(usage);
  const std::string upper = ascii ? std::string() : text::to_upper(usage);
  for (const UsageType& entry : USAGE_TYPES) {
    if (ascii ? equals_upper_ascii(usage, entry.usage) : upper == entry.usage) return std::string(entry.java_type);
  }
  if (contains(usage, "COMP") || contains(usage, "BINARY")) return "int";
  return "String";
}

// Repeat counts saturate here: far beyond any threshold the type tests use, and
// far from overflowing when summed.
constexpr std::uint64_t COUNT_CAP = std::uint64_t{1} << 40;

struct Run {
  char32_t ch;
  std::uint64_t count;
};

// Parses "(digits)" at `pos`, digits of any script; on success returns the
// (saturated) count and moves `pos` past the closing parenthesis.
bool parse_repeat(std::string_view s, std::size_t& pos, std::uint64_t& count) {
  std::size_t i = pos;
  if (i >= s.size() || s[i] != '(') return false;
  ++i;
  std::size_t digits = 0;
  const std::uint64_t value = read_decimal(s, i, COUNT_CAP, digits);
  if (digits == 0 || i >= s.size() || s[i] != ')') return false;
  pos = i + 1;
  count = value;
  return true;
}

// The picture as runs of characters with repeat counts applied, never expanded.
std::vector<Run> picture_runs(std::string_view picture) {
  std::string upper = text::to_upper(picture);
  std::erase(upper, ' ');
  std::vector<Run> runs;
  std::size_t pos = 0;
  while (pos < upper.size()) {
    const char32_t ch = text::next_code_point(upper, pos);
    std::uint64_t count = 1;
    if (text::is_word_char(ch)) parse_repeat(upper, pos, count);
    if (count > 0) runs.push_back({ch, count});
  }
  return runs;
}

// What the runs of a picture add up to, fed one run at a time: leading sign
// runs are skipped, and any character other than a digit position or a decimal
// point makes the item a String (an all-N picture included).
struct PictureTally {
  bool leading = true;
  bool decimal = false;
  bool text = false;
  std::uint64_t digits = 0;

  void add(const Run& run) {
    if (text) return;
    if (leading && (run.ch == U'S' || run.ch == U'-' || run.ch == U'+')) return;
    leading = false;
    if (run.ch == U'V' || run.ch == U'.') {
      decimal = true;
    } else if (run.ch == U'9' || run.ch == U'Z' || run.ch == U'0') {
      digits += run.count;
    } else {
      text = true;
    }
  }
};

// picture_runs fed straight into the tally for an ASCII picture: the same
// upper-casing, blank removal and repeat counts, without building the runs.
void tally_ascii_picture(std::string_view picture, PictureTally& tally) {
  // Blanks go before counts are read, so "9 (4)" reads as "9(4)".
  std::string compact;
  if (picture.find(' ') != std::string_view::npos) {
    compact.assign(picture);
    std::erase(compact, ' ');
    picture = compact;
  }
  std::size_t pos = 0;
  while (pos < picture.size() && !tally.text) {
    char ch = picture[pos++];
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    std::uint64_t count = 1;
    if (text::is_word_char(static_cast<unsigned char>(ch))) parse_repeat(picture, pos, count);
    if (count > 0) tally.add({static_cast<char32_t>(static_cast<unsigned char>(ch)), count});
  }
}

}  // namespace

std::string pic_to_java_type(std::string_view picture, std::string_view usage) {
  return _pic_to_java_type(picture, usage, false);
}

std::string _pic_to_java_type(std::string_view picture, std::string_view usage, bool by_runs) {
  if (picture.empty()) return usage_to_java_type(usage, by_runs);

  PictureTally tally;
  if (!by_runs && text::is_ascii(picture)) {
    tally_ascii_picture(picture, tally);
  } else {
    for (const Run& run : picture_runs(picture)) tally.add(run);
  }
  if (tally.text || tally.digits == 0) return "String";
  const bool decimal = tally.decimal;
  const std::uint64_t digits = tally.digits;
  if (decimal || contains(usage, "COMP-3") || contains(usage, "PACKED")) return std::string(BIG_DECIMAL);
  if (digits <= 9) return "int";
  if (digits <= 18) return "long";
  return std::string(BIG_DECIMAL);
}

namespace {

// Where a character falls in an ASCII name, and each ASCII character as written
// there: upper-cased at the start of a word, lower-cased elsewhere and, in camel
// case, at the very start. The states are chosen so that a separator moves any
// state to a start with one OR.
enum NameState : unsigned { kInWord = 0, kWordStart = 1, kNameStart = 3 };

struct AsciiCaseTables {
  char by_state[4][128];
  bool separator[128];
};

constexpr AsciiCaseTables ascii_case_tables(bool camel) {
  AsciiCaseTables t{};
  for (int c = 0; c < 128; ++c) {
    const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    t.by_state[kInWord][c] = lower;
    t.by_state[kWordStart][c] = upper;
    t.by_state[kNameStart][c] = camel ? lower : upper;
    t.separator[c] = c == '-' || c == '_';
  }
  return t;
}

constexpr AsciiCaseTables PASCAL_TABLES = ascii_case_tables(false);
constexpr AsciiCaseTables CAMEL_TABLES = ascii_case_tables(true);

// The common all-ASCII name in one pass, with the same result as the general
// path below: "-" and "_" separate words; a word's first character is
// upper-cased and the others lower-cased, and with `camel` the very first
// character is lower-cased instead. False when a character is not ASCII.
bool ascii_pascal_case(std::string_view cobol_name, std::string& out, bool camel = false) {
  const AsciiCaseTables& tables = camel ? CAMEL_TABLES : PASCAL_TABLES;
  out.resize(cobol_name.size());
  // Written through a plain pointer: stores through the string's own accessor
  // make the compiler reload its data pointer after every character. Every
  // character is stored; a separator's store is overwritten by the next one.
  char* const begin = out.data();
  char* dst = begin;
  unsigned state = kNameStart;
  for (const char ch : cobol_name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) return false;
    const bool separator = tables.separator[c];
    *dst = tables.by_state[state][c];
    dst += separator ? 0 : 1;
    state = separator ? (state | kWordStart) : kInWord;
  }
  out.resize(static_cast<std::size_t>(dst - begin));
  return true;
}

}  // namespace

std::string to_pascal_case(std::string_view cobol_name) {
  std::string ascii;
  if (ascii_pascal_case(cobol_name, ascii)) return ascii;
  return _pascal_case_by_rule(cobol_name);
}

std::string _pascal_case_by_rule(std::string_view cobol_name) {
  std::string lower = text::to_lower(cobol_name);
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

std::string to_camel_case(std::string_view cobol_name) {
  std::string ascii;
  if (ascii_pascal_case(cobol_name, ascii, true)) return ascii;
  return text::lower_first(to_pascal_case(cobol_name));
}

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

std::string _first_word(std::string_view text) {
  const std::string_view rest = text::trim_left(text);
  std::size_t pos = 0;
  std::size_t end = 0;
  while (pos < rest.size()) {
    end = pos;
    if (text::is_space(text::next_code_point(rest, pos))) return text::to_upper(rest.substr(0, end));
  }
  return text::to_upper(rest);
}

bool _is_verb_start(std::string_view text) {
  const std::string word = _first_word(text);
  return is_cobol_verb(word) || is_block_terminator(word) || word == "ELSE" || word == "WHEN";
}

}  // namespace cobridge
