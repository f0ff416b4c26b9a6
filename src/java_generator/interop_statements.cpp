// Statements that reach beyond the program: CALL, the XML and JSON statements,
// INVOKE, ENTER and the embedded EXEC blocks.
#include "cobol_parser/naming.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"
#include "java_generator/java_code_generator.hpp"
#include "vendor_extensions/exec_block.hpp"
#include "vendor_extensions/exec_cics.hpp"
#include "vendor_extensions/exec_dli.hpp"
#include "vendor_extensions/exec_sql.hpp"
#include "vendor_extensions/gnucobol_routines.hpp"

namespace cobridge {

namespace {

constexpr unsigned kAtStart = Regex::ANCHORED | Regex::IGNORE_CASE | Regex::DOT_ALL;
constexpr unsigned kAnywhere = Regex::IGNORE_CASE | Regex::DOT_ALL;

std::string line(std::string_view indent, std::string_view text) { return std::string(indent) + std::string(text); }

std::string quote80(std::string_view raw) { return std::string(text::first_chars(raw, 80)); }
std::string quote100(std::string_view raw) { return std::string(text::first_chars(raw, 100)); }

// The Java names of a USING list: every word but BY, REFERENCE, CONTENT and VALUE,
// in order. Other words (RETURNING, OMITTED, trailing commas) stay on purpose:
// the list is a starting point for manual work, not a checked signature.
std::vector<std::string> using_names(std::string_view list) {
  std::vector<std::string> names;
  text::for_each_word(list, [&](std::string_view word) {
    const std::string upper = text::to_upper(word);
    if (upper == "BY" || upper == "REFERENCE" || upper == "CONTENT" || upper == "VALUE") return;
    names.push_back(to_camel_case(word));
  });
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

// The camelCase form of the run after `pattern`'s one group, or `fallback`.
std::string found_name(const Regex& pattern, std::string_view subject, std::string_view fallback) {
  const auto m = pattern.search(subject);
  return m ? to_camel_case(m->group(1)) : std::string(fallback);
}

}  // namespace

Lines JavaCodeGenerator::_gen_call(const Statement& stmt, std::string_view indent) const {
  static const Regex pattern(R"(CALL\s+["'](\S+)["']\s*(?:USING\s+(.*))?)", kAtStart);
  const std::string& raw = stmt.raw_text;
  const auto m = pattern.search(raw);
  if (!m) return {line(indent, "// TODO: " + raw)};
  const std::string program_name(m->group(1));
  const std::vector<std::string> params = using_names(m->group(2));
  if (auto routine = generate_gnucobol_call_java(program_name, params, indent); routine && !routine->empty()) {
    return std::move(*routine);
  }
  const std::string program = to_pascal_case(program_name);
  const std::string method_name = to_camel_case(program_name);
  return {
      line(indent, "// CALL to external program: " + program_name),
      line(indent, program + " " + method_name + "Instance = new " + program + "();"),
      line(indent, method_name + "Instance.execute(" + join(params, ", ") + ");"),
  };
}

Lines JavaCodeGenerator::_gen_xml_generate(const Statement& stmt, std::string_view indent) const {
  static const Regex pattern(R"(XML\s+GENERATE\s+(\S+)\s+FROM\s+(\S+))", kAnywhere);
  static const Regex count_in(R"(COUNT\s+IN\s+(\S+))", kAnywhere);
  const std::string& raw = stmt.raw_text;
  const auto m = pattern.search(raw);
  if (!m) return {line(indent, "// TODO: XML GENERATE - " + quote80(raw))};
  const std::string target = to_camel_case(m->group(1));
  const std::string source = to_camel_case(m->group(2));
  const std::string count_var = found_name(count_in, raw, "xmlLength");
  return {
      line(indent, "// IBM XML GENERATE"),
      line(indent, "javax.xml.bind.JAXBContext jaxbCtx = javax.xml.bind.JAXBContext.newInstance(" + source +
                       ".getClass());"),
      line(indent, "javax.xml.bind.Marshaller marshaller = jaxbCtx.createMarshaller();"),
      line(indent, "java.io.StringWriter sw = new java.io.StringWriter();"),
      line(indent, "marshaller.marshal(" + source + ", sw);"),
      line(indent, target + " = sw.toString();"),
      line(indent, "int " + count_var + " = " + target + ".length();"),
  };
}

Lines JavaCodeGenerator::_gen_xml_parse(const Statement& stmt, std::string_view indent) const {
  static const Regex pattern(R"(XML\s+PARSE\s+(\S+))", kAnywhere);
  static const Regex procedure(R"(PROCESSING\s+PROCEDURE\s+(\S+))", kAnywhere);
  const std::string& raw = stmt.raw_text;
  const auto m = pattern.search(raw);
  if (!m) return {line(indent, "// TODO: XML PARSE - " + quote80(raw))};
  const std::string source = to_camel_case(m->group(1));
  const std::string proc = found_name(procedure, raw, "processXml");
  return {
      line(indent, "// IBM XML PARSE"),
      line(indent, "javax.xml.parsers.DocumentBuilder db = "
                   "javax.xml.parsers.DocumentBuilderFactory.newInstance().newDocumentBuilder();"),
      line(indent, "org.w3c.dom.Document xmlDoc = db.parse(new java.io.ByteArrayInputStream(" + source +
                       ".getBytes()));"),
      line(indent, proc + "(xmlDoc);"),
  };
}

Lines JavaCodeGenerator::_gen_json_generate(const Statement& stmt, std::string_view indent) const {
  static const Regex pattern(R"(JSON\s+GENERATE\s+(\S+)\s+FROM\s+(\S+))", kAnywhere);
  const std::string& raw = stmt.raw_text;
  const auto m = pattern.search(raw);
  if (!m) return {line(indent, "// TODO: JSON GENERATE - " + quote80(raw))};
  return {
      line(indent, "// IBM JSON GENERATE"),
      line(indent, "com.fasterxml.jackson.databind.ObjectMapper mapper = "
                   "new com.fasterxml.jackson.databind.ObjectMapper();"),
      line(indent, to_camel_case(m->group(1)) + " = mapper.writeValueAsString(" + to_camel_case(m->group(2)) +
                       ");"),
  };
}

Lines JavaCodeGenerator::_gen_json_parse(const Statement& stmt, std::string_view indent) const {
  static const Regex pattern(R"(JSON\s+PARSE\s+(\S+))", kAnywhere);
  static const Regex into(R"(INTO\s+(\S+))", kAnywhere);
  const std::string& raw = stmt.raw_text;
  const auto m = pattern.search(raw);
  if (!m) return {line(indent, "// TODO: JSON PARSE - " + quote80(raw))};
  const std::string source = to_camel_case(m->group(1));
  const std::string target = found_name(into, raw, "jsonResult");
  // The class name comes from the Java name, not the COBOL one: WS-REC gives Wsrec.
  return {
      line(indent, "// IBM JSON PARSE"),
      line(indent, "com.fasterxml.jackson.databind.ObjectMapper mapper = "
                   "new com.fasterxml.jackson.databind.ObjectMapper();"),
      line(indent, target + " = mapper.readValue(" + source + ", " + to_pascal_case(target) + ".class);"),
  };
}

Lines JavaCodeGenerator::_gen_invoke(const Statement& stmt, std::string_view indent) const {
  static const Regex own(R"(INVOKE\s+(SELF|SUPER)\s+["'](\S+)["'])", kAtStart);
  static const Regex general(R"(INVOKE\s+(\S+)\s+["'](\S+)["']\s*(.*))", kAtStart);
  static const Regex using_list(R"(USING\s+(.*?)(?:RETURNING|\z))", kAnywhere);
  static const Regex returning(R"(RETURNING\s+(\S+))", kAnywhere);
  const std::string& raw = stmt.raw_text;

  if (const auto m = own.search(raw)) {
    const std::string target = text::to_upper(m->group(1)) == "SELF" ? "this" : "super";
    return {line(indent, target + "." + to_camel_case(m->group(2)) + "();")};
  }
  const auto m = general.search(raw);
  if (!m) return {line(indent, "// TODO: INVOKE - " + quote80(raw))};
  const std::string object = to_camel_case(m->group(1));
  const std::string method = to_camel_case(m->group(2));
  const std::string_view tail = m->group(3);
  std::string params;
  if (const auto args = using_list.search(tail)) params = join(using_names(args->group(1)), ", ");
  const std::string call = object + "." + method + "(" + params + ");";
  if (const auto ret = returning.search(tail)) return {line(indent, to_camel_case(ret->group(1)) + " = " + call)};
  return {line(indent, call)};
}

Lines JavaCodeGenerator::_gen_enter(const Statement& stmt, std::string_view indent) const {
  return {
      line(indent, "// ENTER statement (vendor-specific mixed-language call)"),
      line(indent, "// Original: " + quote100(stmt.raw_text)),
      line(indent, "// TODO: Convert inline TAL/assembler to Java native method call"),
  };
}

Lines JavaCodeGenerator::_gen_exec(const Statement& stmt, std::string_view indent) const {
  std::string_view block_text = stmt.raw_text;
  if (!block_text.empty() && block_text.back() == '.') block_text = text::trim(block_text.substr(0, block_text.size() - 1));
  const std::optional<ExecBlock> block = parse_exec_block(block_text);
  if (!block) return {line(indent, "// TODO: EXEC block - " + quote80(block_text))};
  // The statement's kind chooses the translator, not the block's own kind word.
  switch (stmt.type) {
    case StatementType::EXEC_SQL:
      return generate_exec_sql_java(*block, indent);
    case StatementType::EXEC_CICS:
      return generate_exec_cics_java(*block, indent);
    case StatementType::EXEC_DLI:
      return generate_exec_dli_java(*block, indent);
    default:
      return {
          line(indent, "// EXEC " + block->exec_type + " " + block->command),
          line(indent, "// TODO: Manual conversion required"),
          line(indent, "// " + quote100(block_text)),
      };
  }
}

}  // namespace cobridge
