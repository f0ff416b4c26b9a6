// Statements that reach beyond the program: CALL, the XML and JSON statements,
// INVOKE, ENTER and the embedded EXEC blocks.
#include "interop_statements.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "cobol_parser/naming.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"
#include "translator_lines.hpp"
#include "vendor_extensions/exec_block.hpp"
#include "vendor_extensions/exec_cics.hpp"
#include "vendor_extensions/exec_dli.hpp"
#include "vendor_extensions/exec_sql.hpp"
#include "vendor_extensions/gnucobol_routines.hpp"

namespace cobridge {

namespace {

constexpr unsigned AT_START = Regex::ANCHORED | Regex::IGNORE_CASE | Regex::DOT_ALL;
constexpr unsigned ANYWHERE = Regex::IGNORE_CASE | Regex::DOT_ALL;

// The start of a statement's text quoted in a comment line.
std::string_view first80(std::string_view raw) { return text::first_chars(raw, 80); }
std::string_view first100(std::string_view raw) { return text::first_chars(raw, 100); }

// The two lines that open a JSON statement's translation.
void write_object_mapper(LineSink& out, std::string_view indent, std::string_view statement) {
  out.line({indent, "// IBM ", statement});
  out.line({indent,
            "com.fasterxml.jackson.databind.ObjectMapper mapper = "
            "new com.fasterxml.jackson.databind.ObjectMapper();"});
}

// The Java arguments of a USING list: every item but BY, REFERENCE, CONTENT and
// VALUE, in order. Other words (OMITTED) stay on purpose: the list is a starting
// point for manual work, not a checked signature. Nothing when an item has no
// Java form.
std::optional<std::vector<std::string>> using_arguments(std::string_view list) {
  std::vector<std::string> names;
  for (std::string_view item : list_items(list)) {
    const std::string upper = text::to_upper(item);
    if (upper == "BY" || upper == "REFERENCE" || upper == "CONTENT" || upper == "VALUE") continue;
    JavaPiece java = java_argument(item);
    if (!java) return std::nullopt;
    names.push_back(std::move(*java));
  }
  return names;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// The statement's own TODO line, quoting the start of its text, in place of a
// translation: when its shape is not found or a piece has no Java form.
void write_quoted_todo(LineSink& out, std::string_view indent, const Statement& stmt, std::string_view statement) {
  out.line({indent, "// TODO: ", statement, " - ", first80(stmt.raw_text)});
  out.note_statement_as_comment();
}

// The first match of `pattern` in the statement's text. Without one, the
// statement's quoted TODO line is written instead.
std::optional<RegexMatch> search_or_todo(LineSink& out, const Statement& stmt, std::string_view indent,
                                         const Regex& pattern, std::string_view statement) {
  auto m = pattern.search(stmt.raw_text);
  if (!m) write_quoted_todo(out, indent, stmt, statement);
  return m;
}

// The Java name of the run after `pattern`'s one group, or `fallback`.
std::string found_name(const Regex& pattern, std::string_view subject, std::string_view fallback) {
  const auto m = pattern.search(subject);
  return m ? java_member_name(m->group(1)) : std::string(fallback);
}

// What follows the part of a statement that was translated, less the one
// phrase `used` (when it stands there), kept on a TODO line if anything is left.
void keep_rest(LineSink& out, std::string_view indent, std::string_view rest, const Regex* used = nullptr) {
  rest = text::trim(rest);
  std::string kept(rest);
  if (const auto m = used ? used->search(rest) : std::nullopt) {
    kept = std::string(text::trim(rest.substr(0, m->start())));
    const std::string_view after = text::trim(m->suffix());
    if (!kept.empty() && !after.empty()) kept += ' ';
    kept += after;
  }
  if (!kept.empty()) write_todo_line(out, indent, kept);
}

// Whether every line is a comment: the vendor translators keep what they do not
// know as comments of their own wording.
bool only_comments(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!text::trim_left(line).starts_with("//")) return false;
  }
  return true;
}

}  // namespace

void _gen_call(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const Regex pattern(R"(CALL\s+["'](\S+)["']\s*(.*))", AT_START);
  static const Regex using_list(R"(USING\s+(.*))", AT_START);
  // RETURNING (GIVING in older dialects) names the item that receives the result.
  static const Regex returning(R"((?<![\w-])(?:RETURNING|GIVING)(?![\w-])\s*(.*))", ANYWHERE);
  const std::string& raw = stmt.raw_text;
  const auto m = pattern.search(raw);
  if (!m) return keep_as_comment(out, stmt, indent);
  const std::string_view program_name = m->group(1);
  std::string_view arguments = m->group(2);
  std::string_view result;
  std::string_view after_result;
  if (const auto r = returning.search(arguments)) {
    result = text::trim(r->group(1));
    arguments = text::trim(arguments.substr(0, r->start()));
    const std::size_t end = std::min(result.find_first_of(" \t"), result.size());
    after_result = text::trim(result.substr(end));
    result = result.substr(0, end);
  }
  std::optional<std::vector<std::string>> params = std::vector<std::string>{};
  std::string_view unknown;  // arguments outside a USING phrase
  if (const auto u = using_list.search(arguments)) {
    params = using_arguments(u->group(1));
  } else {
    unknown = arguments;
  }
  const JavaPiece target = result.empty() ? JavaPiece("") : java_receiver(result);
  if (!params || !target || to_pascal_case(program_name).empty()) return keep_as_comment(out, stmt, indent);
  if (!unknown.empty()) write_todo_line(out, indent, unknown);
  if (!after_result.empty()) write_todo_line(out, indent, after_result);
  if (auto routine = generate_gnucobol_call_java(program_name, *params, indent); routine && !routine->empty()) {
    out.lines(*routine);
    if (!result.empty()) out.line({indent, "// TODO: RETURNING ", result});
    if (only_comments(*routine)) out.note_statement_as_comment();
    return;
  }
  const std::string program = java_class_name(program_name);
  const std::string instance = java_name_with(program_name, "Instance");
  out.line({indent, "// CALL to external program: ", program_name});
  out.line({indent, program, " ", instance, " = new ", program, "();"});
  const std::string_view assign = target->empty() ? "" : " = ";
  out.line({indent, *target, assign, instance, ".execute(", join(*params, ", "), ");"});
}

void _gen_xml_generate(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const Regex pattern(R"(XML\s+GENERATE\s+(\S+)\s+FROM\s+(\S+))", ANYWHERE);
  static const Regex count_in(R"(COUNT\s+IN\s+(\S+))", ANYWHERE);
  const auto m = search_or_todo(out, stmt, indent, pattern, "XML GENERATE");
  if (!m) return;
  const JavaPiece target = java_receiver(m->group(1));
  const JavaPiece source = java_receiver(m->group(2));
  if (!target || !source) return write_quoted_todo(out, indent, stmt, "XML GENERATE");
  const std::string count_var = found_name(count_in, stmt.raw_text, "xmlLength");
  out.line({indent, "// IBM XML GENERATE"});
  out.line({indent, "javax.xml.bind.JAXBContext jaxbCtx = javax.xml.bind.JAXBContext.newInstance(", *source,
            ".getClass());"});
  out.line({indent, "javax.xml.bind.Marshaller marshaller = jaxbCtx.createMarshaller();"});
  out.line({indent, "java.io.StringWriter sw = new java.io.StringWriter();"});
  out.line({indent, "marshaller.marshal(", *source, ", sw);"});
  out.line({indent, *target, " = sw.toString();"});
  out.line({indent, "int ", count_var, " = ", *target, ".length();"});
  keep_rest(out, indent, m->suffix(), &count_in);
}

void _gen_xml_parse(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const Regex pattern(R"(XML\s+PARSE\s+(\S+))", ANYWHERE);
  static const Regex procedure(R"(PROCESSING\s+PROCEDURE\s+(\S+))", ANYWHERE);
  const auto m = search_or_todo(out, stmt, indent, pattern, "XML PARSE");
  if (!m) return;
  const JavaPiece source = java_receiver(m->group(1));
  if (!source) return write_quoted_todo(out, indent, stmt, "XML PARSE");
  out.line({indent, "// IBM XML PARSE"});
  out.line({indent,
            "javax.xml.parsers.DocumentBuilder db = "
            "javax.xml.parsers.DocumentBuilderFactory.newInstance().newDocumentBuilder();"});
  out.line(
      {indent, "org.w3c.dom.Document xmlDoc = db.parse(new java.io.ByteArrayInputStream(", *source, ".getBytes()));"});
  out.line({indent, found_name(procedure, stmt.raw_text, "processXml"), "(xmlDoc);"});
  keep_rest(out, indent, m->suffix(), &procedure);
}

void _gen_json_generate(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const Regex pattern(R"(JSON\s+GENERATE\s+(\S+)\s+FROM\s+(\S+))", ANYWHERE);
  const auto m = search_or_todo(out, stmt, indent, pattern, "JSON GENERATE");
  if (!m) return;
  const JavaPiece target = java_receiver(m->group(1));
  const JavaPiece source = java_receiver(m->group(2));
  if (!target || !source) return write_quoted_todo(out, indent, stmt, "JSON GENERATE");
  write_object_mapper(out, indent, "JSON GENERATE");
  out.line({indent, *target, " = mapper.writeValueAsString(", *source, ");"});
  keep_rest(out, indent, m->suffix());
}

void _gen_json_parse(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const Regex pattern(R"(JSON\s+PARSE\s+(\S+))", ANYWHERE);
  static const Regex into(R"(INTO\s+(\S+))", ANYWHERE);
  const auto m = search_or_todo(out, stmt, indent, pattern, "JSON PARSE");
  if (!m) return;
  const auto into_match = into.search(stmt.raw_text);
  const JavaPiece target = into_match ? java_receiver(into_match->group(1)) : JavaPiece("jsonResult");
  const JavaPiece source = java_receiver(m->group(1));
  if (!target || !source) return write_quoted_todo(out, indent, stmt, "JSON PARSE");
  write_object_mapper(out, indent, "JSON PARSE");
  // The class name comes from the Java name, not the COBOL one: WS-REC gives Wsrec.
  out.line({indent, *target, " = mapper.readValue(", *source, ", ", java_class_name(*target), ".class);"});
  keep_rest(out, indent, m->suffix(), &into);
}

void _gen_invoke(LineSink& out, const Statement& stmt, const Indent& indent) {
  static const Regex own(R"(INVOKE\s+(SELF|SUPER)\s+["'](\S+)["'])", AT_START);
  static const Regex general(R"(INVOKE\s+(\S+)\s+["'](\S+)["']\s*(.*))", AT_START);
  static const Regex using_list(R"(USING\s+(.*?)(?:RETURNING|\z))", ANYWHERE);
  static const Regex returning(R"(RETURNING\s+(\S+))", ANYWHERE);
  const std::string& raw = stmt.raw_text;

  if (const auto m = own.search(raw)) {
    const std::string_view target = text::to_upper(m->group(1)) == "SELF" ? "this" : "super";
    out.line({indent, target, ".", java_member_name(m->group(2)), "();"});
    return keep_rest(out, indent, m->suffix());
  }
  const auto m = search_or_todo(out, stmt, indent, general, "INVOKE");
  if (!m) return;
  const JavaPiece object = java_receiver(m->group(1));
  const std::string method = to_camel_case(m->group(2)).empty() ? std::string() : java_member_name(m->group(2));
  const std::string_view tail = m->group(3);
  std::optional<std::vector<std::string>> args = std::vector<std::string>{};
  if (const auto list = using_list.search(tail)) args = using_arguments(list->group(1));
  const auto ret = returning.search(tail);
  const JavaPiece result = ret ? java_receiver(ret->group(1)) : JavaPiece("");
  if (!object || method.empty() || !args || !result) return write_quoted_todo(out, indent, stmt, "INVOKE");
  const std::string params = join(*args, ", ");
  // NEW of a class creates an object of it.
  if (text::iequals(m->group(2), "NEW")) {
    const std::string created = "new " + java_class_name(m->group(1)) + "(" + params + ")";
    if (ret) return out.line({indent, *result, " = ", created, ";"});
    return out.line({indent, created, ";"});
  }
  if (ret) return out.line({indent, *result, " = ", *object, ".", method, "(", params, ");"});
  out.line({indent, *object, ".", method, "(", params, ");"});
}

void _gen_enter(LineSink& out, const Statement& stmt, const Indent& indent) {
  out.line({indent, "// ENTER statement (vendor-specific mixed-language call)"});
  out.line({indent, "// Original: ", first100(stmt.raw_text)});
  out.line({indent, "// TODO: Convert inline TAL/assembler to Java native method call"});
  out.note_statement_as_comment();
}

void _gen_exec(LineSink& out, const Statement& stmt, const Indent& indent) {
  std::string_view block_text = stmt.raw_text;
  if (!block_text.empty() && block_text.back() == '.')
    block_text = text::trim(block_text.substr(0, block_text.size() - 1));
  const std::optional<ExecBlock> block = parse_exec_block(block_text);
  if (!block) {
    out.line({indent, "// TODO: EXEC block - ", first80(block_text)});
    return out.note_statement_as_comment();
  }
  // The statement's kind chooses the translator, not the block's own kind word.
  std::vector<std::string> lines;
  switch (stmt.type) {
    case StatementType::EXEC_SQL: lines = generate_exec_sql_java(*block, indent); break;
    case StatementType::EXEC_CICS: lines = generate_exec_cics_java(*block, indent); break;
    case StatementType::EXEC_DLI: lines = generate_exec_dli_java(*block, indent); break;
    default:
      out.line({indent, "// EXEC ", block->exec_type, " ", block->command});
      out.line({indent, "// TODO: Manual conversion required"});
      out.line({indent, "// ", first100(block_text)});
      return out.note_statement_as_comment();
  }
  out.lines(lines);
  if (only_comments(lines)) out.note_statement_as_comment();
}

}  // namespace cobridge
