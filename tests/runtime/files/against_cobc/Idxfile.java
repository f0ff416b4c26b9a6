package com.migrated;

import cobridge.runtime.*;

public final class Idxfile extends CobolProgram {
  private final Storage custArea = new Storage(17);
  final GroupField custRec = new GroupField(custArea, 0, 17);
  final AlphanumericField custId = new AlphanumericField(custArea, 0, 4);
  final AlphanumericField custCity = new AlphanumericField(custArea, 4, 6);
  final NumericDisplayField custBal = new NumericDisplayField(custArea, 10, 7, 2, true);
  private final Storage listArea = new Storage(30);
  final AlphanumericField listRec = new AlphanumericField(listArea, 0, 30);
  final AlphanumericField wsFs = new AlphanumericField(new Storage(2), 0, 2);
  private final Storage dataS = new Storage(102);
  final AlphanumericField wsData = new AlphanumericField(dataS, 0, 102);
  final AlphanumericField wsEntry = (AlphanumericField) new AlphanumericField(dataS, 0, 17).occurs(17, 6);
  final NumericDisplayField wsI = new NumericDisplayField(new Storage(1), 0, 1, 0, false);
  final AlphanumericField wsEof = new AlphanumericField(new Storage(1), 0, 1);
  final NumericEditedField wsBalOut = new NumericEditedField(new Storage(10), 0, "-ZZ,ZZ9.99");
  final IndexedFile custFile = (IndexedFile) new IndexedFile("CUST-FILE", "CUST.IDX", custArea, 17, custId, false)
      .alternateKey(custCity, true).access(AccessMode.DYNAMIC).fileStatus(wsFs);
  final CobolFile listFile = new LineSequentialFile("LIST-FILE", "LIST.TXT", listArea, 30);

  public static void main(String[] args) { CobolProgram.runMain(new Idxfile(), args); }
  @Override protected void initializeStorage() {
    wsData.move("C300ROME  0001050C100PARIS 0020000C400OSLO  0000075C200ROME  0000300C500PARIS 0100000C100LIMA  0000001");
    wsI.initializeDefault(); wsEof.initializeDefault(); wsBalOut.initializeDefault(); wsFs.initializeDefault();
  }
  @Override protected int paragraphCount() { return 2; }
  @Override protected int runParagraph(int p) { return p == 0 ? mainPara() : listAll(); }
  private boolean eof() { return new String(wsEof.bytes()).equals("Y"); }
  private int mainPara() {
    custFile.open(OpenMode.OUTPUT); listFile.open(OpenMode.OUTPUT);
    for (wsI.move(1L); wsI.longValue() <= 6; wsI.move(wsI.longValue() + 1)) {
      custRec.move(wsEntry.at((int) wsI.longValue()));
      if (custFile.write(custRec, true).charAt(0) == '2') Display.line("DUPLICATE ", custId, " ", wsFs);
      else Display.line("WRITTEN ", custId, " ", wsFs);
    }
    custFile.close();
    custFile.open(OpenMode.I_O);
    perform(1, 1);
    custId.move("C200");
    if (custFile.readKey(custId, true).charAt(0) == '2') Display.line("NOT FOUND"); else Display.line("FOUND ", custRec);
    custBal.store(custBal.value().subtract(new java.math.BigDecimal(1000)), false, false);
    custFile.rewrite(custRec);
    Display.line("REWRITE ", wsFs);
    custId.move("C999");
    if (custFile.readKey(true).charAt(0) == '2') Display.line("NO C999 ", wsFs);
    custId.move("C400");
    custFile.delete();
    Display.line("DELETE ", wsFs);
    if (custFile.delete(true).charAt(0) == '2') Display.line("DELETE AGAIN ", wsFs);
    custCity.move("PARIS");
    custFile.readKey(custCity, false);
    Display.line("FIRST IN PARIS ", custId, " ", wsFs);
    custCity.move("P");
    custFile.start(StartCondition.NOT_LESS, custCity, false);
    Display.line("START CITY ", wsFs);
    wsEof.move("N");
    while (!eof()) {
      if (custFile.read(true).charAt(0) == '1') wsEof.move("Y");
      else { wsBalOut.move(custBal); Display.line(custCity, " ", custId, " ", wsBalOut); }
    }
    custId.move("C250");
    custFile.start(StartCondition.GREATER, custId, false);
    custFile.read();
    Display.line("AFTER C250 ", custId);
    custFile.close(); listFile.close();
    stopRun();
    return NEXT;
  }
  private int listAll() {
    wsEof.move("N");
    while (!eof()) {
      if (custFile.read(true).charAt(0) == '1') wsEof.move("Y");
      else { listRec.move(custRec); listFile.write(listRec); }
    }
    return NEXT;
  }
}
