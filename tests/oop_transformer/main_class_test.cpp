/*
 * Builds small CobolProgram values in memory, runs them through OopTransformer::transform and
 * checks the main class that comes back. Fields and methods are compared as the short strings of
 * field_summaries and method_names, so their order counts; imports are compared as a std::set,
 * where it does not. customer_record serves both group tests, once with extraction switched off
 * and once with the default switches, which shows the two shapes the same record can take.
 */
#include <gtest/gtest.h>

#include "oop_transformer/cobol_fixtures.hpp"
#include "oop_transformer/oop_transformer.hpp"

namespace cobridge {
namespace {

using fixtures::condition;
using fixtures::field_summaries;
using fixtures::group;
using fixtures::item;
using fixtures::method_names;
using fixtures::paragraph;
using Strings = std::vector<std::string>;

// With extract_data_classes off, a group's items become fields of the main class itself; the other
// three switches go off too so that nothing else is split away.
TransformOptions without_extraction() {
  TransformOptions options;
  options.extract_data_classes = false;
  options.extract_enums = false;
  options.extract_file_handlers = false;
  options.group_related_paragraphs = false;
  return options;
}

// WS-REC with a nested group, fillers and condition names.
DataItem customer_record() {
  // The trailing 3 on WS-X returns later as a list of 3, while the 4 on WS-SUB leaves no trace on
  // the flattened wsX. WS-HIDDEN sits under a FILLER group and must not surface as a field.
  return group(1, "WS-REC",
               {item(5, "WS-NAME", "X(10)"), item(5, "WS-AMT", "9(5)V99"),
                group(5, "FILLER", {item(10, "WS-HIDDEN", "X")}), item(5, "FILLER", "X(2)"),
                group(5, "WS-SUB", {item(10, "WS-X", "9(2)", std::nullopt, 3), condition("SUB-OK")}, 4)});
}

// The program id wins when present, then the base name of the file, then the fixed MainProgram.
// For src/pay roll.v2.cbl the directory and last extension fall away, and the blank and remaining
// dot split words, giving PayRollV2. src/---.cbl leaves nothing to build a name from. The comment
// quotes the id unchanged, so without one it ends right after the colon and blank.
TEST(MainClass, NameAndComment) {
  const struct {
    std::string program_id;
    std::string source_file;
    std::string name;
    std::string comment;
  } cases[] = {
      {"", "", "MainProgram", "Main class migrated from COBOL program: "},
      {"PAYROLL-CALC", "src/X.cbl", "PayrollCalc", "Main class migrated from COBOL program: PAYROLL-CALC"},
      // Without PROGRAM-ID the file names the class.
      {"", "src/week-day.cob", "WeekDay", "Main class migrated from COBOL program: "},
      {"", "src/pay roll.v2.cbl", "PayRollV2", "Main class migrated from COBOL program: "},
      {"", "src/---.cbl", "MainProgram", "Main class migrated from COBOL program: "},
      // A literal PROGRAM-ID: what cannot stand in a Java name separates words.
      {"my prog/x", "src/A.cbl", "MyProgX", "Main class migrated from COBOL program: my prog/x"},
      {"\u0935\u0947\u0924\u0928", "", "\u0935\u0947\u0924\u0928",
       "Main class migrated from COBOL program: \u0935\u0947\u0924\u0928"},
  };
  for (const auto& c : cases) {
    CobolProgram program;
    program.program_id = c.program_id;
    program.source_file = c.source_file;
    const JavaClass cls = OopTransformer().transform(program).main_class.value();
    EXPECT_EQ(cls.name, c.name);
    EXPECT_EQ(cls.comment, c.comment);
    EXPECT_EQ(cls.package_name, "com.migrated");
    EXPECT_TRUE(cls.methods.empty());
    EXPECT_EQ(cls.imports, std::set<std::string>{"java.util.Scanner"});
  }
}

TEST(MainClass, FlattensGroupsWhenDataClassesAreOff) {
  CobolProgram program;
  // ONLY-FILLERS holds a filler and a condition name, neither of which becomes a field, so the
  // whole group vanishes.
  program.working_storage = {customer_record(), group(1, "ONLY-FILLERS", {item(5, "FILLER", "X"), condition("C")}),
                             group(1, "OTHER", {item(5, "CUST-ID", "9(4)")})};
  program.local_storage = {group(1, "MORE", {item(5, "CUST-ID", "9(4)")})};
  // Linkage items get no field here: neither LK-X nor LK-Y is in the expected list.
  program.linkage_section = {item(1, "LK-X", "X"), group(1, "LK-REC", {item(5, "LK-Y", "X")})};

  const JavaClass cls = OopTransformer(without_extraction()).transform(program).main_class.value();
  // Working storage comes before local storage, and each comment names the nearest group, hence
  // WS-SUB and not WS-REC for wsX. The two decimals of 9(5)V99 make wsAmt a BigDecimal.
  EXPECT_EQ(field_summaries(cls), (Strings{
                                      "wsName String // From group: WS-REC",
                                      "wsAmt BigDecimal // From group: WS-REC",
                                      "wsX int [list 3] // From group: WS-SUB",
                                      "custId int // From group: OTHER",
                                      "custId int // From group: MORE",
                                  }));
  EXPECT_EQ(cls.imports, (std::set<std::string>{"java.math.BigDecimal", "java.util.ArrayList", "java.util.List",
                                                "java.util.Scanner"}));
}

TEST(MainClass, ExtractedGroupsAndHandlersBecomeFields) {
  CobolProgram program;
  program.working_storage = {item(1, "FILLER", "X(3)"), customer_record(), item(77, "WS-FLAG", "X", "Y")};
  // Index 2 is WS-FLAG. A condition name below an elementary item does not make it a group, so it
  // stays a String with its initial value Y.
  program.working_storage[2].children = {condition("FLAG-ON")};
  program.files = {fixtures::file("CUSTOMER-FILE"), fixtures::file("master", "INDEXED")};

  TransformOptions options;
  options.package_name = "org.acme";
  const JavaClass cls = OopTransformer(options).transform(program).main_class.value();
  EXPECT_EQ(field_summaries(cls), (Strings{
                                      "wsRec WsRec = new WsRec()",
                                      "wsFlag String = \"Y\"",
                                      "customerFileHandler CustomerFileHandler = new CustomerFileHandler()",
                                      "masterHandler MasterHandler = new MasterHandler()",
                                  }));
  EXPECT_EQ(cls.fields[0].original_cobol_name, "WS-REC");
  // A handler field stems from a file, not a data item, so it carries no COBOL name.
  EXPECT_TRUE(cls.fields[2].original_cobol_name.empty());
  EXPECT_EQ(cls.imports, (std::set<std::string>{"java.util.Scanner", "org.acme.io.CustomerFileHandler",
                                                "org.acme.io.MasterHandler", "org.acme.model.WsRec"}));
}

TEST(MainClass, SqlFieldsComeFirstWithTheirImports) {
  CobolProgram program;
  program.working_storage = {item(1, "WS-A", "9")};
  // The two flags alone bring in the fields and imports; no EXEC statement is present in the
  // program.
  program.has_exec_sql = true;
  program.has_exec_cics = true;
  const JavaClass cls = OopTransformer().transform(program).main_class.value();
  EXPECT_EQ(field_summaries(cls), (Strings{
                                      "connection Connection // JDBC connection for embedded SQL",
                                      "sqlCode int = 0 // SQLCODE return value",
                                      "wsA int",
                                  }));
  EXPECT_EQ(cls.fields[0].original_cobol_name, "EXEC-SQL-CONNECTION");
  EXPECT_EQ(cls.fields[1].original_cobol_name, "SQLCODE");
  EXPECT_EQ(cls.imports, (std::set<std::string>{"// TODO: Add CICS service interface imports", "java.sql.Connection",
                                                "java.sql.DriverManager", "java.sql.PreparedStatement",
                                                "java.sql.ResultSet", "java.sql.SQLException", "java.util.Scanner"}));
}

TEST(MainClass, OneMethodPerParagraphFirstIsEntry) {
  // program has to outlive cls, because the methods point into its statement lists.
  CobolProgram program;
  program.paragraphs.push_back(paragraph("MAIN", {"DISPLAY 'A'"}));
  program.paragraphs.push_back(paragraph("INIT-PARA"));
  Section section;
  section.name = "WORK-SECTION";
  section.paragraphs.push_back(paragraph("WORK-LOOP", {"ADD 1 TO X", "EXIT"}));
  program.sections.push_back(std::move(section));
  program.sections.push_back(Section{"EMPTY-SECTION", {}});

  const JavaClass cls = OopTransformer().transform(program).main_class.value();
  // Loose paragraphs precede those of sections, and EMPTY-SECTION adds no method. The star marks
  // the entry, here the first paragraph.
  EXPECT_EQ(method_names(cls), (Strings{"main*", "initPara", "workLoop"}));
  const JavaMethod& work = cls.methods[2];
  EXPECT_EQ(work.comment, "Migrated from COBOL paragraph: WORK-LOOP");
  EXPECT_EQ(work.original_paragraph, "WORK-LOOP");
  // The method refers to the paragraph's own statements.
  EXPECT_EQ(work.body_statements.data(), program.sections[0].paragraphs[0].statements.data());
  EXPECT_EQ(work.body_statements.size(), 2u);
}

}  // namespace
}  // namespace cobridge
