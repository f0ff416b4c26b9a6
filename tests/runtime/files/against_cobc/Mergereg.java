package com.migrated;

import cobridge.runtime.*;

public final class Mergereg extends CobolProgram {
  private final Storage mergeArea = new Storage(8);
  final NumericDisplayField mrNumber = new NumericDisplayField(mergeArea, 0, 3, 0, false);
  final AlphanumericField mrRegion = new AlphanumericField(mergeArea, 3, 5);
  final AlphanumericField wsEof = new AlphanumericField(new Storage(1), 0, 1);
  final CobolFile eastFile = new LineSequentialFile("EAST-FILE", "east.txt", new Storage(8), 8);
  final CobolFile westFile = new LineSequentialFile("WEST-FILE", "west.txt", new Storage(8), 8);
  final CobolFile allFile = new LineSequentialFile("ALL-FILE", "all.txt", new Storage(8), 8);
  final SortFile mergeWork = new SortFile("MERGE-WORK", mergeArea, 8);

  public static void main(String[] args) { CobolProgram.runMain(new Mergereg(), args); }
  @Override protected void initializeStorage() { wsEof.move("N"); }
  @Override protected int paragraphCount() { return 2; }
  @Override protected int runParagraph(int p) { return p == 0 ? mainPara() : listMerged(); }
  private int mainPara() {
    mergeWork.begin().ascending(mrNumber);
    mergeWork.using(eastFile, westFile);
    mergeWork.giving(allFile);
    mergeWork.end();
    mergeWork.begin().ascending(mrNumber);
    mergeWork.using(westFile, eastFile);
    perform(1, 1);
    mergeWork.end();
    stopRun();
    return NEXT;
  }
  private int listMerged() {
    while (!new String(wsEof.bytes()).equals("Y")) {
      if (!mergeWork.returnRecord()) wsEof.move("Y");
      else Display.line(mrRegion, mrNumber);
    }
    return NEXT;
  }
}
