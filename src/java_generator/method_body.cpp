/*
 * Renders a method's statements into a buffer first, because which locals are declared more than
 * once is known only when the whole body stands. The buffered lines are then scanned for
 * declarations, and a name declared repeatedly with one type gets a single bare declaration at the
 * head of the body. On the way to the real sink, that name's own declarations lose their type and
 * become assignments. Each buffered line carries its COBOL line along, so the origins survive the
 * detour.
 */
#include "method_body.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statement_dispatch.hpp"
#include "support/java_text.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

// The lines of the body, each with the COBOL line it was made from, kept until
// the locals are known; the statements kept only as comments are noted in the
// sink they go to, under their own COBOL line.
class BodyLines final : public LineSink {
 public:
  explicit BodyLines(LineSink& to) : to_(to) {}
  std::string& open_line() override {
    // Both vectors grow together here, so index i means the same line in each; write_method_body
    // relies on that.
    origins.push_back(source_line());
    return lines.emplace_back();
  }
  void note_statement_as_comment() override { to_.note_statement_as_comment(); }
  void set_source_line(std::uint32_t line) override {
    LineSink::set_source_line(line);
    to_.set_source_line(line);
  }
  std::vector<std::string> lines;
  std::vector<std::uint32_t> origins;

 private:
  LineSink& to_;
};

// "Type name = value;" at the start of a line (after its indent): a local
// declared with its first value. Where the type ends in the line, and the name.
struct Declaration {
  std::size_t type_start = 0;
  std::size_t name_start = 0;
  std::string_view type;
  std::string_view name;
};

std::size_t identifier_end(std::string_view s, std::size_t pos) {
  std::size_t at = pos;
  while (at < s.size()) {
    std::size_t next = at;
    const char32_t cp = text::next_code_point(s, next);
    // The first code point must be able to start an identifier, later ones only to continue it; a
    // result equal to `pos` means none was found.
    if (at == pos ? !java::is_identifier_start(cp) : !java::is_identifier_part(cp)) break;
    at = next;
  }
  return at;
}

std::optional<Declaration> declaration_in(std::string_view line) {
  const std::size_t type_start = line.find_first_not_of(' ');
  if (type_start == std::string_view::npos) return std::nullopt;
  const std::size_t type_end = identifier_end(line, type_start);
  if (type_end == type_start || type_end >= line.size() || line[type_end] != ' ') return std::nullopt;
  const std::string_view type = line.substr(type_start, type_end - type_start);
  // Reserved words are refused so that a line such as "return x = 1;" is not taken for a
  // declaration; int is the one let through.
  if (java::is_reserved_word(type) && type != "int") return std::nullopt;
  const std::size_t name_start = type_end + 1;
  const std::size_t name_end = identifier_end(line, name_start);
  if (name_end == name_start || line.substr(name_end, 3) != " = ") return std::nullopt;
  const std::string_view name = line.substr(name_start, name_end - name_start);
  if (java::is_reserved_word(name)) return std::nullopt;
  return Declaration{type_start, name_start, type, name};
}

struct Local {
  std::string type;
  std::string name;
  std::size_t declarations = 0;
  bool one_type = true;
};

}  // namespace

void write_method_body(LineSink& out, std::span<const Statement> statements, int depth) {
  const std::uint32_t method_line = out.source_line();
  BodyLines body(out);
  body.set_source_line(method_line);
  _generate_statements(body, statements, depth);
  std::vector<Local> locals;
  for (const std::string& line : body.lines) {
    const auto d = declaration_in(line);
    if (!d) continue;
    Local* local = nullptr;
    for (Local& l : locals) {
      if (l.name == d->name) local = &l;
    }
    if (local == nullptr) local = &locals.emplace_back(Local{std::string(d->type), std::string(d->name)});
    ++local->declarations;
    // A name met with two types stays as written everywhere, since one declaration could not serve
    // both.
    local->one_type = local->one_type && local->type == d->type;
  }
  auto hoisted = [&](std::string_view name) {
    for (const Local& l : locals) {
      if (l.name == name) return l.declarations > 1 && l.one_type;
    }
    return false;
  };
  const Indent indent(depth);
  out.set_source_line(method_line);
  for (const Local& l : locals) {
    if (l.declarations > 1 && l.one_type) out.line({indent, l.type, " ", l.name, ";"});
  }
  for (std::size_t i = 0; i < body.lines.size(); ++i) {
    std::string& line = body.lines[i];
    // For "    int n = 0;" type_start is 4 and name_start 8, so four characters go and "    n =
    // 0;" keeps its indent.
    if (const auto d = declaration_in(line); d && hoisted(d->name))
      line.erase(d->type_start, d->name_start - d->type_start);
    out.set_source_line(body.origins[i]);
    out.open_line() += line;
  }
  out.set_source_line(method_line);
}

}  // namespace cobridge
