package com.migrated;

import cobridge.runtime.*;

public final class Relfile extends CobolProgram {
  private final Storage slotArea = new Storage(11);
  final GroupField slotRec = new GroupField(slotArea, 0, 11);
  final AlphanumericField slotName = new AlphanumericField(slotArea, 0, 8);
  final NumericDisplayField slotQty = new NumericDisplayField(slotArea, 8, 3, 0, false);
  private final Storage seqArea = new Storage(5);
  final AlphanumericField seqRec = new AlphanumericField(seqArea, 0, 5);
  final NumericDisplayField wsSlot = new NumericDisplayField(new Storage(4), 0, 4, 0, false);
  final NumericDisplayField wsSeqKey = new NumericDisplayField(new Storage(4), 0, 4, 0, false);
  final AlphanumericField wsFs = new AlphanumericField(new Storage(2), 0, 2);
  final NumericDisplayField wsI = new NumericDisplayField(new Storage(2), 0, 2, 0, false);
  private final Storage namesS = new Storage(40);
  final AlphanumericField wsNames = new AlphanumericField(namesS, 0, 40);
  final AlphanumericField wsName = (AlphanumericField) new AlphanumericField(namesS, 0, 8).occurs(8, 5);
  final CobolFile slotFile = new RelativeFile("SLOT-FILE", "SLOTS.DAT", slotArea, 11, wsSlot)
      .access(AccessMode.DYNAMIC).fileStatus(wsFs);
  final CobolFile seqFile = new RelativeFile("SEQ-FILE", "SEQ.DAT", seqArea, 5, wsSeqKey).fileStatus(wsFs);

  public static void main(String[] args) { CobolProgram.runMain(new Relfile(), args); }
  @Override protected void initializeStorage() {
    wsSlot.initializeDefault(); wsSeqKey.initializeDefault(); wsFs.initializeDefault(); wsI.initializeDefault();
    wsNames.move("BOLTS   NUTS    SCREWS  WASHERS NAILS   ");
  }
  @Override protected int paragraphCount() { return 1; }
  @Override protected int runParagraph(int p) {
    slotFile.open(OpenMode.OUTPUT);
    for (wsI.move(1L); wsI.longValue() <= 5; wsI.move(wsI.longValue() + 1)) {
      wsSlot.move(11 - 2 * wsI.longValue());
      slotName.move(wsName.at((int) wsI.longValue()));
      slotQty.move(wsI.longValue() * 7);
      if (slotFile.write(slotRec, true).charAt(0) == '2') Display.line("BAD WRITE ", wsSlot);
    }
    wsSlot.move(3L);
    if (slotFile.write(slotRec, true).charAt(0) == '2') Display.line("DUPLICATE ", wsFs);
    wsSlot.move(0L);
    if (slotFile.write(slotRec, true).charAt(0) == '2') Display.line("SLOT ZERO ", wsFs);
    slotFile.close();
    slotFile.open(OpenMode.I_O);
    wsSlot.move(4L);
    if (slotFile.readKey(true).charAt(0) == '2') Display.line("NO SLOT 4 ", wsFs);
    wsSlot.move(5L);
    slotFile.readKey(false);
    Display.line("SLOT 5: ", slotRec, " ", wsFs);
    slotQty.move(slotQty.longValue() + 100);
    slotFile.rewrite(slotRec);
    wsSlot.move(7L);
    slotFile.delete();
    Display.line("DELETE 7 ", wsFs);
    wsSlot.move(2L);
    if (slotFile.start(StartCondition.GREATER, true).charAt(0) == '2') Display.line("START FAILED");
    Display.line("START > 2 AT ", wsSlot, " ", wsFs);
    while (new String(wsFs.bytes()).equals("00")) {
      if (slotFile.read(true).charAt(0) == '1') Display.line("END ", wsFs);
      else Display.line(wsSlot, ": ", slotRec);
    }
    wsSlot.move(50L);
    if (slotFile.start(StartCondition.NOT_LESS, true).charAt(0) == '2') Display.line("NOTHING FROM 50 ", wsFs);
    slotFile.close();
    seqFile.open(OpenMode.OUTPUT);
    seqRec.move("FIRST"); seqFile.write(seqRec);
    seqRec.move("SECND"); seqFile.write(seqRec);
    Display.line("SEQUENTIAL KEY ", wsSeqKey);
    seqFile.close();
    seqFile.open(OpenMode.INPUT);
    seqFile.read(); seqFile.read();
    Display.line("READ ", seqRec, " KEY ", wsSeqKey);
    seqFile.close();
    stopRun();
    return NEXT;
  }
}
