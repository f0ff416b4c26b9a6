package com.migrated;

import cobridge.runtime.*;
import java.math.BigDecimal;

public final class Lsread extends CobolProgram {
  private final Storage namesArea = new Storage(12);
  final AlphanumericField nameRecord = new AlphanumericField(namesArea, 0, 12);
  private final Storage copyArea = new Storage(20);
  final GroupField copyRecord = new GroupField(copyArea, 0, 20);
  final NumericDisplayField copyNumber = new NumericDisplayField(copyArea, 0, 2, 0, false);
  final AlphanumericField copyColon = new AlphanumericField(copyArea, 2, 1);
  final AlphanumericField copyText = new AlphanumericField(copyArea, 3, 12);
  final AlphanumericField namesStatus = new AlphanumericField(new Storage(2), 0, 2);
  final AlphanumericField copyStatus = new AlphanumericField(new Storage(2), 0, 2);
  final NumericDisplayField lineCount = new NumericDisplayField(new Storage(2), 0, 2, 0, false);
  final AlphanumericField endOfNames = new AlphanumericField(new Storage(1), 0, 1);
  final CobolFile namesFile = new LineSequentialFile("NAMES-FILE", "names.txt", namesArea, 12).fileStatus(namesStatus);
  final CobolFile copyFile = new LineSequentialFile("COPY-FILE", "copy.txt", copyArea, 20).fileStatus(copyStatus);

  public static void main(String[] args) { CobolProgram.runMain(new Lsread(), args); }
  @Override protected void initializeStorage() {
    namesStatus.initializeDefault(); copyStatus.initializeDefault(); lineCount.move(0L); endOfNames.move("n");
  }
  @Override protected int paragraphCount() { return 1; }
  @Override protected int runParagraph(int p) {
    namesFile.open(OpenMode.INPUT);
    Display.line("open input: ", namesStatus);
    copyFile.open(OpenMode.OUTPUT);
    while (!new String(endOfNames.bytes()).equals("y")) {
      if (namesFile.read(true).charAt(0) == '1') {
        endOfNames.move("y");
        Display.line("at end: ", namesStatus);
      } else {
        lineCount.store(lineCount.value().add(BigDecimal.ONE), false, false);
        Display.line("[", nameRecord, "] ", namesStatus);
        copyNumber.move(lineCount);
        copyRecord.refMod(3, 1).move(":");
        copyText.move(nameRecord);
        copyRecord.refMod(15, -1).move(Figurative.SPACES);
        copyFile.write(copyRecord);
      }
    }
    namesFile.read();
    Display.line("read after end: ", namesStatus);
    namesFile.close(); copyFile.close();
    Display.line("lines: ", lineCount);
    goback();
    return NEXT;
  }
}
