import cobridge.runtime.AlphanumericField;
import cobridge.runtime.Advancing;
import cobridge.runtime.CobolFile;
import cobridge.runtime.LineSequentialFile;
import cobridge.runtime.OpenMode;
import cobridge.runtime.SequentialFile;
import cobridge.runtime.Storage;
import java.nio.file.Path;

/**
 * WRITE ... ADVANCING on record sequential and line sequential files, byte for byte as cobc lays
 * them out: AFTER puts the motion first and leaves the line open (CLOSE ends it), BEFORE puts it
 * after the record, a plain WRITE ends a line sequential record with a line feed.
 */
final class PrintLayoutTest {
  private PrintLayoutTest() {}

  static void run(Expect expect) {
    expect.test("PrintLayout");
    // Writes: "TEXT/HOW" with HOW = A<n> after n lines, AP after page, B<n>, BP, "-" no phrase,
    // "EXTEND" closes the file and opens it EXTEND.
    Object[][] cases = {
      {8, "AB/A1 CD/A2 EF/AP GH/B2 IJ/BP KL/A0 MN/- /A1 OP/A1",
       "\nAB      \n\nCD      \fEF      GH      \n\nIJ      \f\rKL      MN      \n        \nOP      \n",
       "\nAB\n\nCD\fEFGH\n\nIJ\f\rKLMN\n\n\nOP\n"},
      {4, "AB/AP CD/B1 EF/- EXTEND GH/A1",
       "\fAB  CD  \nEF  \nGH  \n",
       "\fABCD\nEF\n\nGH\n"},
      {4, "AB/B1 CD/A1 EF/-",
       "AB  \n\nCD  EF  \n",
       "AB\n\nCDEF\n"},
      {4, "AB/- CD/-", "AB  CD  ", "AB\nCD\n"},
    };
    Path folder = expect.folder();
    int number = 0;
    for (Object[] c : cases) {
      number++;
      for (int kind = 0; kind < 2; kind++) {
        int length = (Integer) c[0];
        Storage area = new Storage(length);
        AlphanumericField record = new AlphanumericField(area, 0, length);
        Path path = folder.resolve("print" + number + "-" + kind);
        CobolFile file = kind == 0 ? new SequentialFile("PRINT-FILE", path.toString(), area, length)
                                   : new LineSequentialFile("PRINT-FILE", path.toString(), area, length);
        file.open(OpenMode.OUTPUT);
        for (String step : ((String) c[1]).split(" ")) {
          if (step.equals("EXTEND")) {
            file.close();
            file.open(OpenMode.EXTEND);
            continue;
          }
          String[] parts = step.split("/", -1);
          record.move(parts[0]);
          String how = parts[1];
          if (how.equals("-")) {
            file.write(record);
          } else {
            file.write(record, advancing(how));
          }
        }
        file.close();
        expect.bytes((kind == 0 ? "sequential " : "line sequential ") + c[1], (String) c[2 + kind],
                     Expect.read(path));
      }
    }
  }

  private static Advancing advancing(String how) {
    boolean after = how.charAt(0) == 'A';
    if (how.charAt(1) == 'P') {
      return after ? Advancing.afterPage() : Advancing.beforePage();
    }
    long lines = Long.parseLong(how.substring(1));
    return after ? Advancing.afterLines(lines) : Advancing.beforeLines(lines);
  }
}
