package com.migrated;

import cobridge.runtime.*;

public final class Prtrpt extends CobolProgram {
  private final Storage printArea = new Storage(40);
  final AlphanumericField printRec = new AlphanumericField(printArea, 0, 40);
  private final Storage listArea = new Storage(30);
  final AlphanumericField listRec = new AlphanumericField(listArea, 0, 30);
  private final Storage headingS = new Storage(12);
  final GroupField headingLine = new GroupField(headingS, 0, 12);
  final AlphanumericField headFiller = new AlphanumericField(headingS, 0, 10);
  final NumericEditedField headPage = new NumericEditedField(headingS, 10, "Z9");
  private final Storage detailS = new Storage(18);
  final GroupField detailLine = new GroupField(detailS, 0, 18);
  final AlphanumericField detFiller = new AlphanumericField(detailS, 0, 1);
  final AlphanumericField detName = new AlphanumericField(detailS, 1, 12);
  final AlphanumericField detResult = new AlphanumericField(detailS, 13, 5);
  final NumericDisplayField wsCount = new NumericDisplayField(new Storage(2), 0, 2, 0, false);
  final NumericDisplayField wsLines = new NumericDisplayField(new Storage(1), 0, 1, 0, false);
  final CobolFile printFile = new SequentialFile("PRINT-FILE", "PRINTOUT", printArea, 40);
  final CobolFile listFile = new LineSequentialFile("LIST-FILE", "LISTING.TXT", listArea, 30);

  public static void main(String[] args) { CobolProgram.runMain(new Prtrpt(), args); }

  @Override protected void initializeStorage() {
    headFiller.move("TEST"); headPage.initializeDefault(); detFiller.move(" ");
    detName.initializeDefault(); detResult.initializeDefault();
    wsCount.move(0L); wsLines.move(3L);
  }
  @Override protected int paragraphCount() { return 2; }
  @Override protected int runParagraph(int p) {
    switch (p) { case 0: return mainLine(); case 1: return printDetail(); default: return NEXT; }
  }
  private int mainLine() {
    printFile.open(OpenMode.OUTPUT); listFile.open(OpenMode.OUTPUT);
    headPage.move(1L);
    printRec.move(headingLine); printFile.write(printRec, Advancing.afterPage());
    listRec.move(headingLine); listFile.write(listRec, Advancing.afterPage());
    performTimes(1, 1, 4);
    printRec.move(Figurative.SPACES); listRec.move(Figurative.SPACES);
    printFile.write(printRec, Advancing.afterLines(2));
    listFile.write(listRec, Advancing.afterLines(2));
    headPage.move(2L);
    printRec.move(headingLine); printFile.write(printRec, Advancing.afterPage());
    listRec.move(headingLine); listFile.write(listRec, Advancing.afterPage());
    printRec.move("OVERPRINT"); listRec.move("OVERPRINT");
    printFile.write(printRec, Advancing.afterLines(0));
    listFile.write(listRec, Advancing.afterLines(0));
    printRec.move("LAST BEFORE"); listRec.move("LAST BEFORE");
    printFile.write(printRec, Advancing.beforeLines(wsLines.longValue()));
    listFile.write(listRec, Advancing.beforeLines(wsLines.longValue()));
    printRec.move("PLAIN"); listRec.move("PLAIN");
    printFile.write(printRec); listFile.write(listRec);
    printFile.close(); listFile.close();
    printFile.open(OpenMode.EXTEND); listFile.open(OpenMode.EXTEND);
    printRec.move("EXTENDED"); listRec.move("EXTENDED");
    printFile.write(printRec, Advancing.afterLines(1));
    listFile.write(listRec, Advancing.afterLines(1));
    printFile.close(); listFile.close();
    Display.line("LINES PRINTED ", wsCount);
    stopRun();
    return NEXT;
  }
  private int printDetail() {
    wsCount.store(wsCount.value().add(java.math.BigDecimal.ONE), false, false);
    detName.move("DETAIL");
    detResult.move(wsCount);
    printRec.move(detailLine); printFile.write(printRec, Advancing.afterLines(1));
    listRec.move(detailLine); listFile.write(listRec, Advancing.beforeLines(1));
    return NEXT;
  }
}
