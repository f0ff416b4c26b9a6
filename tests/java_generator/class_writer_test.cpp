/*
 * Pins the Java text written for a class, from whole files down to single helpers. The golden
 * tests run a COBOL program through OopTransformer and JavaCodeGenerator with the same options and
 * compare a class with a file in the golden folder. Further tests build a JavaClass, JavaField or
 * statement list by hand and check narrower rules, taking helper output as lines through
 * collect_lines. The last two cover the search for ACCEPT statements and the Scanner field that
 * depends on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "class_rendering.hpp"
#include "java_generator/golden_program.hpp"
#include "java_generator/java_code_generator.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "statement_test_support.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

const fs::path GOLDEN_DIR = fs::path(COBRIDGE_SOURCE_DIR) / "tests" / "java_generator" / "golden";

// The bytes are compared as they are, line ends included. An unreadable golden gives an empty
// string, so it shows up as a mismatch in the test and not as an exception.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Looks at the main class first, then through the four lists, and returns the first class of that
// name. The reference points into the project, so the project must outlive it. An unknown name
// throws, which ends the test with the name in the message.
const JavaClass& named(const JavaProject& project, std::string_view name) {
  if (project.main_class && project.main_class->name == name) return *project.main_class;
  for (const auto* kind :
       {&project.data_classes, &project.enum_classes, &project.file_handler_classes, &project.service_classes}) {
    for (const JavaClass& cls : *kind) {
      if (cls.name == name) return cls;
    }
  }
  throw std::runtime_error("no class " + std::string(name));
}

struct GoldenCase {
  std::string golden;  // file below tests/java_generator/golden
  std::string class_name;
  // Changes a default TransformOptions in place, so a case names only the switches it differs in.
  std::function<void(TransformOptions&)> options;
};

TEST(ClassWriter, RendersWholeFilesAsTheGoldensShow) {
  const auto defaults = [](TransformOptions&) {};
  const GoldenCase cases[] = {
      {"PayrollCalc.java", "PayrollCalc", defaults},
      {"PayrollCalc.plain.java", "PayrollCalc",
       [](TransformOptions& o) {
         // With the extractions and the grouping off as well as the Javadoc, this case shows the
         // main class when nothing is moved out into classes of its own.
         o.generate_javadoc = false;
         o.extract_data_classes = false;
         o.extract_enums = false;
         o.extract_file_handlers = false;
         o.group_related_paragraphs = false;
       }},
      {"WsRec.java", "WsRec", defaults},
      {"WsRec.bare.java", "WsRec",
       [](TransformOptions& o) {
         o.generate_getters_setters = false;
         o.generate_toString = false;
       }},
      {"WsStatusType.java", "WsStatusType", defaults},
      {"CustomerFileHandler.java", "CustomerFileHandler", defaults},
      {"MasterFileHandler.java", "MasterFileHandler", [](TransformOptions& o) { o.generate_javadoc = false; }},
      {"CustService.java", "CustService", defaults},
  };
  const CobolProgram program = golden::payroll_program();
  for (const GoldenCase& c : cases) {
    // Fresh options for every case keep the switches of one from leaking into the next.
    TransformOptions options;
    c.options(options);
    // The transformer and the generator must get the same options: the first decides which classes
    // and members exist, the second how they are written.
    const JavaProject project = OopTransformer(options).transform(program);
    EXPECT_EQ(JavaCodeGenerator(options).generate_class(named(project, c.class_name)), read_file(GOLDEN_DIR / c.golden))
        << c.golden;
  }
}

TEST(ClassWriter, EmptyPackageAndNoProgramId) {
  CobolProgram program;
  program.working_storage = {fixtures::item(1, "X", "9")};
  TransformOptions options;
  options.package_name = "";
  const JavaProject project = OopTransformer(options).transform(program);
  EXPECT_EQ(JavaCodeGenerator(options).generate_class(*project.main_class), read_file(GOLDEN_DIR / "MainProgram.java"));
}

// Gives at most n lines, and fewer when the text is shorter. The size is tested before getline, so
// no line is read only to be thrown away.
Strings head(const std::string& text, std::size_t n) {
  Strings lines;
  std::istringstream in(text);
  for (std::string line; lines.size() < n && std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ClassWriter, ImportsInCodePointOrderAndClassHeaderClauses) {
  JavaClass cls;
  cls.name = "A";
  // The order follows the character codes: / comes before 9, 9 before Z, capitals before small
  // letters, and é after them all. By the same rule java.io.* stands before
  // java.io.BufferedReader, since * has a lower code than B.
  cls.imports = {"java.util.Scanner", "java.io.BufferedReader", "java.io.*", "/x", "9lives", "Zed", "éa", "zed"};
  cls.extends = "Base";
  cls.implements = {"One", "Two"};
  EXPECT_EQ(head(JavaCodeGenerator().generate_class(cls), 10), (Strings{
                                                                   "import /x;",
                                                                   "import 9lives;",
                                                                   "import Zed;",
                                                                   "import java.io.*;",
                                                                   "import java.io.BufferedReader;",
                                                                   "import java.util.Scanner;",
                                                                   "import zed;",
                                                                   "import éa;",
                                                                   "",
                                                                   "public class A extends Base implements One, Two {",
                                                               }));
}

// A note among the imports is written as the comment it is; comment text that
// would end a block comment or hold a unicode escape (read by Java before
// anything else) is written so that the file still parses.
TEST(ClassWriter, CommentsStayComments) {
  JavaClass cls;
  cls.name = "A";
  cls.comment = "Main class migrated from COBOL program: A*/B";
  // The note is expected without the import keyword or a semicolon. It comes first because / sorts
  // before j.
  cls.imports = {"// TODO: Add CICS service interface imports", "java.util.Scanner"};
  JavaMethod method;
  method.name = "p";
  // The text holds one backslash before users. Java would read that backslash and the u as the
  // start of a unicode escape, even inside a comment, so the output must hold two.
  method.comment = "Migrated from COBOL paragraph: C:\\users";
  cls.methods.push_back(std::move(method));
  const std::string text = JavaCodeGenerator().generate_class(cls);
  EXPECT_EQ(head(text, 6), (Strings{"// TODO: Add CICS service interface imports", "import java.util.Scanner;", "",
                                    "/**", " * Main class migrated from COBOL program: A*\\/B", " */"}));
  EXPECT_NE(text.find(" * Migrated from COBOL paragraph: C:\\\\users"), std::string::npos);
}

TEST(ClassWriter, FieldDeclarations) {
  const auto field = [](std::string name, std::string type) { return JavaField{std::move(name), std::move(type)}; };
  JavaField constant = field("max", "int");
  // A constant is declared static final with its value in place, and its name stays as given: max
  // is not put in capitals.
  constant.is_constant = true;
  constant.initial_value = "9";
  JavaField shorts = field("codes", "short");
  shorts.is_array = true;
  JavaField valued_list = field("rates", "BigDecimal");
  valued_list.is_array = true;
  valued_list.initial_value = "BigDecimal.ZERO";
  // The original name and picture give the COBOL line, which stays when Javadoc is off. The
  // comment gives the Javadoc line, which does not. The last two cases render this same field both
  // ways to show the difference.
  valued_list.original_cobol_name = "RATES";
  valued_list.original_picture = "9V9";
  valued_list.comment = "From group: R";

  const struct {
    JavaField field;
    bool javadoc;
    Strings lines;
  } cases[] = {
      {field("filePath", "String"), true, {"    private String filePath;"}},
      {constant, true, {"    private static final int max = 9;"}},
      {shorts, true, {"    private List<short> codes = new ArrayList<>();"}},
      {valued_list,
       true,
       {"    /** From group: R */", "    // COBOL: RATES PIC 9V9",
        "    private List<BigDecimal> rates = new ArrayList<>();"}},
      {valued_list, false, {"    // COBOL: RATES PIC 9V9", "    private List<BigDecimal> rates = new ArrayList<>();"}},
  };
  for (const auto& c : cases) {
    TransformOptions options;
    options.generate_javadoc = c.javadoc;
    // The depth of 1 gives the four spaces at the start of each expected line.
    EXPECT_EQ(testing::collect_lines([&](LineSink& out) { _generate_field(out, c.field, 1, options); }), c.lines)
        << c.field.name;
  }
  // A list field with a value is still declared empty, but the constructor assigns the value.
  EXPECT_EQ(_get_field_initializer(valued_list), "BigDecimal.ZERO");
}

TEST(ClassWriter, AccessorsUpperCaseTheFirstCharacter) {
  // The first character takes two bytes in UTF-8, so changing the case of the first byte alone
  // would not give getÉlan. The array flag makes the type a list, whose element type has to be the
  // boxed Integer.
  JavaField field{"élan", "int"};
  field.is_array = true;
  EXPECT_EQ(testing::collect_lines([&](LineSink& out) { _generate_getter(out, field, 0); }),
            (Strings{"public List<Integer> getÉlan() {", "    return this.élan;", "}"}));
  EXPECT_EQ(testing::collect_lines([&](LineSink& out) { _generate_setter(out, field, 0); }),
            (Strings{"public void setÉlan(List<Integer> élan) {", "    this.élan = élan;", "}"}));
}

TEST(ClassWriter, BoxingAndInitializerTables) {
  // A type with no entry comes back unchanged, as String does, and so does one that is already
  // boxed.
  const std::pair<std::string, std::string> boxes[] = {
      {"int", "Integer"},           {"long", "Long"},       {"double", "Double"},
      {"float", "Float"},           {"boolean", "Boolean"}, {"char", "Character"},
      {"short", "short"},           {"byte", "byte"},       {"String", "String"},
      {"BigDecimal", "BigDecimal"}, {"Integer", "Integer"},
  };
  for (const auto& [type, boxed] : boxes) EXPECT_EQ(_box_type(type), boxed);

  // No value means that the helper offers no initializer for the type. The lookup goes by the
  // exact text: BigDecimal has a default, its fully qualified name has none.
  const std::pair<std::string, std::optional<std::string>> defaults[] = {
      {"int", "0"},
      {"long", "0L"},
      {"double", "0.0"},
      {"float", "0.0f"},
      {"boolean", "false"},
      {"String", "\"\""},
      {"BigDecimal", "BigDecimal.ZERO"},
      {"short", std::nullopt},
      {"byte", std::nullopt},
      {"Object", std::nullopt},
      {"Connection", std::nullopt},
      {"java.math.BigDecimal", std::nullopt},
  };
  for (const auto& [type, expected] : defaults) {
    EXPECT_EQ(_get_field_initializer(JavaField{"f", type}), expected) << type;
  }
  JavaField empty_value{"f", "int"};
  empty_value.initial_value = "";
  EXPECT_EQ(_get_field_initializer(empty_value), "0");
}

Statement with(StatementType type, std::vector<Statement> children = {}, std::vector<Statement> else_children = {}) {
  Statement s(type, "");
  s.children = std::move(children);
  s.else_children = std::move(else_children);
  return s;
}

// A braced list would copy its elements, and a Statement can only be moved, so the vector is
// filled by hand.
std::vector<Statement> one(Statement s) {
  std::vector<Statement> list;
  list.push_back(std::move(s));
  return list;
}

TEST(ClassWriter, StatementSearchLooksIntoEveryBranch) {
  using T = StatementType;
  // The ACCEPT sits two levels down, in an IF inside the second WHEN block. A search that stopped
  // at the first block or at direct children would miss it.
  std::vector<Statement> in_when = one(with(T::EVALUATE));
  in_when[0].when_blocks.resize(2);
  in_when[0].when_blocks[1].statements = one(with(T::IF, one(with(T::ACCEPT))));

  const auto accepts = [](const std::vector<Statement>& list) {
    return _has_statement_type(list, StatementType::ACCEPT);
  };
  EXPECT_TRUE(accepts(one(with(T::IF, one(with(T::ACCEPT))))));
  EXPECT_TRUE(accepts(one(with(T::READ, {}, one(with(T::ACCEPT))))));
  EXPECT_TRUE(accepts(in_when));
  EXPECT_FALSE(accepts(one(with(T::IF, one(with(T::DISPLAY)), one(with(T::MOVE))))));
  EXPECT_FALSE(accepts({}));

  // Nesting as deep as a hostile source makes it must not exhaust the stack.
  Statement deep = with(T::ACCEPT);
  // Each round moves the chain so far into the else branch of a new IF, which ends in 200000
  // levels around one ACCEPT. The chain is also destroyed in this test, so both the search and the
  // destruction of a Statement have to cope with that depth.
  for (int i = 0; i < 200000; ++i) deep = with(T::IF, {}, one(std::move(deep)));
  EXPECT_TRUE(accepts(one(std::move(deep))));
}

TEST(ClassWriter, ScannerFieldOnlyWhenSomeMethodAccepts) {
  std::vector<Statement> body = one(with(StatementType::IF, one(with(StatementType::ACCEPT))));
  JavaClass cls;
  cls.name = "Svc";
  cls.methods.push_back(JavaMethod{"first"});
  cls.methods.push_back(JavaMethod{"second"});
  cls.methods[1].body_statements = body;
  const TransformOptions options;
  // Captures cls by reference, so a later call renders the class as it has been changed by then.
  const auto regular_class = [&] {
    return testing::collect_lines([&](LineSink& out) { _generate_regular_class(out, cls, options); });
  };
  const Lines lines = regular_class();
  // The iterator range below needs five lines to exist, so a shorter result has to end the test
  // here.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(Strings(lines.begin(), lines.begin() + 5),
            (Strings{"public class Svc {", "", "", "    private final Scanner scanner = new Scanner(System.in);", ""}));

  cls.methods.pop_back();
  EXPECT_EQ(regular_class(),
            (Strings{"public class Svc {", "", "", "    public Svc() {", "    }", "", "    public void first() {",
                     "        // TODO: Implement method body", "    }", "", "}"}));
}

}  // namespace
}  // namespace cobridge
