package com.migrated;

import cobridge.runtime.*;

public final class Fstatus extends CobolProgram {
  private final Storage mArea = new Storage(6);
  final AlphanumericField mappedRec = new AlphanumericField(mArea, 0, 6);
  private final Storage nArea = new Storage(6);
  final AlphanumericField namedRec = new AlphanumericField(nArea, 0, 6);
  private final Storage yArea = new Storage(6);
  private final Storage xArea = new Storage(6);
  final AlphanumericField missingRec = new AlphanumericField(xArea, 0, 6);
  private final Storage dArea = new Storage(6);
  final AlphanumericField dottedRec = new AlphanumericField(dArea, 0, 6);
  final AlphanumericField wsFs = new AlphanumericField(new Storage(2), 0, 2);
  final AlphanumericField wsFileName = new AlphanumericField(new Storage(20), 0, 20);
  final CobolFile mappedFile = new SequentialFile("MAPPED-FILE", "OUTDD", mArea, 6).fileStatus(wsFs);
  final CobolFile namedFile = new LineSequentialFile("NAMED-FILE", "", nArea, 6).assignFrom(wsFileName).fileStatus(wsFs);
  final CobolFile maybeFile = new SequentialFile("MAYBE-FILE", "NOT-THERE.DAT", yArea, 6).optional().fileStatus(wsFs);
  final CobolFile missingFile = new SequentialFile("MISSING-FILE", "ABSENT.DAT", xArea, 6).fileStatus(wsFs);
  final CobolFile dottedFile = new SequentialFile("DOTTED-FILE", "PLAIN.OUT", dArea, 6).fileStatus(wsFs);
  final CobolFile nodirFile = new SequentialFile("NODIR-FILE", "nodir/x.dat", new Storage(6), 6).fileStatus(wsFs);

  public static void main(String[] args) { CobolProgram.runMain(new Fstatus(), args); }
  @Override protected void initializeStorage() { wsFs.initializeDefault(); wsFileName.move("named.txt"); }
  @Override protected int paragraphCount() { return 1; }
  @Override protected int runParagraph(int p) {
    missingFile.open(OpenMode.INPUT); Display.line("OPEN MISSING ", wsFs);
    missingFile.close(); Display.line("CLOSE NOT OPEN ", wsFs);
    missingFile.open(OpenMode.EXTEND); Display.line("EXTEND MISSING ", wsFs);
    missingFile.open(OpenMode.I_O); Display.line("I-O MISSING ", wsFs);
    nodirFile.open(OpenMode.OUTPUT); Display.line("OUTPUT IN NO FOLDER ", wsFs);
    missingFile.read(); Display.line("READ NOT OPEN ", wsFs);
    missingFile.write(missingRec); Display.line("WRITE NOT OPEN ", wsFs);
    maybeFile.open(OpenMode.INPUT); Display.line("OPEN OPTIONAL ", wsFs);
    if (maybeFile.read(true).charAt(0) == '1') Display.line("OPTIONAL AT END ", wsFs);
    maybeFile.close();
    mappedFile.open(OpenMode.OUTPUT); Display.line("OPEN MAPPED ", wsFs);
    mappedFile.open(OpenMode.OUTPUT); Display.line("OPEN TWICE ", wsFs);
    mappedRec.move("MAPPED"); mappedFile.write(mappedRec);
    mappedFile.read(); Display.line("READ OUTPUT ", wsFs);
    mappedFile.rewrite(mappedRec); Display.line("REWRITE OUTPUT ", wsFs);
    mappedFile.close();
    mappedFile.open(OpenMode.I_O);
    mappedFile.rewrite(mappedRec); Display.line("REWRITE BEFORE READ ", wsFs);
    mappedFile.read(); mappedRec.move("CHANGE"); mappedFile.rewrite(mappedRec);
    Display.line("REWRITE ", wsFs);
    mappedFile.write(mappedRec); Display.line("WRITE I-O ", wsFs);
    mappedFile.close();
    namedFile.open(OpenMode.OUTPUT); namedRec.move("NAMED"); namedFile.write(namedRec); namedFile.close();
    wsFileName.move("second.txt");
    namedFile.open(OpenMode.OUTPUT); namedFile.write(namedRec); namedFile.close();
    Display.line("NAMED ", wsFs);
    dottedFile.open(OpenMode.OUTPUT); dottedRec.move("DOTTED"); dottedFile.write(dottedRec); dottedFile.close();
    Display.line("DOTTED ", wsFs);
    stopRun();
    return NEXT;
  }
}
