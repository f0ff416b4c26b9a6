package com.migrated;

import cobridge.runtime.*;
import java.math.BigDecimal;

public final class Sortproc extends CobolProgram {
  private final Storage workArea = new Storage(16);
  final GroupField workRec = new GroupField(workArea, 0, 16);
  final NumericDisplayField wrKey = new NumericDisplayField(workArea, 0, 3, 0, false);
  final PackedField wrPacked = new PackedField(workArea, 3, 5, 0, true);
  private final Storage buildS = new Storage(16);
  final GroupField wsBuild = new GroupField(buildS, 0, 16);
  final NumericDisplayField wbKey = new NumericDisplayField(buildS, 0, 3, 0, false);
  final PackedField wbPacked = new PackedField(buildS, 3, 5, 0, true);
  final AlphanumericField wbText = new AlphanumericField(buildS, 6, 10);
  private final Storage outS = new Storage(16);
  final GroupField wsOut = new GroupField(outS, 0, 16);
  final NumericDisplayField woKey = new NumericDisplayField(outS, 0, 3, 0, false);
  final PackedField woPacked = new PackedField(outS, 3, 5, 0, true);
  final AlphanumericField woText = new AlphanumericField(outS, 6, 10);
  final NumericDisplayField wsN = new NumericDisplayField(new Storage(2), 0, 2, 0, false);
  final NumericDisplayField wsCount = new NumericDisplayField(new Storage(2), 0, 2, 0, false);
  final SortFile workFile = new SortFile("WORK-FILE", workArea, 16);

  public static void main(String[] args) { CobolProgram.runMain(new Sortproc(), args); }
  @Override protected void initializeStorage() {
    wsBuild.initializeDefault(); wbKey.initializeDefault(); wbPacked.initializeDefault(); wbText.initializeDefault();
    woKey.initializeDefault(); woPacked.initializeDefault(); woText.initializeDefault();
    wsN.initializeDefault(); wsCount.move(0L);
  }
  @Override protected int paragraphCount() { return 5; }
  @Override protected int sectionEnd(int p) { return p == 0 ? 0 : p <= 2 ? 2 : p == 3 ? 3 : 4; }
  @Override protected int runParagraph(int p) {
    switch (p) {
      case 0: return mainPara();
      case 1: return buildStart();
      case 2: return NEXT;
      case 3: return showLoop();
      default: return NEXT;
    }
  }
  private int mainPara() {
    workFile.begin().ascending(wrPacked).descending(wrKey);
    perform(1, 2);
    perform(3, 4);
    workFile.end();
    Display.line("RETURNED ", wsCount);
    stopRun();
    return NEXT;
  }
  private int buildStart() {
    for (wsN.move(1L); wsN.longValue() <= 12; wsN.move(wsN.longValue() + 1)) {
      long n = wsN.longValue();
      wbKey.move(n * 37);
      wbPacked.move(500 - n * n * 9);
      if (n > 9) wbPacked.move(100L);
      wbText.move("ITEM");
      wbText.refMod(6, 2).move(wsN);
      if (n < 7) {
        workRec.move(wsBuild);
        workFile.release();
      } else {
        workRec.move(wsBuild);
        workFile.release();
      }
    }
    return NEXT;
  }
  private int showLoop() {
    if (!workFile.returnRecord()) return 4;
    wsOut.move(workRec);
    wsCount.store(wsCount.value().add(BigDecimal.ONE), false, false);
    Display.line(woKey, " ", woPacked, " ", woText);
    return 3;
  }
}
