package com.migrated;

import cobridge.runtime.*;

public final class Sortsale extends CobolProgram {
  private final Storage inArea = new Storage(13);
  final AlphanumericField inRec = new AlphanumericField(inArea, 0, 13);
  private final Storage outArea = new Storage(13);
  private final Storage seqArea = new Storage(13);
  private final Storage sortArea = new Storage(13);
  final AlphanumericField srRegion = new AlphanumericField(sortArea, 0, 1);
  final NumericDisplayField srWeek = new NumericDisplayField(sortArea, 1, 4, 0, false);
  final NumericDisplayField srAmount = new NumericDisplayField(sortArea, 5, 4, 0, true, SignMode.LEADING_SEPARATE);
  final CobolFile salesIn = new LineSequentialFile("SALES-IN", "sales.txt", inArea, 13);
  final CobolFile salesOut = new LineSequentialFile("SALES-OUT", "sorted.txt", outArea, 13);
  final CobolFile salesSeq = new SequentialFile("SALES-SEQ", "sorted.dat", seqArea, 13);
  final SortFile sortWork = new SortFile("SORT-WORK", sortArea, 13);

  public static void main(String[] args) { CobolProgram.runMain(new Sortsale(), args); }
  @Override protected void initializeStorage() {}
  @Override protected int paragraphCount() { return 1; }
  @Override protected int runParagraph(int p) {
    sortWork.begin().ascending(srRegion).descending(srAmount).ascending(srWeek);
    sortWork.using(salesIn);
    sortWork.giving(salesOut, salesSeq);
    sortWork.end();
    Display.line("SORTED");
    stopRun();
    return NEXT;
  }
}
