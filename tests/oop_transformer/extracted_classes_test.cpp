/*
 * Feeds small hand-built COBOL program models to the transformer and checks the Java classes that
 * come back. Most tests fill a CobolProgram, run transform on it and read one class list of the
 * resulting project; the inner-class test calls _data_item_to_class directly on a single group.
 * Expected names are compared as whole lists, so a missing, extra or reordered class fails just as
 * a misnamed one does. Each test builds its own program, so they share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "oop_transformer/cobol_fixtures.hpp"
#include "oop_transformer/oop_transformer.hpp"
#include "transform_support.hpp"

namespace cobridge {
namespace {

using fixtures::condition;
using fixtures::field_summaries;
using fixtures::group;
using fixtures::item;
using fixtures::method_names;
using fixtures::names_of;
using fixtures::paragraph;
using fixtures::with_children;
using Strings = std::vector<std::string>;

// Only three groups yield a class. A level 77 or level 5 group at the top, a FILLER group, a group
// holding nothing but filler and condition names, an elementary item and a file record all yield
// none.
TEST(DataClasses, WhichGroupsQualifyAndInWhatOrder) {
  CobolProgram program;
  program.linkage_section = {group(1, "LK-PARMS", {item(5, "LK-ID", "9(4)")})};
  program.working_storage = {
      group(1, "WS-REC", {item(5, "WS-NAME", "X(10)"), item(5, "WS-AMT", "9(5)V99")}),
      group(77, "WS-LEVEL77", {item(5, "A", "X")}),
      group(5, "WS-TOP5", {item(10, "A", "X")}),
      group(1, "FILLER", {item(5, "A", "X")}),
      group(1, "WS-HOLLOW", {item(5, "FILLER", "X"), condition("C1")}),
      item(1, "WS-ELEM", "X"),
  };
  program.local_storage = {group(1, "LS-WORK", {item(5, "LS-N", "9")})};
  FileDefinition f = fixtures::file("F");
  f.data_items = {group(1, "F-REC", {item(5, "F-X", "X")})};
  program.files.push_back(f);

  const std::vector<JavaClass> classes = OopTransformer().transform(program).data_classes;
  // The order is working storage, local storage, linkage, although the test fills in the linkage
  // section first. It is an ASSERT because the checks below index into the list.
  ASSERT_EQ(names_of(classes), (Strings{"WsRec", "LsWork", "LkParms"}));
  EXPECT_EQ(classes[0].package_name, "com.migrated.model");
  EXPECT_EQ(classes[0].comment, "Data class migrated from COBOL group item: WS-REC");
  EXPECT_EQ(field_summaries(classes[0]), (Strings{"wsName String", "wsAmt BigDecimal"}));
  // The whole set is compared, so the String field must add no import of its own.
  EXPECT_EQ(classes[0].imports, std::set<std::string>{"java.math.BigDecimal"});
  EXPECT_EQ(classes[2].comment, "Linkage section data class (originally from COBOL LINKAGE SECTION)");
  for (const JavaClass& cls : classes) EXPECT_TRUE(cls.is_data_class && !cls.is_enum);
}

// NET sits two levels below ORDER-LINE's parent, and its BigDecimal import has to surface in every
// class around it. The list imports come from the repeat count of 10 on ORDER-LINE, so they belong
// to the outer class, which declares that list field.
TEST(DataClasses, InnerClassesCarryTheirImportsOutward) {
  const DataItem rec =
      group(1, "ORDER-REC",
            {item(5, "ORDER-ID", "9(6)"),
             group(5, "ORDER-LINE",
                   {item(10, "LINE-QTY", "9(3)"), group(10, "LINE-PRICE", {item(15, "NET", "9(5)V99")})}, 10),
             group(5, "ORDER-PAD", {item(10, "FILLER", "X(4)")})});
  const JavaClass cls = _data_item_to_class(rec, TransformOptions());
  EXPECT_EQ(field_summaries(cls), (Strings{"orderId int", "orderLine OrderLine [list 10]", "orderPad OrderPad"}));
  EXPECT_EQ(cls.fields[1].original_cobol_name, "ORDER-LINE");
  ASSERT_EQ(names_of(cls.inner_classes), (Strings{"OrderLine", "OrderPad"}));
  EXPECT_TRUE(cls.inner_classes[1].fields.empty());  // kept although empty
  EXPECT_EQ(names_of(cls.inner_classes[0].inner_classes), Strings{"LinePrice"});
  // No list imports here: ORDER-LINE repeats, but nothing inside it does.
  EXPECT_EQ(cls.inner_classes[0].imports, std::set<std::string>{"java.math.BigDecimal"});
  EXPECT_EQ(cls.imports, (std::set<std::string>{"java.math.BigDecimal", "java.util.ArrayList", "java.util.List"}));
}

// An enum needs at least two condition names, so WS-SINGLE with its one gives none, and the
// linkage item gives none despite having two. Unlike data classes, a FILLER item does get an enum.
TEST(Enums, PreOrderWithUpperCasedConstants) {
  CobolProgram program;
  program.working_storage = {
      group(
          1, "WS-STATE",
          {with_children(item(5, "WS-CODE", "X"), {condition("code-a"), condition("CODE-B")}), item(5, "WS-ONE", "X")}),
      with_children(item(1, "FILLER", "X"), {condition("F-1"), condition("F-2")}),
      with_children(item(77, "WS-SINGLE", "X"), {condition("ONLY")}),
  };
  // The group itself carries two condition names after its members.
  program.working_storage[0].children.push_back(condition("STATE-OK"));
  // With this second name the group itself reaches two. WsStateType must still come before
  // WsCodeType, although the group's own conditions stand after WS-CODE among its children: a
  // parent is visited before its members.
  program.working_storage[0].children.push_back(condition("STATE-ERR"));
  // Repeated names count towards the two and are kept as they are, giving ON_X twice.
  program.local_storage = {with_children(item(1, "LS-SW", "9"), {condition("ON-X"), condition("ON-X")})};
  program.linkage_section = {with_children(item(1, "LK-SW", "9"), {condition("A"), condition("B")})};

  const std::vector<JavaClass> enums = OopTransformer().transform(program).enum_classes;
  ASSERT_EQ(names_of(enums), (Strings{"WsStateType", "WsCodeType", "FillerType", "LsSwType"}));
  EXPECT_EQ(enums[0].enum_values, (Strings{"STATE_OK", "STATE_ERR"}));
  EXPECT_EQ(enums[1].enum_values, (Strings{"CODE_A", "CODE_B"}));
  EXPECT_EQ(enums[3].enum_values, (Strings{"ON_X", "ON_X"}));
  EXPECT_EQ(enums[1].package_name, "com.migrated.enums");
  EXPECT_EQ(enums[1].comment, "Enum derived from COBOL 88-level conditions on: WS-CODE");
  EXPECT_TRUE(enums[1].is_enum && enums[1].fields.empty() && enums[1].imports.empty());
}

// The four files cover a handler named from the select name, one in lower case, one with only an
// FD name, and one with no name at all, which falls back to plain FileHandler. Reader and writer
// fields appear for sequential and line sequential files, in either letter case, and not for the
// indexed one.
TEST(FileHandlers, NamesFieldsByOrganisationAndMethods) {
  CobolProgram program;
  FileDefinition fd_only;
  fd_only.fd_name = "PRINT-OUT";
  fd_only.organization = "line sequential";
  program.files = {fixtures::file("CUSTOMER-FILE"), fixtures::file("master-file", "INDEXED"), fd_only,
                   fixtures::file("", "RELATIVE")};

  const std::vector<JavaClass> handlers = OopTransformer().transform(program).file_handler_classes;
  ASSERT_EQ(names_of(handlers),
            (Strings{"CustomerFileHandler", "MasterFileHandler", "PrintOutHandler", "FileHandler"}));
  const Strings line_fields{"filePath String", "fileStatus String = \"00\"", "reader BufferedReader",
                            "writer BufferedWriter"};
  const Strings record_fields{"filePath String", "fileStatus String = \"00\""};
  EXPECT_EQ(field_summaries(handlers[0]), line_fields);
  EXPECT_EQ(field_summaries(handlers[1]), record_fields);
  EXPECT_EQ(field_summaries(handlers[2]), line_fields);
  EXPECT_EQ(handlers[1].imports, (std::set<std::string>{"java.io.*", "java.nio.file.*"}));
  // The comment text uses the select name alone, which is empty here, while the class name falls
  // back to fd_name.
  EXPECT_EQ(handlers[2].comment, "File handler for COBOL file: ");
  EXPECT_EQ(handlers[1].package_name, "com.migrated.io");
  EXPECT_EQ(method_names(handlers[0]), (Strings{"open", "close", "readRecord", "writeRecord", "getFileStatus"}));
  // Index 3 is writeRecord, as the method list checked just above fixes.
  EXPECT_EQ(handlers[0].methods[3].parameters,
            (std::vector<std::pair<std::string, std::string>>{{"String", "record"}}));
  EXPECT_EQ(handlers[0].methods[2].return_type, "String");
}

// The prefix is the text before the first hyphen. CUST and 1000 each reach three only when the
// section's paragraphs are counted with the top-level ones; ACCT stays at two and MAIN has no
// hyphen, so neither gives a service. Services follow the first appearance of their prefix, not
// sorted order: CUST-READ comes before 1000-INIT.
TEST(ServiceClasses, PrefixGroupsOfThreeOrMore) {
  CobolProgram program;
  for (const char* name : {"MAIN", "CUST-READ", "1000-INIT", "CUST-WRITE", "ACCT-OPEN", "1000-READ", "ACCT-CLOSE"}) {
    program.paragraphs.push_back(paragraph(name, {"MOVE A TO B"}));
  }
  Section section;
  section.name = "LATER";
  section.paragraphs.push_back(paragraph("cust-close"));
  section.paragraphs.push_back(paragraph("1000-EXIT"));
  program.sections.push_back(std::move(section));

  const std::vector<JavaClass> services = OopTransformer().transform(program).service_classes;
  // A prefix that begins with a digit gives a name that Java accepts.
  ASSERT_EQ(names_of(services), (Strings{"CustService", "_1000Service"}));
  EXPECT_EQ(services[0].comment, "Service class for related operations: CUST-*");
  EXPECT_EQ(services[0].package_name, "com.migrated.service");
  EXPECT_EQ(method_names(services[0]), (Strings{"custRead", "custWrite", "custClose"}));
  EXPECT_EQ(services[0].methods[2].comment, "Migrated from: cust-close");
  // Equal addresses show that the method refers to the paragraph's own statements instead of
  // copying them. The program must therefore outlive the transformed classes, and its paragraphs
  // must not be moved or changed while they are in use.
  EXPECT_EQ(services[0].methods[0].body_statements.data(), program.paragraphs[1].statements.data());
  EXPECT_TRUE(services[0].fields.empty() && services[0].imports.empty());
}

// Prefixes compare upper-cased in full: ß joins SS, a dotless i joins I.
TEST(ServiceClasses, PrefixesCompareUpperCasedBeyondAscii) {
  CobolProgram program;
  // Each spelling of a word has to join the others to reach three, so a plain ASCII upper-casing
  // would lose both groups. The name "-x" has an empty prefix and forms no service.
  for (const char* name : {"stra\u00dfe-a", "STRASSE-b", "Stra\u00dfe-c", "l\u0131st-a", "LIST-b", "List-c", "-x"}) {
    program.paragraphs.push_back(paragraph(name));
  }
  const std::vector<JavaClass> services = OopTransformer().transform(program).service_classes;
  ASSERT_EQ(services.size(), 2u);
  EXPECT_EQ(services[0].comment, "Service class for related operations: STRASSE-*");
  EXPECT_EQ(services[1].comment, "Service class for related operations: LIST-*");
}

// The program is the smallest that feeds every extraction: field A makes the group a data class, P
// and Q make two conditions for an enum, and X-A to X-C make three paragraphs with one prefix.
TEST(Transform, EachExtractionIsSwitchedOffByItsOption) {
  CobolProgram program;
  program.working_storage = {group(1, "WS-REC", {item(5, "A", "X"), condition("P"), condition("Q")})};
  program.files = {fixtures::file("F")};
  for (const char* name : {"X-A", "X-B", "X-C"}) program.paragraphs.push_back(paragraph(name));

  // The last number counts the main class's fields, which also depend on the options: 2 with the
  // defaults, 1 with the four extractions off.
  const auto sizes = [&](const TransformOptions& options) {
    const JavaProject p = OopTransformer(options).transform(program);
    return std::vector<std::size_t>{p.data_classes.size(), p.enum_classes.size(), p.file_handler_classes.size(),
                                    p.service_classes.size(), p.main_class->fields.size()};
  };
  EXPECT_EQ(sizes({}), (std::vector<std::size_t>{1, 1, 1, 1, 2}));
  TransformOptions off;
  off.extract_data_classes = false;
  off.extract_enums = false;
  off.extract_file_handlers = false;
  off.group_related_paragraphs = false;
  EXPECT_EQ(sizes(off), (std::vector<std::size_t>{0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace cobridge
