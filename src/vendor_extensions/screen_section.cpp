// SCREEN SECTION entries: reading one entry line, and a console class that
// shows and reads the entries.
#include <unicode/uchar.h>

#include <algorithm>
#include <climits>

#include "dialect_utilities.hpp"
#include "support/decimal_digits.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"
#include "vendor_extensions/exec_cics.hpp"

namespace cobridge {
namespace {

// A matched run of decimal digits of any script, saturating at INT_MAX rather
// than wrapping.
int count_value(std::string_view digits) {
  std::size_t pos = 0;
  std::size_t count = 0;
  return static_cast<int>(read_decimal(digits, pos, INT_MAX, count));
}

std::string without_trailing_periods(std::string_view s) { return std::string(text::strip_trailing(s, '.')); }

// The literal of a VALUE clause: surrounding white space, then trailing
// periods, then quote characters at either end go.
std::string literal_value(std::string_view raw) {
  return std::string(text::strip_quotes(text::strip_trailing(text::trim(raw), '.')));
}

// The group-1 text of the first match of `pattern` in `rest`, if any.
std::optional<std::string_view> clause(const Regex& pattern, std::string_view rest) {
  auto m = pattern.search(rest);
  if (!m) return std::nullopt;
  return m->group(1);
}

constexpr std::string_view SCREEN_ATTRIBUTES[] = {"HIGHLIGHT", "REVERSE-VIDEO", "UNDERLINE", "BLINK",
                                                  "BLANK WHEN ZERO"};

// CUST-NAME -> Cust Name: hyphens become blanks, a letter after a non-letter
// (or first) is upper-cased, every other letter lower-cased.
std::string prompt_label(std::string_view name) {
  std::string out;
  bool after_letter = false;
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t start = pos;
    const char32_t cp = text::next_code_point(name, pos);
    const std::string_view piece = name.substr(start, pos - start);
    const bool letter = u_isalpha(static_cast<UChar32>(cp));
    if (cp == U'-') {
      out.push_back(' ');
    } else if (letter) {
      out += after_letter ? text::to_lower(piece) : text::to_upper(piece);
    } else {
      out += piece;
    }
    after_letter = letter;
  }
  return out;
}

}  // namespace

std::optional<ScreenField> parse_screen_section_item(std::string_view line) {
  static const Regex ENTRY(R"((\d{1,2})\s+(\S++)([^\n]*+))", Regex::ANCHORED);
  static const Regex LINE(R"(LINE\s+(?:NUMBER\s+IS\s+)?(\d+))", Regex::IGNORE_CASE);
  static const Regex COL(R"(COL(?:UMN)?\s+(?:NUMBER\s+IS\s+)?(\d+))", Regex::IGNORE_CASE);
  static const Regex PIC(R"(PIC(?:TURE)?\s+(?:IS\s+)?(\S+))", Regex::IGNORE_CASE);
  // The shortest text up to white space followed by another clause word, or to
  // the end: whole words and white-space runs are taken possessively, a run
  // only when no clause word follows it, so the scan stays linear.
  static const Regex VALUE(R"(VALUE\s+(?:IS\s+)?((?:\S++|\s++(?!LINE|COL|PIC|FROM|TO))*+))", Regex::IGNORE_CASE);
  static const Regex FROM(R"(FROM\s+(\S+))", Regex::IGNORE_CASE);
  static const Regex TO(R"(TO\s+(\S+))", Regex::IGNORE_CASE);

  auto entry = ENTRY.search(line);
  if (!entry) return std::nullopt;
  const std::string_view rest = entry->group(3);
  ScreenField field{count_value(entry->group(1)), without_trailing_periods(entry->group(2))};
  if (auto v = clause(LINE, rest)) field.line = count_value(*v);
  if (auto v = clause(COL, rest)) field.col = count_value(*v);
  if (auto v = clause(PIC, rest)) field.pic = without_trailing_periods(*v);
  if (auto v = clause(VALUE, rest)) field.value = literal_value(*v);
  if (auto v = clause(FROM, rest)) field.from_field = without_trailing_periods(*v);
  if (auto v = clause(TO, rest)) field.to_field = without_trailing_periods(*v);
  const std::string upper = text::to_upper(rest);
  for (std::string_view attribute : SCREEN_ATTRIBUTES) {
    if (upper.find(attribute) != upper.npos) {
      field.attribute = attribute;
      break;
    }
  }
  return field;
}

std::vector<std::string> generate_screen_section_java(const std::vector<ScreenField>& fields,
                                                      std::string_view class_name, std::string_view indent) {
  std::vector<std::string> out;
  auto emit = [&](std::string_view line) {
    out.push_back(line.empty() ? std::string() : std::string(indent).append(line));
  };
  emit("/**");
  emit(" * Screen UI class generated from COBOL SCREEN SECTION");
  emit(" */");
  emit("public class " + std::string(class_name) + "Screen {");
  emit("    private final java.util.Scanner scanner = new java.util.Scanner(System.in);");
  emit("");
  emit("    public void display() {");
  for (const ScreenField& f : fields) {
    if (!f.value.empty()) {
      emit("        System.out.println(\"" + f.value + "\");");
    } else if (!f.from_field.empty()) {
      emit("        System.out.println(" + _to_camel(f.from_field) + ");");
    }
  }
  emit("    }");
  emit("");
  const bool takes_input =
      std::any_of(fields.begin(), fields.end(), [](const ScreenField& f) { return !f.to_field.empty(); });
  if (takes_input) {
    emit("    public void accept() {");
    for (const ScreenField& f : fields) {
      if (f.to_field.empty()) continue;
      emit("        System.out.print(\"" + prompt_label(f.name) + ": \");");
      emit("        " + _to_camel(f.to_field) + " = scanner.nextLine();");
    }
    emit("    }");
  }
  emit("}");
  return out;
}

}  // namespace cobridge
