// The overview of a batch: the figures at a glance, bar charts drawn as inline
// SVG, and the table of programs, each row leading to the program's page.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

#include "html_assets.hpp"
#include "html_pages.hpp"
#include "html_text.hpp"
#include "migration_report.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

using Bars = std::vector<std::pair<std::string, double>>;

// Programs the TODO density chart shows at most: the densest ones.
constexpr std::size_t DENSITY_BARS = 30;
// Statement kinds the statement chart shows at most, the most frequent.
constexpr std::size_t KIND_BARS = 20;

// "12,345": thousands set apart for the reader.
std::string grouped(std::size_t value) {
  // A comma goes before a digit when the count of digits from it to the end is a multiple of
  // three: in "12345" that is index 2, with three digits left, giving "12,345". The test i > 0
  // keeps "123" from starting with a comma.
  const std::string digits = std::to_string(value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// snprintf rounds to `places` digits and never writes past the buffer; a longer result would be
// cut to 63 characters.
std::string decimal(double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

// The cast drops the fraction, so adding 0.5 first rounds to the nearest whole number. This holds
// only for values of zero or more, such as the counts the charts pass as doubles.
std::string bar_value(double value, bool whole) {
  return whole ? grouped(static_cast<std::size_t>(value + 0.5)) : decimal(value, 1);
}

// A horizontal bar chart: a row per bar, its label at the left, the value after
// the bar. Labels longer than fit are cut with an ellipsis and kept whole in
// the bar's tooltip.
void append_chart(std::string& out, std::string_view title, const Bars& bars, bool whole, std::string_view note = {},
                  std::string_view bar_class = {}) {
  out += "<div class=\"chart\"><h2>";
  append_html(out, title);
  if (!note.empty()) {
    out += " <span class=\"sub\">";
    append_html(out, note);
    out += "</span>";
  }
  out += "</h2>";
  // An empty chart closes its own div here, since the closing tags at the end are not reached.
  if (bars.empty()) {
    out += "<p class=\"empty\">Nothing to show.</p></div>";
    return;
  }
  constexpr int ROW = 22;
  constexpr int LABEL = 230;
  constexpr int WIDTH = 640;
  // The 70 units kept back at the right leave room for the value text after the longest bar, so
  // bars span at most 640 - 230 - 70 = 340 units.
  constexpr int BAR_SPACE = WIDTH - LABEL - 70;
  double largest = 0;
  for (const auto& [label, value] : bars) largest = std::max(largest, value);
  // Two units are left free above the first row, where y starts, and two below the last: three
  // bars give 3 * 22 + 4 = 70.
  const int height = static_cast<int>(bars.size()) * ROW + 4;
  out += "<svg width=\"" + std::to_string(WIDTH) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
         std::to_string(WIDTH) + " " + std::to_string(height) + "\" role=\"img\" aria-label=\"";
  append_html(out, title);
  out += "\">";
  int y = 2;
  for (const auto& [label, value] : bars) {
    // Bars scale against the largest value: with a largest of 200, a value of 50 gets 50 / 200 *
    // 340 = 85 units. A tiny value still gets one unit so that it stays visible, and the test on
    // `largest` avoids dividing by zero when all values are zero.
    const int length = largest > 0 ? std::max(1, static_cast<int>(value / largest * BAR_SPACE)) : 1;
    std::string shown = label;
    // Length is counted in code points, not bytes, so a multi-byte character counts once. A label
    // of 30 stays whole; one of 31 becomes its first 29 and the ellipsis, 30 in all.
    if (text::code_point_count(shown) > 30) shown = std::string(text::first_chars(shown, 29)) + "\u2026";
    out += "<g><title>";
    append_html(out, label);
    out += ": " + bar_value(value, whole) + "</title><text x=\"" + std::to_string(LABEL - 8) + "\" y=\"" +
           std::to_string(y + 15) + "\" text-anchor=\"end\">";
    append_html(out, shown);
    // The bar is 16 units high and starts 3 below the top of its row, which leaves a gap of 6
    // between neighbouring bars.
    out += "</text><rect x=\"" + std::to_string(LABEL) + "\" y=\"" + std::to_string(y + 3) + "\" width=\"" +
           std::to_string(length) + "\" height=\"" + std::to_string(ROW - 6) + "\" rx=\"2\"";
    if (!bar_class.empty()) out += " class=\"" + std::string(bar_class) + "\"";
    out += "/><text class=\"v\" x=\"" + std::to_string(LABEL + length + 6) + "\" y=\"" + std::to_string(y + 15) +
           "\">" + bar_value(value, whole) + "</text></g>";
    y += ROW;
  }
  out += "</svg></div>";
}

void append_card(std::string& out, std::string_view label, std::string_view value, bool bad = false) {
  out += bad ? "<div class=\"card bad\"><b>" : "<div class=\"card\"><b>";
  append_html(out, value);
  out += "</b><span>";
  append_html(out, label);
  out += "</span></div>";
}

double todo_density(const ProgramRow& row) {
  return row.cobol_lines == 0 ? 0.0
                              : 1000.0 * static_cast<double>(row.todo_lines) / static_cast<double>(row.cobol_lines);
}

// The cell shows the grouped figure, while data-v carries the plain digits, because "12,345" does
// not read back as a number.
void append_cell(std::string& out, std::size_t value) {
  out += "<td class=\"n\" data-v=\"" + std::to_string(value) + "\">" + grouped(value) + "</td>";
}

void append_row(std::string& out, const ProgramRow& row) {
  out += "<tr data-name=\"";
  // Path and program id share one lowercase string, so a single lowercase search text can match
  // either of them.
  append_html(out, text::to_lower(row.path + " " + row.program_id));
  out += "\" data-dialect=\"";
  append_html(out, row.dialect);
  out += "\" data-status=\"";
  // These two words must stay the same as the option values of the status filter in
  // index_page_html.
  out += row.converted ? "converted" : "failed";
  out += "\"><td><a href=\"";
  append_html(out, row.page);
  out += "\">";
  append_html(out, row.path);
  out += "</a></td><td>";
  append_html(out, row.program_id);
  out += "</td><td>";
  append_html(out, row.dialect);
  // For a failed program this leaves the title attribute open; the block below fills it with the
  // error and closes both attribute and cell. The two must change together.
  out += row.converted ? "</td><td>converted</td>" : "</td><td class=\"failed\" title=\"";
  if (!row.converted) {
    append_html(out, row.error);
    out += "\">failed</td>";
  }
  append_cell(out, row.cobol_lines);
  append_cell(out, row.statements);
  append_cell(out, row.classes);
  append_cell(out, row.todo_lines);
  append_cell(out, row.statements_as_comments);
  const double density = todo_density(row);
  // data-v keeps three decimals where the cell shows one, so 2.512 and 2.548 both read 2.5 yet
  // still differ in data-v.
  out += "<td class=\"n\" data-v=\"" + decimal(density, 3) + "\">" + decimal(density, 1) + "</td></tr>\n";
}

// The first option has an empty value and stands for no restriction. Its text `all` is written
// unescaped, so it must be plain text without markup characters; the values are escaped.
void append_options(std::string& out, std::string_view all, const std::vector<std::string>& values) {
  out += "<option value=\"\">";
  out += all;
  out += "</option>";
  for (const std::string& value : values) {
    out += "<option value=\"";
    append_html(out, value);
    out += "\">";
    append_html(out, value);
    out += "</option>";
  }
}

}  // namespace

std::string index_page_html(const std::vector<ProgramRow>& rows, const BatchSummary& summary) {
  std::size_t converted = 0, classes = 0, cobol_lines = 0, todo = 0, kept = 0;
  std::map<std::string, std::size_t> dialects;
  for (const ProgramRow& row : rows) {
    converted += row.converted ? 1 : 0;
    classes += row.classes;
    cobol_lines += row.cobol_lines;
    todo += row.todo_lines;
    kept += row.statements_as_comments;
    // Sources without a dialect are counted under a label of their own, so the dialect bars add up
    // to the number of rows.
    ++dialects[row.dialect.empty() ? "(not parsed)" : row.dialect];
  }
  const std::size_t failed = rows.size() - converted;

  std::string out;
  // A rough size, about 700 bytes a row plus 64 KiB for the rest, to spare repeated reallocation.
  // A longer page still grows as needed.
  out.reserve(rows.size() * 700 + 64 * 1024);
  out +=
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>cobridge migration report</title><style>";
  // Style and script go in unescaped, as escaping would change their characters; text from the
  // rows and the summary goes through append_html.
  out += report_style();
  out += "</style></head>\n<body><header><h1>COBOL to Java migration report</h1><div class=\"sub\">cobridge ";
  append_html(out, tool_version());
  out += " \u00b7 started ";
  append_html(out, summary.started_at);
  out += " \u00b7 exit status " + std::to_string(summary.exit_status) + "</div>";
  if (!summary.error.empty()) {
    out += "<div class=\"error\">";
    append_html(out, summary.error);
    out += "</div>";
  }
  out += "</header>\n<main><div class=\"cards\">";
  append_card(out, "Files", grouped(rows.size()));
  append_card(out, "Converted", grouped(converted));
  append_card(out, "Failed", grouped(failed), failed > 0);
  append_card(out, "COBOL lines", grouped(cobol_lines));
  append_card(out, "Classes", grouped(classes));
  append_card(out, "TODO lines", grouped(todo));
  append_card(out, "Statements kept as comments", grouped(kept));
  append_card(out, "Duration", decimal(summary.duration_seconds, 1) + " s");
  out += "</div>\n<div class=\"charts\">";

  Bars dialect_bars;
  for (const auto& [name, count] : dialects) dialect_bars.emplace_back(name, static_cast<double>(count));
  // The map hands out dialects in name order and the sort is stable, so dialects with equal counts
  // stay in name order.
  std::stable_sort(dialect_bars.begin(), dialect_bars.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  append_chart(out, "Dialects", dialect_bars, true, "programs per dialect");

  Bars kind_bars;
  for (StatementType type : all_statement_types()) {
    const std::size_t count = summary.totals.statements_of(type);
    if (count > 0) kind_bars.emplace_back(std::string(statement_type_text(type)), static_cast<double>(count));
  }
  std::stable_sort(kind_bars.begin(), kind_bars.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  // The number of kinds is taken before the list is cut, so that the note can say "the 20 most
  // frequent of 34". The cut must follow the sort, or it would drop frequent kinds.
  const std::size_t kinds = kind_bars.size();
  if (kind_bars.size() > KIND_BARS) kind_bars.resize(KIND_BARS);
  // The note is a temporary string seen through a string_view; it lives until the call ends, which
  // is enough because append_chart copies the text into `out`.
  append_chart(out, "Statement kinds", kind_bars, true,
               kinds > KIND_BARS ? "the " + std::to_string(KIND_BARS) + " most frequent of " + std::to_string(kinds)
                                 : std::string("statements of each kind"));

  const ProgramCounts& totals = summary.totals;
  Bars exec_bars;
  // The first pair is spelled out in full because it fixes the element type of the list; the
  // others convert to it. These bars keep this fixed order and are not sorted by count.
  for (const auto& [label, count] :
       {std::pair<std::string, std::size_t>{"EXEC SQL", totals.statements_of(StatementType::EXEC_SQL)},
        {"EXEC CICS", totals.statements_of(StatementType::EXEC_CICS)},
        {"EXEC DLI", totals.statements_of(StatementType::EXEC_DLI)},
        {"other EXEC", totals.statements_of(StatementType::EXEC_OTHER)},
        {"EXEC SQL in the DATA DIVISION", totals.data_division_sql}}) {
    if (count > 0) exec_bars.emplace_back(label, static_cast<double>(count));
  }
  append_chart(out, "EXEC blocks", exec_bars, true, "embedded blocks by kind");

  Bars density_bars;
  for (const ProgramRow& row : rows) {
    if (row.todo_lines > 0) density_bars.emplace_back(row.path, todo_density(row));
  }
  std::stable_sort(density_bars.begin(), density_bars.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  const std::size_t with_todo = density_bars.size();
  if (density_bars.size() > DENSITY_BARS) density_bars.resize(DENSITY_BARS);
  // Densities are fractions, hence `whole` is false and the values show one decimal.
  append_chart(out, "TODO lines per 1,000 COBOL lines", density_bars, false,
               with_todo > DENSITY_BARS ? "the " + std::to_string(DENSITY_BARS) + " highest of " +
                                              std::to_string(with_todo) + " programs with TODO lines"
                                        : std::string("per program"),
               "bad");
  out += "</div>\n";

  std::vector<std::string> dialect_names;
  for (const auto& [name, count] : dialects) {
    // "(not parsed)" is only a chart label: such rows carry an empty data-dialect, so an option
    // with this value would match none of them.
    if (name != "(not parsed)") dialect_names.push_back(name);
  }
  out +=
      "<div class=\"filters\"><input id=\"f-name\" type=\"search\" placeholder=\"Filter by name\" "
      "aria-label=\"Filter by name\"><select id=\"f-dialect\" aria-label=\"Dialect\">";
  append_options(out, "Every dialect", dialect_names);
  out += "</select><select id=\"f-status\" aria-label=\"Status\">";
  append_options(out, "Every status", {"converted", "failed"});
  out +=
      "</select><span id=\"shown\" class=\"sub\"></span></div>\n"
      "<table id=\"programs\"><thead><tr><th>Source</th><th>PROGRAM-ID</th><th>Dialect</th><th>Status</th>"
      "<th class=\"n\">COBOL lines</th><th class=\"n\">Statements</th><th class=\"n\">Classes</th>"
      "<th class=\"n\">TODO lines</th><th class=\"n\">Kept as comments</th><th class=\"n\">TODO per 1,000 lines</th>"
      "</tr></thead><tbody>\n";
  // Rows appear in the order the caller passed them; nothing here sorts the table.
  for (const ProgramRow& row : rows) append_row(out, row);
  out += "</tbody></table></main>\n<script>";
  // The script comes after the table and the filters, so those elements already exist when the
  // browser runs it.
  out += index_script();
  out += "</script></body></html>\n";
  return out;
}

}  // namespace cobridge
