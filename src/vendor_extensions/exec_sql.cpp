#include "vendor_extensions/exec_sql.hpp"

#include <optional>

#include "cobol_parser/naming.hpp"
#include "exec_names.hpp"
#include "indented_lines.hpp"
#include "support/ascii.hpp"
#include "support/java_text.hpp"
#include "support/pattern.hpp"
#include "support/sql_host_variables.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

namespace {

using Lines = std::vector<std::string>;

constexpr unsigned SQL_FLAGS = Regex::IGNORE_CASE | Regex::DOT_ALL;

using text::has_ascii_word_at;

using text::space_at;

bool space_before(std::string_view s, std::size_t pos) {
  return pos > 0 && text::is_space(text::previous_code_point(s, pos));
}

// First position >= from where `upper_word` (any case) stands with white space on
// both sides, or npos.
std::size_t find_separated(std::string_view s, std::string_view upper_word, std::size_t from) {
  for (std::size_t pos = from; pos < s.size(); ++pos) {
    if (has_ascii_word_at(s, pos, upper_word) && space_before(s, pos) && space_at(s, pos + upper_word.size())) {
      return pos;
    }
  }
  return std::string_view::npos;
}

// The candidates, in the order a backtracking matcher tries them, for the shortest
// non-empty clause in "<ws>clause<ws>WORD<ws>" that starts at `from`: first the
// clause that starts after the white space, then one made of white space only
// when WORD directly follows a run of three or more blanks.
std::vector<std::size_t> keyword_candidates(std::string_view s, std::size_t from, std::string_view upper_word) {
  std::vector<std::size_t> out;
  const std::size_t clause = text::skip_space(s, from);
  if (clause == from) return out;
  if (const std::size_t k = find_separated(s, upper_word, clause + 1); k != std::string_view::npos && k >= clause + 2) {
    out.push_back(k);
  }
  if (text::code_point_count(s.substr(from, clause - from)) >= 3 && has_ascii_word_at(s, clause, upper_word) &&
      space_at(s, clause + upper_word.size())) {
    out.push_back(clause);
  }
  return out;
}

struct SelectInto {
  std::string_view columns;
  std::string_view targets;
  std::string_view rest;
};

// "SELECT columns INTO targets FROM rest", searched anywhere: the column list
// ends at the first INTO with white space on both sides, the target list at the
// first such FROM after it.
std::optional<SelectInto> match_select_into(std::string_view sql) {
  std::size_t select = std::string_view::npos;
  for (std::size_t pos = 0; pos < sql.size(); ++pos) {
    if (has_ascii_word_at(sql, pos, "SELECT") && space_at(sql, pos + 6)) {
      select = pos;
      break;
    }
  }
  if (select == std::string_view::npos) return std::nullopt;
  const std::size_t columns_from = select + 6;
  for (const std::size_t into : keyword_candidates(sql, columns_from, "INTO")) {
    const std::size_t targets_from = into + 4;
    for (const std::size_t from : keyword_candidates(sql, targets_from, "FROM")) {
      return SelectInto{text::trim(sql.substr(columns_from, into - columns_from)),
                        text::trim(sql.substr(targets_from, from - targets_from)), text::trim(sql.substr(from + 4))};
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> split_commas(std::string_view list) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    out.push_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

// A host variable as a Java name, each part of a qualified name (:REC.FIELD)
// converted on its own and made a valid identifier.
std::string host_name(std::string_view name) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = name.find('.', start);
    if (start > 0) out += '.';
    out += java_identifier(_camel(name.substr(start, dot == std::string_view::npos ? dot : dot - start)));
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

// An INTO or FETCH target: the host variable, blanks and leading colons gone,
// and its indicator variable, written after it as :IND or INDICATOR :IND.
struct IntoTarget {
  std::string variable;
  std::string indicator;  // empty when there is none
};

IntoTarget into_target(std::string_view entry) {
  entry = text::trim(entry);
  while (!entry.empty() && entry.front() == ':') entry.remove_prefix(1);
  std::size_t end = 0;
  while (end < entry.size() && entry[end] != ':' && !text::is_ascii_space(entry[end])) ++end;
  IntoTarget target{host_name(entry.substr(0, end)), {}};
  std::string_view rest = text::trim(entry.substr(end));
  if (rest.size() >= 9 && text::has_ascii_word_at(rest, 0, "INDICATOR")) rest = text::trim(rest.substr(9));
  while (!rest.empty() && rest.front() == ':') rest.remove_prefix(1);
  if (!rest.empty()) target.indicator = host_name(text::trim(rest));
  return target;
}

// The lines that take column n of a result set into a target: the value, and
// for an indicator variable -1 when the column was null, else 0, as the
// precompiler sets it.
void emit_into(IndentedLines& out, std::string_view result_set, std::size_t n, const IntoTarget& target) {
  if (target.variable.empty()) return;
  out.inner(target.variable + " = " + std::string(result_set) + ".getObject(" + std::to_string(n) + ");");
  if (!target.indicator.empty()) {
    out.inner(target.indicator + " = " + std::string(result_set) + ".wasNull() ? -1 : 0;");
  }
}

std::vector<std::string> host_variables_of(const ExecBlock& block) {
  std::vector<std::string> out;
  const std::string joined = block.parameters.get("host_variables");
  for (const std::string_view name : split_commas(joined)) {
    const std::string_view trimmed = text::trim(name);
    if (!trimmed.empty()) out.push_back(std::string(trimmed));
  }
  return out;
}

// The Java name of a cursor's statement, result set or SQL text.
std::string cursor_name(std::string_view cursor, std::string_view suffix) {
  return java_identifier(_camel(cursor) + std::string(suffix));
}

void emit_bindings(IndentedLines& out, std::string_view stmt, const std::vector<std::string>& variables) {
  for (std::size_t n = 0; n < variables.size(); ++n) {
    out.line(std::string(stmt) + ".setObject(" + std::to_string(n + 1) + ", " + host_name(variables[n]) + ");");
  }
}

void translate_declare(IndentedLines& out, std::string_view sql) {
  static const Regex pattern(R"(DECLARE\s+(\S+)\s+CURSOR\s+FOR\s+(.*))", SQL_FLAGS);
  const auto m = pattern.search(sql);
  if (!m) return;
  const std::string_view query = text::strip_trailing(text::trim(m->group(2)), '.');
  // The host variables become markers, which the OPEN of the cursor binds; the
  // reader is told what they stand for.
  out.line("String " + cursor_name(m->group(1), "Sql") + " = " + java::string_literal(replace_host_variables(query)) +
           ";");
  std::string markers;
  for (const std::string_view name : find_host_variables(query)) {
    markers += markers.empty() ? "" : ", ";
    markers += host_name(name);
  }
  if (!markers.empty()) out.line("// Markers bound at OPEN: " + markers);
}

void translate_open(IndentedLines& out, std::string_view sql, const std::vector<std::string>& variables) {
  static const Regex pattern(R"(OPEN\s+(\S+))", SQL_FLAGS);
  const auto m = pattern.search(sql);
  if (!m) return;
  const std::string statement = cursor_name(m->group(1), "Stmt");
  const std::string results = cursor_name(m->group(1), "Rs");
  out.line("PreparedStatement " + statement + " = connection.prepareStatement(" + cursor_name(m->group(1), "Sql") +
           ");");
  emit_bindings(out, statement, variables);
  out.line("ResultSet " + results + " = " + statement + ".executeQuery();");
}

void translate_fetch(IndentedLines& out, std::string_view sql) {
  // FETCH [orientation] [FROM] cursor INTO targets.
  static const Regex pattern(R"(FETCH\s+(?:(?:NEXT|PRIOR|FIRST|LAST|CURRENT)\s+)?(?:FROM\s+)?(\S+)\s+INTO\s+(.*))",
                             SQL_FLAGS);
  const auto m = pattern.search(sql);
  if (!m) return;
  const std::string results = cursor_name(m->group(1), "Rs");
  out.line("if (" + results + ".next()) {");
  std::size_t n = 0;
  for (const std::string_view entry : split_commas(m->group(2))) emit_into(out, results, ++n, into_target(entry));
  out.line("} else {");
  out.inner("sqlCode = 100; // NOT FOUND");
  out.line("}");
}

void translate_close(IndentedLines& out, std::string_view sql) {
  static const Regex pattern(R"(CLOSE\s+(\S+))", SQL_FLAGS);
  const auto m = pattern.search(sql);
  if (!m) return;
  out.line(cursor_name(m->group(1), "Rs") + ".close();");
  out.line(cursor_name(m->group(1), "Stmt") + ".close();");
}

void translate_select(IndentedLines& out, std::string_view sql) {
  const auto select = match_select_into(sql);
  if (!select) return;
  const std::string statement =
      "SELECT " + std::string(select->columns) + " FROM " + std::string(text::strip_trailing(select->rest, '.'));
  // The values to bind are exactly the host variables that became markers, in
  // marker order; the INTO clause is not part of the statement text.
  std::vector<std::string> bound;
  for (const std::string_view name : find_host_variables(statement)) bound.push_back(std::string(name));
  out.line("PreparedStatement pstmt = connection.prepareStatement(" +
           java::string_literal(replace_host_variables(statement)) + ");");
  emit_bindings(out, "pstmt", bound);
  out.line("ResultSet rs = pstmt.executeQuery();");
  out.line("if (rs.next()) {");
  std::size_t n = 0;
  for (const std::string_view entry : split_commas(select->targets)) emit_into(out, "rs", ++n, into_target(entry));
  out.line("}");
  out.line("rs.close();");
  out.line("pstmt.close();");
}

void translate_update(IndentedLines& out, std::string_view sql, const std::vector<std::string>& variables) {
  const std::string statement = replace_host_variables(text::strip_trailing(sql, '.'));
  out.line("PreparedStatement pstmt = connection.prepareStatement(" + java::string_literal(statement) + ");");
  emit_bindings(out, "pstmt", variables);
  out.line("int affectedRows = pstmt.executeUpdate();");
  out.line("pstmt.close();");
}

}  // namespace

std::vector<std::string> generate_exec_sql_java(const ExecBlock& block, std::string_view indent) {
  IndentedLines out{indent, {}};
  out.line("// EXEC SQL: " + block.command);
  const std::string type = block.parameters.get("type", "OTHER");
  const std::string sql = block.parameters.get("sql");
  const std::string& cmd = block.command;
  const bool cursor = type == "CURSOR";

  if (cursor && cmd == "DECLARE") {
    translate_declare(out, sql);
  } else if (cursor && cmd == "OPEN") {
    translate_open(out, sql, host_variables_of(block));
  } else if (cursor && cmd == "FETCH") {
    translate_fetch(out, sql);
  } else if (cursor && cmd == "CLOSE") {
    translate_close(out, sql);
  } else if (cmd == "SELECT") {
    translate_select(out, sql);
  } else if (cmd == "INSERT" || cmd == "UPDATE" || cmd == "DELETE") {
    translate_update(out, sql, host_variables_of(block));
  } else if (cmd == "COMMIT" || cmd == "ROLLBACK") {
    out.line("connection." + text::to_lower(cmd) + "();");
  } else if (type == "INCLUDE") {
    const std::string copybook = block.parameters.get("copybook", "SQLCA");
    out.line("// SQL INCLUDE " + copybook);
    if (text::to_upper(copybook) == "SQLCA") {
      out.line("int sqlCode = 0;");
      out.line("String sqlState = \"00000\";");
    }
  } else if (type == "ERROR_HANDLING") {
    out.line("// SQL WHENEVER - handled by try/catch");
  }
  // A statement of no known shape, or one whose shape did not fit its command
  // (a FETCH without INTO), is kept as text.
  if (out.lines.size() == 1) out.line("// TODO: Translate SQL: " + std::string(text::first_chars(sql, 80)) + "...");
  return std::move(out.lines);
}

}  // namespace cobridge
