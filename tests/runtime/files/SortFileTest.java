import cobridge.runtime.AlphanumericField;
import cobridge.runtime.CobolFile;
import cobridge.runtime.LineSequentialFile;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.OpenMode;
import cobridge.runtime.SignMode;
import cobridge.runtime.SortFile;
import cobridge.runtime.Storage;
import java.nio.file.Path;

/** SORT and MERGE: keys by kind and direction, equal keys in release order, USING and GIVING. */
final class SortFileTest {
  private SortFileTest() {}

  static void run(Expect expect) {
    expect.test("SortFile");
    Storage area = new Storage(7);
    AlphanumericField record = new AlphanumericField(area, 0, 7);
    AlphanumericField region = new AlphanumericField(area, 0, 1);
    NumericDisplayField amount = new NumericDisplayField(area, 1, 3, 0, true, SignMode.LEADING_SEPARATE);
    AlphanumericField tag = new AlphanumericField(area, 5, 2);
    SortFile sort = new SortFile("SD", area, 7);

    sort.begin().ascending(region).descending(amount);
    String[] released = {"B+005t1", "A-010t2", "B+005t3", "A+000t4", "B-005t5", "A-010t6", "B+005t7"};
    for (String r : released) {
      record.move(r);
      sort.release();
    }
    StringBuilder order = new StringBuilder();
    while (sort.returnRecord()) {
      order.append(new String(tag.bytes())).append(' ');
    }
    sort.end();
    expect.equal("region up, signed amount down by value, ties in release order",
                 "t4 t2 t6 t1 t3 t7 t5 ", order.toString());
    expect.equal("RETURN after the end", false, sort.returnRecord());

    Path folder = expect.folder();
    Path in = folder.resolve("in.txt");
    Path out = folder.resolve("out.txt");
    try {
      java.nio.file.Files.write(in, "C+001x1\nA+002x2\nC+001x3\n".getBytes("ISO-8859-1"));
    } catch (java.io.IOException e) {
      throw new java.io.UncheckedIOException(e);
    }
    Storage fileArea = new Storage(7);
    CobolFile input = new LineSequentialFile("IN", in.toString(), fileArea, 7);
    CobolFile output = new LineSequentialFile("OUT", out.toString(), new Storage(7), 7);
    sort.begin().ascending(region).descending(amount);
    sort.using(input);
    sort.giving(output);
    sort.end();
    expect.bytes("USING / GIVING", "A+002x2\nC+001x1\nC+001x3\n", Expect.read(out));

    // MERGE takes equal keys from the files in the order USING names them.
    Path second = folder.resolve("second.txt");
    try {
      java.nio.file.Files.write(second, "A+002y1\nD+000y2\n".getBytes("ISO-8859-1"));
    } catch (java.io.IOException e) {
      throw new java.io.UncheckedIOException(e);
    }
    SortFile merge = new SortFile("MD", area, 7);
    merge.begin().ascending(region);
    merge.using(new LineSequentialFile("A", second.toString(), new Storage(7), 7),
                new LineSequentialFile("B", out.toString(), new Storage(7), 7));
    StringBuilder merged = new StringBuilder();
    while (merge.returnRecord()) {
      merged.append(new String(tag.bytes())).append(' ');
    }
    merge.end();
    expect.equal("MERGE order", "y1 x2 x1 x3 y2 ", merged.toString());
  }
}
