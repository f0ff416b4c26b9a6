// No statement is lost without a trace: for every statement of the example
// programs and of the scope fixtures, renaming any one of its operand names on
// the statement's own line must change the Java that the program converts to.
// A name whose renaming leaves every generated file unchanged was dropped.
//
// Statements are found the way a compiler reads a fixed-format source, not by
// the parser under test: each verb on a code line of the PROCEDURE DIVISION
// begins a statement, and the words after it on that line that are no COBOL
// keyword are its operand names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "support/pattern.hpp"
#include "support/unicode_text.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;

const std::set<std::string, std::less<>>& verbs() {
  static const std::set<std::string, std::less<>> words = {
      "ACCEPT", "ADD",      "ALTER", "CALL",     "CANCEL", "CLOSE",   "COMPUTE",  "CONTINUE",   "DELETE",   "DISPLAY",
      "DIVIDE", "EVALUATE", "EXIT",  "GENERATE", "GO",     "GOBACK",  "IF",       "INITIALIZE", "INITIATE", "INSPECT",
      "INVOKE", "MERGE",    "MOVE",  "MULTIPLY", "OPEN",   "PERFORM", "READ",     "RELEASE",    "RETURN",   "REWRITE",
      "SEARCH", "SET",      "SORT",  "START",    "STOP",   "STRING",  "SUBTRACT", "TERMINATE",  "UNSTRING", "WRITE",
  };
  return words;
}

// Words of statement syntax, never operand names.
const std::set<std::string, std::less<>>& keywords() {
  static const std::set<std::string, std::less<>> words = [] {
    std::set<std::string, std::less<>> all;
    const std::string_view list =
        "ACCESS ADDRESS ADVANCING AFTER ALL ALPHABETIC ALPHABETIC-LOWER ALPHABETIC-UPPER ALPHANUMERIC ALSO AND ANY "
        "ARE AREA AS ASCENDING AT AUTO BEFORE BINARY BLANK BY CHARACTER CHARACTERS CICS CONSOLE CONTENT CONTROL "
        "CONVERTING CORR CORRESPONDING COUNT CYCLE DATA DATE DAY DAY-OF-WEEK DELIMITED DELIMITER DEPENDING "
        "DESCENDING DOWN DUPLICATES DYNAMIC ELSE END ENTRY EOP EQUAL ERASE ERROR EVERY EXCEPTION EXTEND FALSE FILE "
        "FILLER FIRST FOR FROM FUNCTION GIVING GREATER HIGH-VALUE HIGH-VALUES I-O IN INDEX INITIAL INPUT INTO "
        "INVALID IS KEY LEADING LENGTH LESS LINE LINES LOCK LOW-VALUE LOW-VALUES MODE NEGATIVE NEXT NO NOT NULL "
        "NULLS NUMERIC OF OFF OMITTED ON OR ORDER OTHER OUTPUT OVERFLOW PAGE PARAGRAPH POINTER POSITION POSITIVE "
        "PROCEDURE PROCEED PROGRAM QUOTE QUOTES RECORD REFERENCE REMAINDER REPLACING RETURNING ROUNDED RUN SECTION "
        "SELF SENTENCE SIZE SPACE SPACES STANDARD STATUS SUPER TALLYING TEST THAN THEN THROUGH THRU TIME TIMES TO "
        "TOP TRAILING TRUE UNTIL UP UPON USING VALUE VALUES VARYING WHEN WITH ZERO ZEROES ZEROS";
    for (std::string_view word : text::split_ws(list)) all.emplace(word);
    return all;
  }();
  return words;
}

struct Name {
  std::size_t column;  // byte offset in the line
  std::string text;
};

struct ScannedStatement {
  std::size_t line;  // index into the source's lines
  std::string verb;
  std::vector<Name> names;
};

// Whether the word that starts at `at` stands inside parentheses of its line.
bool in_parentheses(std::string_view code, std::size_t at) {
  int depth = 0;
  for (std::size_t i = 0; i < at; ++i) depth += code[i] == '(' ? 1 : code[i] == ')' ? -1 : 0;
  return depth > 0;
}

// The statements of the PROCEDURE DIVISION of a fixed-format source, each with
// the operand names on its verb's line. The lines of an EXEC block count as
// statements of their own, with the arguments of CICS options and the host
// variables of SQL as their names.
std::vector<ScannedStatement> scan_statements(const std::vector<std::string>& lines) {
  static const Regex literal(R"((?:[NXGZ]X?)?(?:"(?:[^"]|"")*"?|'(?:[^']|'')*'?))", Regex::IGNORE_CASE);
  static const Regex word(R"([A-Za-z0-9][A-Za-z0-9_-]*)");
  static const Regex proc_start(R"(\bPROCEDURE\s+DIVISION\b)", Regex::IGNORE_CASE);
  static const Regex proc_end(R"(\b(DATA|IDENTIFICATION|ENVIRONMENT)\s+DIVISION\b|\bEND\s+PROGRAM\b)",
                              Regex::IGNORE_CASE);
  std::vector<ScannedStatement> found;
  bool in_procedure = false;
  std::string exec_kind;  // CICS, SQL, ... while inside an EXEC block
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() < 8 || std::string_view("*/Dd$").find(line[6]) != std::string_view::npos) continue;
    std::string code = line.substr(7, 65);
    if (text::trim_left(code).starts_with("*>")) continue;
    code = literal.replace_all(code, [](const RegexMatch& m) { return std::string(m.group().size(), ' '); });
    if (const std::size_t floating = code.find("*>"); floating != std::string::npos) code.resize(floating);
    if (proc_start.contains(code)) {
      in_procedure = true;
      continue;
    }
    if (proc_end.contains(code)) {
      in_procedure = false;
      exec_kind.clear();
    }
    if (!in_procedure) continue;
    ScannedStatement* current = nullptr;
    std::string previous;
    for (const RegexMatch& m : word.find_all(code)) {
      const std::string upper = text::to_upper(m.group());
      const Name name{7 + m.start(), std::string(m.group())};
      const bool has_letter = std::any_of(upper.begin(), upper.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
      if (previous == "EXEC") {
        exec_kind = upper;
        current = &found.emplace_back(ScannedStatement{i, "EXEC " + upper, {}});
      } else if (upper == "END-EXEC") {
        exec_kind.clear();
        current = nullptr;
      } else if (!exec_kind.empty()) {
        if (!current) current = &found.emplace_back(ScannedStatement{i, "EXEC " + exec_kind, {}});
        const bool host_variable = m.start() > 0 && code[m.start() - 1] == ':';
        if (has_letter && ((exec_kind == "CICS" && in_parentheses(code, m.start()) && !keywords().contains(upper)) ||
                           (exec_kind == "SQL" && host_variable))) {
          current->names.push_back(name);
        }
      } else if (upper == "EXEC") {
        current = nullptr;
      } else if (verbs().contains(upper) && !(upper == "PERFORM" && previous == "EXIT")) {
        current = &found.emplace_back(ScannedStatement{i, upper, {}});
      } else if (current && has_letter && !keywords().contains(upper) && !upper.starts_with("END-")) {
        current->names.push_back(name);
      }
      previous = upper;
    }
  }
  return found;
}

// A name of the same length that differs from `name` in any letter case.
std::string renamed(const std::string& name) {
  for (std::string_view tail : {"QZ", "ZQ"}) {
    std::string candidate =
        name.size() >= 3 ? name.substr(0, name.size() - 2) + std::string(tail) : std::string(name.size(), tail[0]);
    if (!text::iequals(candidate, name)) return candidate;
  }
  return std::string(name.size(), 'Z');
}

// Every class the program converts to, by package and name, with its text.
std::string convert(std::string_view source) {
  const CobolProgram program = CobolParser().parse_string(source);
  const JavaProject project = OopTransformer().transform(program);
  const RenderedProject rendered = JavaCodeGenerator().render_project(project);
  std::string all;
  for (const RenderedClass& cls : rendered.classes) all += cls.package_name + "." + cls.name + "\n" + cls.text + "\n";
  return all;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<fs::path> sources() {
  std::vector<fs::path> found;
  for (const fs::path& root :
       {fs::path(COBRIDGE_SOURCE_DIR) / "examples", fs::path(COBRIDGE_SOURCE_DIR) / "tests/java_generator/scopes"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".cbl" || ext == ".cob")) found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(LossCheck, RenamingAnOperandOfAnyStatementChangesTheJava) {
  std::size_t checked = 0;
  for (const fs::path& path : sources()) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines = split_lines(text.str());
    const std::string baseline = convert(join_lines(lines));
    ASSERT_EQ(convert(join_lines(lines)), baseline) << path << ": the same source must give the same Java";
    for (const ScannedStatement& stmt : scan_statements(lines)) {
      for (const Name& name : stmt.names) {
        std::string& line = lines[stmt.line];
        const std::string original = line;
        line.replace(name.column, name.text.size(), renamed(name.text));
        EXPECT_NE(convert(join_lines(lines)), baseline)
            << path.filename().string() << ":" << stmt.line + 1 << " " << stmt.verb << ": renaming " << name.text
            << " leaves the Java unchanged in: " << original;
        line = original;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 300u);
}

}  // namespace
}  // namespace cobridge
