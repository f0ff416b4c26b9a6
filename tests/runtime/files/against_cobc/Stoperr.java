package com.migrated;

import cobridge.runtime.*;

public final class Stoperr extends CobolProgram {
  private final Storage logArea = new Storage(20);
  final AlphanumericField logRec = new AlphanumericField(logArea, 0, 20);
  private final Storage inArea = new Storage(20);
  final AlphanumericField inRec = new AlphanumericField(inArea, 0, 20);
  final CobolFile logFile = new LineSequentialFile("LOG-FILE", "LOG.TXT", logArea, 20);
  final CobolFile inFile = new LineSequentialFile("IN-FILE", "LOG.TXT", inArea, 20);

  public static void main(String[] args) { CobolProgram.runMain(new Stoperr(), args); }
  @Override protected void initializeStorage() {}
  @Override protected int paragraphCount() { return 1; }
  @Override protected int runParagraph(int p) {
    logFile.open(OpenMode.OUTPUT);
    logRec.move("ONE"); logFile.write(logRec);
    logFile.close();
    inFile.open(OpenMode.INPUT); logFile.open(OpenMode.EXTEND);
    inFile.read();
    Display.line("READ ", inRec);
    logRec.move("TWO"); logFile.write(logRec);
    inFile.read();
    Display.line("NOT REACHED");
    stopRun();
    return NEXT;
  }
}
