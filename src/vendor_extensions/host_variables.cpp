/*
 * Lists the :NAME host variables of an SQL text or swaps each for a ? marker; one scanner drives
 * both, so names and markers agree in number and order.
 */
#include "host_variables.hpp"

#include "support/ascii.hpp"

namespace cobridge {

namespace {

bool is_name_char(char c) { return text::is_ascii_alnum(c) || c == '-'; }

// Calls on_plain(text) for the text between host variables and on_variable(name)
// for each host variable, left to right.
template <typename Plain, typename Variable>
void scan(std::string_view sql, Plain on_plain, Variable on_variable) {
  std::size_t done = 0;
  for (std::size_t colon = sql.find(':'); colon != std::string_view::npos; colon = sql.find(':', colon + 1)) {
    std::size_t end = colon + 1;
    while (end < sql.size() && is_name_char(sql[end])) ++end;
    // A colon without a name stays plain text, since done does not move.
    if (end == colon + 1) continue;
    on_plain(sql.substr(done, colon - done));
    on_variable(sql.substr(colon + 1, end - colon - 1));
    done = end;
    // The search resumes at end, so :A:B yields both A and B.
    colon = end - 1;
  }
  on_plain(sql.substr(done));
}

}  // namespace

// The names are views into sql and must not outlive its buffer.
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
