#include "vendor_extensions/vendor_dialect.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "support/ascii.hpp"
#include "support/keyword_scanner.hpp"
#include "support/unicode_text.hpp"
#include "upper_join.hpp"

namespace cobridge {
namespace {

struct VendorRow {
  VendorType type;
  std::string_view code;
  std::string_view display_name;
};

constexpr std::array<VendorRow, VENDOR_TYPE_COUNT> VENDOR_ROWS = {{
    {VendorType::STANDARD, "standard", "COBOL Standard (COBOL-85/2002/2014)"},
    {VendorType::IBM, "ibm", "IBM Enterprise COBOL (z/OS, AS/400)"},
    {VendorType::FUJITSU, "fujitsu", "Fujitsu NetCOBOL (PRIMERGY/PRIMEQUEST)"},
    {VendorType::NEC, "nec", "NEC ACOS COBOL (ACOS-4/ACOS-2)"},
    {VendorType::HITACHI, "hitachi", "Hitachi VOS3 COBOL / COBOL2002"},
    {VendorType::MICRO_FOCUS, "microfocus", "Micro Focus Visual COBOL"},
    {VendorType::UNISYS, "unisys", "Unisys MCP/ClearPath COBOL"},
    {VendorType::BULL_ATOS, "bull", "Bull/Atos GCOS COBOL"},
    {VendorType::HP_TANDEM, "hp", "HP NonStop COBOL (Tandem)"},
    {VendorType::GNU_COBOL, "gnucobol", "GnuCOBOL (OpenCOBOL)"},
    {VendorType::AUTO_DETECT, "auto", "Auto Detect"},
}};

// How an occurrence of a signal's keyword is confirmed.
enum class Check {
  CONTAINS,          // anywhere, also inside a longer word
  WHOLE_WORD,        // no letter, digit or underscore directly before or after
  NATIONAL_PICTURE,  // PIC, white space, then N( or a run of N ending at a word boundary
  RUNTIME_CALL,      // CALL, white space, a quote or apostrophe, then CBL_
  GNUCOBOL_CALL,     // the same, then CBL_OC_ or CBL_GC_
};

struct Points {
  VendorType vendor = VendorType::STANDARD;
  int points = 0;
};

// A rule holds when `first` and, if given, `second` are both present; each of
// them may list alternatives separated by '|'. The check applies to every
// keyword of the rule.
struct SignalRule {
  std::string_view first;
  std::string_view second;
  Points points[3];
  Check check = Check::CONTAINS;
};

using V = VendorType;

constexpr std::array<SignalRule, 50> SIGNAL_RULES = {{
    {"EXEC CICS", "", {{V::IBM, 10}}},
    {"EXEC SQL", "", {{V::IBM, 3}, {V::MICRO_FOCUS, 2}}},
    {"EXEC DLI", "", {{V::IBM, 10}}},
    {"DISPLAY-1|XML GENERATE|JSON GENERATE", "", {{V::IBM, 5}}},
    {"XML PARSE|JSON PARSE", "", {{V::IBM, 5}}},
    {"CHANNEL", "CONTAINER", {{V::IBM, 5}}},
    {"FUNCTION CURRENT-DATE", "", {{V::IBM, 1}}},
    {"SERVICE SECTION", "", {{V::IBM, 3}}},
    {"SQLCA", "", {{V::IBM, 2}}},
    {"EIBCALEN|EIBTRNID|DFHCOMMAREA", "", {{V::IBM, 8}}},
    {"CICS", "HANDLE", {{V::IBM, 5}}},
    {"SCREEN SECTION", "", {{V::FUJITSU, 5}, {V::GNU_COBOL, 3}, {V::MICRO_FOCUS, 2}}},
    {"PIC", "", {{V::FUJITSU, 4}, {V::NEC, 3}, {V::HITACHI, 3}}, Check::NATIONAL_PICTURE},
    {"FORMAT", "PRINTING MODE", {{V::FUJITSU, 5}}},
    {"CALL-CONVENTION", "", {{V::FUJITSU, 3}}},
    {"PRINTER-CONTROL|FORMS-OVERLAY", "", {{V::FUJITSU, 5}}},
    {"SYMBOLIC-TERMINAL", "", {{V::FUJITSU, 4}}},
    {"ACOS", "", {{V::NEC, 8}}},
    {"DISPLAY-ALL|ACCEPT-ALL", "", {{V::NEC, 6}}},
    {"AIM ", "STORE|FETCH", {{V::NEC, 7}}},
    {"READ-ALL|WRITE-ALL", "", {{V::NEC, 5}}},
    {"CLASS-ID", "METHOD-ID", {{V::HITACHI, 4}, {V::MICRO_FOCUS, 3}}},
    {"OBJECT-REFERENCE", "", {{V::HITACHI, 5}}},
    {"INVOKE ", "SELF", {{V::HITACHI, 3}, {V::MICRO_FOCUS, 3}}},
    {"VOS3|COBOL2002", "", {{V::HITACHI, 8}}},
    {"CLASS-ID", "", {{V::MICRO_FOCUS, 3}}},
    {"$SET", "", {{V::MICRO_FOCUS, 5}}},
    {">>DEFINE", "", {{V::MICRO_FOCUS, 3}, {V::GNU_COBOL, 3}}},
    {"COMP-X", "", {{V::MICRO_FOCUS, 3}, {V::GNU_COBOL, 2}}},
    {"BINARY-LONG|BINARY-SHORT", "", {{V::MICRO_FOCUS, 4}}},
    {"FLOAT-SHORT|FLOAT-LONG", "", {{V::MICRO_FOCUS, 3}, {V::GNU_COBOL, 2}}},
    {"ILUSING|ILSMARTLINKAGE", "", {{V::MICRO_FOCUS, 8}}},
    {">>SOURCE", "", {{V::GNU_COBOL, 5}}},
    {"BINARY-C-LONG", "", {{V::GNU_COBOL, 5}}},
    {"CALL", "", {{V::GNU_COBOL, 8}}, Check::RUNTIME_CALL},
    {"CALL", "", {{V::GNU_COBOL, 10}}, Check::GNUCOBOL_CALL},
    {">>TURN|>>LISTING", "", {{V::GNU_COBOL, 4}}},
    {"GUARDIAN|ENSCRIBE", "", {{V::HP_TANDEM, 8}}},
    {"NATIVE-2|NATIVE-4", "", {{V::HP_TANDEM, 5}}},
    {"ENTER TAL|ENTER COBOL", "", {{V::HP_TANDEM, 10}}},
    {"NONSTOP|TANDEM", "", {{V::HP_TANDEM, 5}}},
    {"PATHWAY|SERVERCLASS", "", {{V::HP_TANDEM, 6}}},
    {"ALGOL|WFL", "", {{V::UNISYS, 5}}},
    {"DMSII", "", {{V::UNISYS, 8}}},
    {"GIVE", "PORT", {{V::UNISYS, 6}}, Check::WHOLE_WORD},
    {"MCP", "CLEARPATH", {{V::UNISYS, 8}}},
    {"CHANGE ATTRIBUTE", "", {{V::UNISYS, 5}}},
    {"GCOS", "", {{V::BULL_ATOS, 8}}},
    {"TP8|TDS ", "", {{V::BULL_ATOS, 7}}},
    {"IDSII", "", {{V::BULL_ATOS, 8}}},
}};

struct Signal {
  std::string_view keyword;
  Check check;
};

// The rules compiled for one pass: every distinct (keyword, check) pair is a
// signal, every distinct keyword is sought once by the scanner.
struct SignalTable {
  std::vector<Signal> signals;
  // Per rule, its clauses; per clause, the signals any of which satisfies it.
  std::vector<std::vector<std::vector<std::size_t>>> rule_clauses;
  std::vector<std::vector<std::size_t>> signals_of_keyword;
  KeywordScanner scanner;
};

std::vector<std::string_view> split_alternatives(std::string_view clause) {
  std::vector<std::string_view> out;
  while (true) {
    std::size_t bar = clause.find('|');
    out.push_back(clause.substr(0, bar));
    if (bar == std::string_view::npos) return out;
    clause.remove_prefix(bar + 1);
  }
}

SignalTable build_signal_table() {
  std::vector<Signal> signals;
  std::vector<std::vector<std::vector<std::size_t>>> rule_clauses;
  std::vector<std::string> keywords;
  std::vector<std::vector<std::size_t>> signals_of_keyword;
  for (const SignalRule& rule : SIGNAL_RULES) {
    auto& clauses = rule_clauses.emplace_back();
    for (std::string_view clause : {rule.first, rule.second}) {
      if (clause.empty()) continue;
      auto& alternatives = clauses.emplace_back();
      for (std::string_view keyword : split_alternatives(clause)) {
        auto same = [&](const Signal& s) { return s.keyword == keyword && s.check == rule.check; };
        std::size_t signal = std::find_if(signals.begin(), signals.end(), same) - signals.begin();
        if (signal == signals.size()) {
          signals.push_back({keyword, rule.check});
          std::size_t k = std::find(keywords.begin(), keywords.end(), keyword) - keywords.begin();
          if (k == keywords.size()) {
            keywords.emplace_back(keyword);
            signals_of_keyword.emplace_back();
          }
          signals_of_keyword[k].push_back(signal);
        }
        alternatives.push_back(signal);
      }
    }
  }
  KeywordScanner scanner(keywords);
  return {std::move(signals), std::move(rule_clauses), std::move(signals_of_keyword), std::move(scanner)};
}

const SignalTable& signal_table() {
  static const SignalTable table = build_signal_table();
  return table;
}

bool word_char_at(std::string_view s, std::size_t pos) {
  return pos < s.size() && text::is_word_char(text::next_code_point(s, pos));
}

// Skips one or more white-space characters; npos when there is none at `pos`.
std::size_t skip_some_space(std::string_view s, std::size_t pos) {
  const std::size_t after = text::skip_space(s, pos);
  return after == pos ? std::string_view::npos : after;
}

bool national_picture_follows(std::string_view s, std::size_t pos) {
  pos = skip_some_space(s, pos);
  if (pos == std::string_view::npos || pos >= s.size() || s[pos] != 'N') return false;
  // N( is one shape, a run of N ending at a word boundary the other; since an
  // opening parenthesis is itself a boundary, both come down to this.
  while (pos < s.size() && s[pos] == 'N') ++pos;
  return !word_char_at(s, pos);
}

bool routine_call_follows(std::string_view s, std::size_t pos, bool gnucobol_only) {
  pos = skip_some_space(s, pos);
  if (pos == std::string_view::npos || pos >= s.size() || (s[pos] != '"' && s[pos] != '\'')) return false;
  std::string_view name = s.substr(pos + 1);
  if (!gnucobol_only) return name.starts_with("CBL_");
  return name.starts_with("CBL_OC_") || name.starts_with("CBL_GC_");
}

// Whether the keyword occurrence of `signal` ending at `end` satisfies its check.
bool confirmed(const Signal& signal, std::string_view s, std::size_t end) {
  switch (signal.check) {
    case Check::CONTAINS: return true;
    case Check::WHOLE_WORD: {
      std::size_t start = end - signal.keyword.size();
      bool open_before = start == 0 || !text::is_word_char(text::previous_code_point(s, start));
      return open_before && !word_char_at(s, end);
    }
    case Check::NATIONAL_PICTURE: return national_picture_follows(s, end);
    case Check::RUNTIME_CALL: return routine_call_follows(s, end, false);
    case Check::GNUCOBOL_CALL: return routine_call_follows(s, end, true);
  }
  return false;
}

// Scores the signal rules over a source's lines, upper-cased and joined with "\n".
VendorType detect_in_joined_upper(const std::string& text) {
  const SignalTable& table = signal_table();
  std::vector<char> present(table.signals.size(), 0);
  table.scanner.scan(text, [&](std::size_t keyword, std::size_t end) {
    for (std::size_t signal : table.signals_of_keyword[keyword]) {
      if (!present[signal] && confirmed(table.signals[signal], text, end)) present[signal] = 1;
    }
  });

  std::array<int, VENDOR_TYPE_COUNT> scores{};
  for (std::size_t r = 0; r < SIGNAL_RULES.size(); ++r) {
    bool holds = true;
    for (const auto& alternatives : table.rule_clauses[r]) {
      bool any = false;
      for (std::size_t signal : alternatives) any = any || present[signal];
      holds = holds && any;
    }
    if (!holds) continue;
    for (const Points& p : SIGNAL_RULES[r].points) scores[static_cast<std::size_t>(p.vendor)] += p.points;
  }
  // STANDARD scores nothing and comes first, so it wins when no rule held;
  // otherwise the strict comparison keeps the earliest of equal scores.
  std::size_t best = 0;
  for (std::size_t v = 1; v < scores.size(); ++v) {
    if (scores[v] > scores[best]) best = v;
  }
  return static_cast<VendorType>(best);
}

}  // namespace

const std::map<VendorType, std::string_view> VENDOR_DISPLAY_NAMES = [] {
  std::map<VendorType, std::string_view> names;
  for (const VendorRow& row : VENDOR_ROWS) names.emplace(row.type, row.display_name);
  return names;
}();

std::string_view vendor_code(VendorType vendor) { return VENDOR_ROWS[static_cast<std::size_t>(vendor)].code; }

std::optional<VendorType> vendor_from_code(std::string_view code) {
  for (const VendorRow& row : VENDOR_ROWS) {
    if (row.code == code) return row.type;
  }
  return std::nullopt;
}

const std::vector<VendorType>& all_vendor_types() {
  static const std::vector<VendorType> types = [] {
    std::vector<VendorType> t;
    for (const VendorRow& row : VENDOR_ROWS) t.push_back(row.type);
    return t;
  }();
  return types;
}

std::optional<std::string_view> vendor_display_name(VendorType vendor) {
  return VENDOR_ROWS[static_cast<std::size_t>(vendor)].display_name;
}

// Every rule reads a line end, whether LF or CR, and any number of them, as
// white space that is no blank and no word character, so the lines may be read
// as one text whose lines they are.
VendorType detect_vendor(const std::vector<std::string>& source_lines) {
  std::size_t size = 0;
  for (const std::string& line : source_lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : source_lines) {
    if (&line != &source_lines.front()) text.push_back('\n');
    text += line;
  }
  return detect_vendor(std::string_view(text));
}

VendorType detect_vendor(std::string_view source_text) {
  return detect_in_joined_upper(joined_upper_source(source_text));
}

}  // namespace cobridge
