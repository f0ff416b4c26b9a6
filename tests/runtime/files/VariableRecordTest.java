import cobridge.runtime.AlphanumericField;
import cobridge.runtime.CobolFile;
import cobridge.runtime.LineSequentialFile;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.OpenMode;
import cobridge.runtime.SequentialFile;
import cobridge.runtime.Storage;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Variable-length records: cobc's four-byte header on record sequential files, DEPENDING ON set
 * by READ, short records leaving the rest of the area alone, line sequential lines padded and cut.
 */
final class VariableRecordTest {
  private VariableRecordTest() {}

  static void run(Expect expect) {
    expect.test("VariableRecord");
    Path folder = expect.folder();
    Path path = folder.resolve("var.dat");
    Storage area = new Storage(10);
    AlphanumericField whole = new AlphanumericField(area, 0, 10);
    AlphanumericField shortRecord = new AlphanumericField(area, 0, 3);
    Storage lengthArea = new Storage(2);
    NumericDisplayField length = new NumericDisplayField(lengthArea, 0, 2, 0, false);

    CobolFile twoSizes = new SequentialFile("F", path.toString(), area, 10).varying(3, null);
    twoSizes.open(OpenMode.OUTPUT);
    whole.move("ABCDEFGHIJ");
    twoSizes.write(whole);
    shortRecord.move("XYZ");
    twoSizes.write(shortRecord);
    twoSizes.close();
    expect.bytes("record of each written size", "\0\n\0\0ABCDEFGHIJ\0\3\0\0XYZ", Expect.read(path));

    CobolFile reader = new SequentialFile("F", path.toString(), area, 10).varying(3, length);
    reader.open(OpenMode.INPUT);
    whole.move("**********");
    reader.read();
    expect.equal("length read", 10L, length.longValue());
    whole.move("**********");
    reader.read();
    expect.equal("short record leaves the rest of the area", "XYZ*******", new String(whole.bytes()));
    expect.equal("DEPENDING ON follows", 3L, length.longValue());
    expect.equal("then the end", "10", reader.read(true));
    reader.close();

    CobolFile depending = new SequentialFile("F", path.toString(), area, 10).varying(2, length);
    depending.open(OpenMode.OUTPUT);
    whole.move("0123456789");
    length.move(4L);
    depending.write(whole);
    length.move(40L);
    expect.equal("too long is written at the largest size", "00", depending.write(whole));
    length.move(1L);
    Storage statusArea = new Storage(2);
    depending.fileStatus(new AlphanumericField(statusArea, 0, 2));
    expect.equal("shorter than the smallest size", "44", depending.write(whole));
    depending.close();
    expect.bytes("DEPENDING ON sizes", "\0\4\0\0" + "0123" + "\0\n\0\0" + "0123456789", Expect.read(path));

    Path text = folder.resolve("lines.txt");
    try {
      Files.write(text, "SH\rORT\nA LINE LONGER THAN TEN\r\n\nLA\tST\r\r".getBytes("ISO-8859-1"));
    } catch (java.io.IOException e) {
      throw new java.io.UncheckedIOException(e);
    }
    CobolFile lines = new LineSequentialFile("L", text.toString(), area, 10).varying(0, length);
    lines.open(OpenMode.INPUT);
    String[][] expected = {{"SHORT     ", "5"}, {"A LINE LON", "10"}, {"          ", "0"}, {"LA\tST     ", "5"}};
    for (String[] line : expected) {
      whole.move("##########");
      expect.equal("line status", "00", lines.read());
      expect.equal("line", line[0], new String(whole.bytes()));
      expect.equal("line length", Long.parseLong(line[1]), length.longValue());
    }
    expect.equal("no line feed after the last line: still a record, then the end", "10", lines.read(true));
    lines.close();
  }
}
