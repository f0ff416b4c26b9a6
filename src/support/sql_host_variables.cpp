#include "support/sql_host_variables.hpp"

#include "support/ascii.hpp"

namespace cobridge {

namespace {

// Host variable names are COBOL names; precompilers also take the underscore.
bool is_name_char(char c) { return text::is_ascii_alnum(c) || c == '-' || c == '_'; }

// The position after the SQL literal that opens at `quote` (a doubled quote
// stands for one), or the end of the text when it is not closed.
std::size_t after_literal(std::string_view sql, std::size_t quote) {
  const char mark = sql[quote];
  for (std::size_t pos = quote + 1; pos < sql.size(); ++pos) {
    if (sql[pos] != mark) continue;
    if (pos + 1 < sql.size() && sql[pos + 1] == mark) {
      ++pos;
      continue;
    }
    return pos + 1;
  }
  return sql.size();
}

// Calls on_plain(text) for the text between host variables and on_variable(name)
// for each host variable, left to right. A colon inside a literal ('10:30') is
// text of the literal.
template <typename Plain, typename Variable>
void scan(std::string_view sql, Plain on_plain, Variable on_variable) {
  std::size_t done = 0;
  std::size_t pos = 0;
  while (pos < sql.size()) {
    const char c = sql[pos];
    if (c == '\'' || c == '"') {
      pos = after_literal(sql, pos);
      continue;
    }
    std::size_t end = pos + 1;
    if (c == ':') {
      while (end < sql.size() && is_name_char(sql[end])) ++end;
    }
    if (c != ':' || end == pos + 1) {
      pos = end;
      continue;
    }
    on_plain(sql.substr(done, pos - done));
    on_variable(sql.substr(pos + 1, end - pos - 1));
    done = end;
    pos = end;
  }
  on_plain(sql.substr(done));
}

}  // namespace

std::vector<std::string_view> find_host_variables(std::string_view sql) {
  std::vector<std::string_view> names;
  scan(
      sql, [](std::string_view) {}, [&](std::string_view name) { names.push_back(name); });
  return names;
}

std::string replace_host_variables(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  scan(
      sql, [&](std::string_view plain) { out += plain; }, [&](std::string_view) { out += '?'; });
  return out;
}

}  // namespace cobridge
