package com.migrated;

import cobridge.runtime.*;
import java.math.BigDecimal;

public final class Declfile extends CobolProgram {
  private final Storage inArea = new Storage(10);
  private final Storage outArea = new Storage(10);
  final AlphanumericField outRec = new AlphanumericField(outArea, 0, 10);
  final AlphanumericField wsFs = new AlphanumericField(new Storage(2), 0, 2);
  final NumericDisplayField wsErrors = new NumericDisplayField(new Storage(1), 0, 1, 0, false);
  final CobolFile inFile = new SequentialFile("IN-FILE", "MISSING.DAT", inArea, 10).fileStatus(wsFs)
      .declarative(() -> perform(0, 0));
  final CobolFile outFile = new LineSequentialFile("OUT-FILE", "OUT.DAT", outArea, 10)
      .declarative(() -> perform(1, 1));

  public static void main(String[] args) { CobolProgram.runMain(new Declfile(), args); }
  @Override protected void initializeStorage() { wsFs.initializeDefault(); wsErrors.move(0L); }
  @Override protected int paragraphCount() { return 3; }
  @Override protected int firstParagraph() { return 2; }
  @Override protected int runParagraph(int p) {
    switch (p) {
      case 0:
        wsErrors.store(wsErrors.value().add(BigDecimal.ONE), false, false);
        Display.line("ERROR ON IN-FILE: ", wsFs);
        return NEXT;
      case 1:
        Display.line("ERROR ON OUT-FILE");
        return NEXT;
      default:
        return mainPara();
    }
  }
  private int mainPara() {
    inFile.open(OpenMode.INPUT);
    if (inFile.read(true).charAt(0) == '1') Display.line("AT END PHRASE");
    inFile.read();
    outFile.open(OpenMode.OUTPUT);
    outRec.move("WRITTEN");
    outFile.write(outRec);
    outFile.open(OpenMode.OUTPUT);
    outFile.close();
    outFile.close();
    Display.line("ERRORS ", wsErrors);
    stopRun();
    return NEXT;
  }
}
