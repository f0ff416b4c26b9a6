// The program behind the whole-file comparisons: every kind of field, a data
// class with inner classes, an enumeration, two files and a paragraph family.
#pragma once

#include "oop_transformer/cobol_fixtures.hpp"

namespace cobridge::golden {

// Returns a new program by value on each call, so a test may alter its copy without affecting
// another. CUST-READ, which MAIN-PARA performs, is filed under a section rather than in the
// program's own paragraph list, so the reference crosses from one list to the other.
inline CobolProgram payroll_program() {
  using namespace fixtures;
  CobolProgram program;
  program.program_id = "PAYROLL-CALC";
  program.has_exec_sql = true;
  program.has_exec_cics = true;
  // FILLER appears as a top-level item, inside WS-REC, and as the sole child of WS-PAD.
  program.working_storage = {
      item(1, "WS-COUNT", "9(4)", "0"),
      item(1, "WS-RATE", "S9(5)V99", "1.25"),
      group(1, "WS-REC",
            {item(5, "WS-NAME", "X(10)", "SPACES"), item(5, "WS-AMT", "9(5)V99"), item(5, "FILLER", "X(2)"),
             group(5, "WS-DETAIL", {item(10, "WS-CODE", "X(4)"), with_usage(item(10, "WS-QTY", "9(3)"), "COMP-3")}, 3),
             group(5, "WS-PAD", {item(10, "FILLER", "X(4)")})}),
      with_children(item(77, "WS-STATUS", "X", "A"), {condition("STATUS-OK"), condition("STATUS-ERROR")}),
      item(1, "FILLER", "X(5)"),
      item(1, "WS-ITEMS", "9(5)", std::nullopt, 20),
  };
  // Twelve digits exceed a 32-bit integer, and the initial value carries a sign and leading zeros.
  program.local_storage = {item(1, "LS-TOTAL", "9(12)", "+000123")};
  program.files = {file("CUSTOMER-FILE"), file("MASTER-FILE", "INDEXED")};
  program.paragraphs.push_back(paragraph("MAIN-PARA", {"PERFORM CUST-READ", "STOP RUN"}));
  Section section;
  section.name = "CUST-SECTION";
  section.paragraphs.push_back(paragraph("CUST-READ", {"READ CUSTOMER-FILE"}));
  section.paragraphs.push_back(paragraph("CUST-WRITE"));
  section.paragraphs.push_back(paragraph("CUST-CLOSE", {"CLOSE CUSTOMER-FILE"}));
  // Moved from here on, so all its paragraphs must be added above.
  program.sections.push_back(std::move(section));
  return program;
}

}  // namespace cobridge::golden
