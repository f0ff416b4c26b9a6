/*
 * Parses one COBOL source from the examples directory and compares selected parts of the model
 * with literal expectations. A single CobolProgram feeds the checks, which go from file records
 * through working storage to sections and statements. tree() and render() flatten items and
 * statements into strings, so a changed name, order or nesting shows up as a text difference.
 * Later checks index into the model by position and rely on the sizes and trees compared before
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "cobol_parser/cobol_parser.hpp"
#include "cobol_parser/model_text.hpp"

namespace cobridge {
namespace {

using model_text::render;
using model_text::tree;

// The whole front end on the shipped example program.
TEST(InventoryExample, ParsesToTheExpectedModel) {
  const std::string path = std::string(COBRIDGE_SOURCE_DIR) + "/examples/inventory/INVENTORY.cbl";
  const CobolProgram program = CobolParser().parse_file(path);

  EXPECT_EQ(program.program_id, "INVENTORY-REPORT");
  // Fatal on purpose: files[0] and files[1] are read below, and an EXPECT would go on to index
  // past the end of a shorter list.
  ASSERT_EQ(program.files.size(), 2u);
  EXPECT_EQ(program.files[0].fd_name, "INVENTORY-FILE");
  EXPECT_EQ(tree(program.files[0].data_items),
            "INV-RECORD(INV-ITEM-ID,INV-DESCRIPTION,INV-CATEGORY(?CAT-HARDWARE,?CAT-SOFTWARE,?CAT-SERVICE),"
            "INV-QUANTITY,INV-REORDER-LEVEL,INV-UNIT-PRICE)");
  EXPECT_EQ(tree(program.files[1].data_items), "REPORT-LINE");

  // The positions used below count the top-level items of this string from 0: WS-COUNTERS is 2,
  // WS-TOTALS 3, WS-CATEGORY-TABLE 4, WS-MARKUP-RATE 6, and WS-DETAIL-ALT is the last.
  EXPECT_EQ(tree(program.working_storage),
            "WS-INV-STATUS(?INV-OK,?INV-EOF),WS-EOF-SWITCH(?END-OF-FILE,?MORE-RECORDS),"
            "WS-COUNTERS(WS-RECORDS-READ,WS-REORDER-COUNT,WS-ERROR-COUNT),WS-TOTALS(WS-STOCK-VALUE,WS-LINE-VALUE),"
            "WS-CATEGORY-TABLE(WS-CATEGORY-ENTRY(WS-CAT-CODE,WS-CAT-NAME,WS-CAT-TOTAL)),WS-CAT-INDEX,"
            "WS-MARKUP-RATE,WS-REPORT-DETAIL(RD-ITEM-ID,FILLER,RD-DESCRIPTION,FILLER,RD-VALUE,FILLER,RD-FLAG),"
            "WS-DETAIL-ALT");
  // Children count from 0 as well, so children[2] of this entry is WS-CAT-TOTAL.
  const DataItem& entry = program.working_storage[4].children[0];
  EXPECT_EQ(entry.occurs, 3);
  EXPECT_EQ(entry.children[2].usage, "COMP-3");
  EXPECT_EQ(program.working_storage[2].children[0].java_type(), "int");
  EXPECT_EQ(program.working_storage[3].children[0].java_type(), "java.math.BigDecimal");
  EXPECT_EQ(program.working_storage[6].value, ".125");
  EXPECT_EQ(program.working_storage.back().redefines, "WS-REPORT-DETAIL");

  EXPECT_TRUE(program.paragraphs.empty());
  ASSERT_EQ(program.sections.size(), 3u);
  // READ shows its NOT AT END statements as the plain braces and its AT END statements as else,
  // whichever the source writes first.
  EXPECT_EQ(render(program.sections[1].paragraphs[0].statements),
            "READ:READ INVENTORY-FILE {ADD:ADD 1 TO WS-RECORDS-READ | PERFORM:PERFORM 2100-PRICE-ITEM}"
            " else{MOVE:MOVE 'Y' TO WS-EOF-SWITCH}");
  EXPECT_EQ(render(program.sections[1].paragraphs[1].statements),
            "EVALUATE:EVALUATE TRUE"
            " when(CAT-HARDWARE){MOVE:MOVE 1 TO WS-CAT-INDEX"
            " | COMPUTE:COMPUTE WS-LINE-VALUE = INV-QUANTITY * INV-UNIT-PRICE}"
            " when(CAT-SOFTWARE){MOVE:MOVE 2 TO WS-CAT-INDEX | IF:IF INV-QUANTITY > 100"
            " {COMPUTE:COMPUTE WS-LINE-VALUE = INV-QUANTITY * INV-UNIT-PRICE * (1 - WS-MARKUP-RATE)}"
            " else{COMPUTE:COMPUTE WS-LINE-VALUE = INV-QUANTITY * INV-UNIT-PRICE}}"
            " when(CAT-SERVICE){MOVE:MOVE 3 TO WS-CAT-INDEX | MOVE:MOVE ZERO TO WS-LINE-VALUE}"
            " when(OTHER){ADD:ADD 1 TO WS-ERROR-COUNT | MOVE:MOVE ZERO TO WS-LINE-VALUE}"
            " | ADD:ADD WS-LINE-VALUE TO WS-STOCK-VALUE WS-CAT-TOTAL (WS-CAT-INDEX)"
            " | PERFORM:PERFORM 2200-CHECK-REORDER");
  EXPECT_EQ(render(program.sections[1].paragraphs[2].statements[4]),
            "IF:IF INV-QUANTITY < INV-REORDER-LEVEL {ADD:ADD 1 TO WS-REORDER-COUNT"
            " | IF:IF INV-QUANTITY < ZERO {MOVE:MOVE 'BACKLOG' TO RD-FLAG} else{MOVE:MOVE 'REORDER' TO RD-FLAG}}");
  EXPECT_EQ(program.sections[2].name, "CLOSING");
  EXPECT_EQ(program.sections[2].paragraphs[0].statements.size(), 5u);
}

}  // namespace
}  // namespace cobridge
