/*
 * Recognises dialect-specific COBOL text by searching for marker words and answers it with Java
 * comment lines; no statement is parsed further than that. The generators do not ask the
 * recognisers, so a caller tests a text first and then generates, handing on the tag from
 * classify_unisys_statement in the Unisys case. Each generator gathers its lines in an
 * IndentedLines, ends them with an excerpt of the source text and gives the vector away. The
 * tables are constant, and nothing is remembered between calls.
 */
#include "dialect_utilities.hpp"

#include <algorithm>
#include <initializer_list>

#include "indented_lines.hpp"
#include "support/decimal_digits.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {

using V = VendorType;

// The keys are upper case and compare exactly, so a usage word must be upper-cased before the
// lookup. The map is const, which rules out operator[]: use find, and expect no entry for some
// dialects. It is built during start-up, so initialisers of globals in other source files must not
// rely on it.
const std::map<VendorType, std::map<std::string_view, std::string_view>> VENDOR_PIC_TYPES = {
    {V::IBM,
     {{"COMP-5", "int"},
      {"POINTER", "long"},
      {"FUNCTION-POINTER", "long"},
      {"PROCEDURE-POINTER", "long"},
      {"DISPLAY-1", "String"},
      {"NATIONAL", "String"},
      {"XML-TEXT", "String"},
      {"XML-NTEXT", "String"}}},
    {V::FUJITSU, {{"NATIONAL", "String"}, {"NC", "String"}, {"COMP-5", "int"}, {"COMP-X", "int"}}},
    {V::NEC, {{"COMP-5", "int"}, {"NATIONAL", "String"}, {"KANJI", "String"}}},
    {V::HITACHI, {{"COMP-5", "int"}, {"NATIONAL", "String"}, {"OBJECT-REFERENCE", "Object"}}},
    {V::MICRO_FOCUS,
     {{"COMP-5", "int"},
      {"COMP-X", "int"},
      {"POINTER", "long"},
      {"NATIONAL", "String"},
      {"BINARY-CHAR", "byte"},
      {"BINARY-SHORT", "short"},
      {"BINARY-LONG", "int"},
      {"BINARY-DOUBLE", "long"},
      {"FLOAT-SHORT", "float"},
      {"FLOAT-LONG", "double"},
      {"FLOAT-EXTENDED", "double"}}},
    {V::UNISYS, {{"COMP-5", "int"}, {"NATIONAL", "String"}}},
    {V::HP_TANDEM, {{"COMP-5", "int"}, {"NATIVE-2", "short"}, {"NATIVE-4", "int"}, {"NATIVE-8", "long"}}},
    {V::GNU_COBOL,
     {{"COMP-5", "int"},
      {"COMP-X", "int"},
      {"POINTER", "long"},
      {"BINARY-C-LONG", "long"},
      {"FLOAT-SHORT", "float"},
      {"FLOAT-LONG", "double"}}},
};

// STANDARD is not listed because is_pic_n admits it by a test of its own. The element count is
// also part of the declaration in the header, so a further dialect changes both places.
const std::array<VendorType, 4> PIC_N_VENDORS = {V::FUJITSU, V::NEC, V::HITACHI, V::IBM};

namespace {

// A statement's first `count` characters for a "//" comment. A line break in
// the statement would end the comment and turn the rest into Java code, so
// each becomes a blank.
std::string excerpt(std::string_view text, std::size_t count) {
  // The cut comes before the replacements, and these swap one character for one, so the limit
  // still holds afterwards.
  std::string out(text::first_chars(text, count));
  std::replace(out.begin(), out.end(), '\n', ' ');
  std::replace(out.begin(), out.end(), '\r', ' ');
  return out;
}

// The type must be spelled exactly like a tag that classify_unisys_statement returns, since
// generate_unisys_java finds the row by comparing the two.
struct UnisysNote {
  std::string_view type;
  std::string_view what;
  std::string_view todo;
};

constexpr std::array<UnisysNote, 5> UNISYS_NOTES = {{
    {"GIVE", "// GIVE - transfer control to another program", "// TODO: Convert to inter-process communication"},
    {"RECEIVE", "// RECEIVE - receive message from port", "// TODO: Convert to message queue consumer"},
    {"PORT", "// PORT - port-based communication", "// TODO: Convert to socket/MQ communication"},
    {"CHANGE_ATTRIBUTE", "// CHANGE ATTRIBUTE - modify file attributes",
     "// TODO: Convert to Java NIO file attribute change"},
    {"DMSII", "// DMSII database operation", "// TODO: Convert to JPA/Hibernate database call"},
}};

// One kind of NEC or GCOS extension: the words that mark it and its comment.
struct ExtensionNote {
  // The list does not own its words, so a note must not be kept beyond the call in whose argument
  // list it is written.
  std::initializer_list<std::string_view> any_of;
  std::string_view what;
  std::string_view todo;
};

// Header, the first note whose words the upper-cased text contains (or the
// fallback TODO), then the excerpt.
std::vector<std::string> extension_comment(std::string_view text, std::string_view indent, std::string_view header,
                                           std::initializer_list<ExtensionNote> notes, std::string_view fallback) {
  // The upper-cased copy serves the search alone; the excerpt is taken from the text as written.
  const std::string upper = text::to_upper(text);
  IndentedLines out{indent, {}};
  out.line(header);
  // The order of the notes decides when several match: a GCOS text holding both STORE and TDS gets
  // the database note, which comes first.
  const auto note = std::find_if(notes.begin(), notes.end(),
                                 [&](const ExtensionNote& n) { return text::contains_any(upper, n.any_of); });
  if (note != notes.end()) {
    out.line(note->what);
    out.line(note->todo);
  } else {
    out.line(fallback);
  }
  out.line("// Original: " + excerpt(text, 100));
  // A member is not moved implicitly on return, so without std::move the whole vector would be
  // copied.
  return std::move(out.lines);
}

}  // namespace

bool is_pic_n(std::string_view picture, VendorType vendor) {
  // A dialect that is neither STANDARD nor in the list is refused before the picture is looked at.
  if (vendor != V::STANDARD && std::find(PIC_N_VENDORS.begin(), PIC_N_VENDORS.end(), vendor) == PIC_N_VENDORS.end()) {
    return false;
  }
  std::string pic = text::to_upper(picture);
  // Blanks go first, so N (4) reads like N(4).
  std::erase(pic, ' ');
  // Expanding N(count) into count letters and then asking for nothing but N is
  // the same as reading a sequence of N and N(count) that holds one N or more;
  // reading it spares the expansion, which a huge count would make unbounded.
  bool any_n = false;
  std::size_t pos = 0;
  while (pos < pic.size()) {
    if (pic[pos] != 'N') return false;
    ++pos;
    // An N without a count stands for one letter. NN(3) is read as N and then N(3) and is
    // accepted; N(0) alone contributes no letter and is refused, as is an empty picture, for which
    // the loop never runs.
    const std::optional<std::uint64_t> count = read_repeat_count(pic, pos, 1);
    any_n = any_n || count.value_or(1) > 0;
  }
  return any_n;
}

// The tests run in order and the first hit wins. Trimming matters because the first four look at
// the start of the statement; DMSII may stand anywhere and comes last, so a RECEIVE that mentions
// DMSII is still a RECEIVE.
std::optional<std::string> classify_unisys_statement(std::string_view text) {
  const std::string upper = text::to_upper(text::trim(text));
  const std::string_view s = upper;
  if (s.starts_with("GIVE")) return "GIVE";
  if (s.starts_with("RECEIVE")) return "RECEIVE";
  if (s.starts_with("PORT")) return "PORT";
  if (s.starts_with("CHANGE") && s.find("ATTRIBUTE") != s.npos) return "CHANGE_ATTRIBUTE";
  if (s.find("DMSII") != s.npos) return "DMSII";
  return std::nullopt;
}

// A tag without a row in UNISYS_NOTES yields the header and the excerpt alone. The tag enters the
// header unchanged, unlike the raw text, so it must hold no line break.
std::vector<std::string> generate_unisys_java(std::string_view stmt_type, std::string_view raw_text,
                                              std::string_view indent) {
  IndentedLines out{indent, {}};
  out.line("// Unisys MCP: " + std::string(stmt_type));
  for (const UnisysNote& note : UNISYS_NOTES) {
    if (note.type != stmt_type) continue;
    out.line(note.what);
    out.line(note.todo);
  }
  out.line("// Original: " + excerpt(raw_text, 100));
  return std::move(out.lines);
}

// FORMAT alone is not enough: one of the three mode phrases must occur too, in any letter case and
// anywhere in the text.
bool is_fujitsu_format_clause(std::string_view text) {
  const std::string upper = text::to_upper(text);
  return text::contains(upper, "FORMAT") && text::contains_any(upper, {"PRINTING MODE", "FREE", "FIXED"});
}

// The text affects only the excerpt; the two lines before it are the same for every clause.
std::vector<std::string> generate_fujitsu_format_java(std::string_view text, std::string_view indent) {
  IndentedLines out{indent, {}};
  out.line("// Fujitsu NetCOBOL FORMAT clause");
  out.line("// TODO: Convert to Java print formatting (PrintWriter/PrintStream)");
  out.line("// Original: " + excerpt(text, 100));
  return std::move(out.lines);
}

bool is_nec_acos_extension(std::string_view text) {
  return text::contains_any(text::to_upper(text),
                            {"ACOS", "DISPLAY-ALL", "ACCEPT-ALL", "WRITE-ALL", "READ-ALL", "AIM"});
}

std::vector<std::string> generate_nec_acos_java(std::string_view text, std::string_view indent) {
  return extension_comment(
      text, indent, "// NEC ACOS-specific extension",
      {{{"DISPLAY-ALL", "ACCEPT-ALL"}, "// Full-screen terminal I/O", "// TODO: Convert to console/web UI interaction"},
       {{"AIM"},
        "// AIM (Advanced Information Manager) database access",
        "// TODO: Convert to JPA/Hibernate or JDBC call"}},
      "// TODO: Convert NEC-specific extension to Java");
}

bool is_bull_gcos_extension(std::string_view text) {
  return text::contains_any(text::to_upper(text), {"GCOS", "TP8", "TDS", "STORE", "FETCH", "MODIFY"});
}

// GCOS itself marks no note, so a text recognised by that word alone gets the fallback line.
std::vector<std::string> generate_bull_gcos_java(std::string_view text, std::string_view indent) {
  return extension_comment(
      text, indent, "// Bull/Atos GCOS-specific extension",
      {{{"STORE", "FETCH", "MODIFY"}, "// IDSII database operation", "// TODO: Convert to JPA/Hibernate or JDBC call"},
       {{"TP8", "TDS"}, "// TP8/TDS transaction processing", "// TODO: Convert to Java transaction management"}},
      "// TODO: Convert GCOS-specific extension to Java");
}

// The SQL entries are bare class names without the import keyword, while the CICS entry is a
// complete comment line, so a caller must not wrap both alike. With neither flag set the result is
// empty.
std::vector<std::string> get_vendor_imports(VendorType vendor, bool has_sql, bool has_cics) {
  std::vector<std::string> imports;
  if (has_sql) {
    // This assignment replaces the whole vector, so it has to come before the CICS line is
    // appended.
    imports = {"java.sql.Connection", "java.sql.DriverManager", "java.sql.PreparedStatement", "java.sql.ResultSet",
               "java.sql.SQLException"};
  }
  if (has_cics) imports.emplace_back("// TODO: Add CICS service interface imports");
  return imports;
}

}  // namespace cobridge
