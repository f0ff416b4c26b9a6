package com.migrated;

import cobridge.runtime.*;

public final class Varrec extends CobolProgram {
  private final Storage twoArea = new Storage(20);
  final GroupField headerRec = new GroupField(twoArea, 0, 9);
  final AlphanumericField hdrType = new AlphanumericField(twoArea, 0, 1);
  final NumericDisplayField hdrDate = new NumericDisplayField(twoArea, 1, 8, 0, false);
  final GroupField detailRec = new GroupField(twoArea, 0, 20);
  final AlphanumericField detType = new AlphanumericField(twoArea, 0, 1);
  final NumericDisplayField detAmount = new NumericDisplayField(twoArea, 1, 7, 2, false);
  final AlphanumericField detNote = new AlphanumericField(twoArea, 8, 12);
  private final Storage varArea = new Storage(30);
  final AlphanumericField varyingRec = new AlphanumericField(varArea, 0, 30);
  private final Storage textArea = new Storage(30);
  final AlphanumericField textRec = new AlphanumericField(textArea, 0, 30);
  final AlphanumericField wsFs = new AlphanumericField(new Storage(2), 0, 2);
  final BinaryField wsLen = new BinaryField(new Storage(2), 0, 4, 0, false, 2, BinaryKind.BINARY);
  final NumericDisplayField wsTextLen = new NumericDisplayField(new Storage(4), 0, 4, 0, false);
  final NumericDisplayField wsI = new NumericDisplayField(new Storage(2), 0, 2, 0, false);
  final CobolFile twoSizes = new SequentialFile("TWO-SIZES", "TWOSIZES.DAT", twoArea, 20)
      .varying(9, null).fileStatus(wsFs);
  final CobolFile varyingFile = new SequentialFile("VARYING-FILE", "VARYING.DAT", varArea, 30)
      .varying(2, wsLen).fileStatus(wsFs);
  final CobolFile textFile = new LineSequentialFile("TEXT-FILE", "VARYING.TXT", textArea, 30).varying(1, wsTextLen);

  public static void main(String[] args) { CobolProgram.runMain(new Varrec(), args); }
  @Override protected void initializeStorage() {
    wsFs.initializeDefault(); wsLen.initializeDefault(); wsTextLen.initializeDefault(); wsI.initializeDefault();
  }
  @Override protected int paragraphCount() { return 1; }
  @Override protected int runParagraph(int p) {
    twoSizes.open(OpenMode.OUTPUT);
    hdrType.move("H"); hdrDate.move(20240131L); twoSizes.write(headerRec);
    detType.move("D"); detAmount.move(new java.math.BigDecimal("123.45")); detNote.move("FIRST DETAIL");
    twoSizes.write(detailRec);
    hdrType.move("H"); hdrDate.move(20240229L); twoSizes.write(headerRec);
    twoSizes.close();
    twoSizes.open(OpenMode.INPUT);
    for (int i = 0; i < 4; i++) {
      detailRec.moveAll("*");
      twoSizes.read();
      Display.line(wsFs, " [", detailRec, "]");
    }
    twoSizes.close();
    varyingFile.open(OpenMode.OUTPUT); textFile.open(OpenMode.OUTPUT);
    for (wsI.move(1L); wsI.longValue() <= 30; wsI.move(wsI.longValue() + 7)) {
      varyingRec.moveAll("ABCDEFGHIJ");
      wsLen.move(wsI);
      if (wsLen.longValue() < 2) wsLen.move(2L);
      varyingFile.write(varyingRec);
      textRec.move(varyingRec);
      wsTextLen.move(wsLen);
      textFile.write(textRec);
    }
    wsLen.move(40L);
    varyingFile.write(varyingRec);
    Display.line("TOO LONG ", wsFs);
    varyingFile.close(); textFile.close();
    varyingFile.open(OpenMode.INPUT);
    varyingRec.move(Figurative.SPACES);
    while (new String(wsFs.bytes()).equals("00")) {
      varyingFile.read();
      if (new String(wsFs.bytes()).equals("00")) Display.line(wsLen, " ", varyingRec);
    }
    varyingFile.close();
    stopRun();
    return NEXT;
  }
}
