import cobridge.runtime.AlphanumericField;
import cobridge.runtime.CobolFile;
import cobridge.runtime.CobolRuntimeException;
import cobridge.runtime.LineSequentialFile;
import cobridge.runtime.OpenMode;
import cobridge.runtime.SequentialFile;
import cobridge.runtime.Storage;
import java.nio.file.Path;

/**
 * FILE STATUS after misuse, as cobc sets it, and when an unsuccessful status stops the run: only
 * when no phrase, no FILE STATUS item and no USE procedure handles it.
 */
final class FileStatusTest {
  private FileStatusTest() {}

  static void run(Expect expect) {
    expect.test("FileStatus");
    Path folder = expect.folder();
    Storage area = new Storage(6);
    AlphanumericField record = new AlphanumericField(area, 0, 6);
    Storage statusArea = new Storage(2);
    AlphanumericField status = new AlphanumericField(statusArea, 0, 2);
    String missing = folder.resolve("missing.dat").toString();
    String data = folder.resolve("data.dat").toString();

    CobolFile file = new SequentialFile("F", missing, area, 6).fileStatus(status);
    expect.equal("OPEN INPUT of a missing file", "35", file.open(OpenMode.INPUT));
    expect.equal("FILE STATUS item follows", "35", new String(status.bytes()));
    expect.equal("CLOSE of a file not open", "42", file.close());
    expect.equal("READ of a file not open", "47", file.read());
    expect.equal("WRITE of a file not open", "48", file.write(record));
    expect.equal("REWRITE of a file not open", "49", file.rewrite(record));

    expect.equal("OPEN EXTEND of a missing file", "35", file.open(OpenMode.EXTEND));
    expect.equal("OPEN I-O of a missing file", "35", file.open(OpenMode.I_O));
    CobolFile nowhere = new SequentialFile("F", folder.resolve("no/such/folder.dat").toString(), area, 6)
        .fileStatus(status);
    expect.equal("OPEN OUTPUT in a missing folder", "30", nowhere.open(OpenMode.OUTPUT));

    CobolFile optional = new SequentialFile("F", missing, area, 6).fileStatus(status).optional();
    expect.equal("OPEN INPUT of a missing OPTIONAL file", "05", optional.open(OpenMode.INPUT));
    expect.equal("it reads as empty", "10", optional.read(true));
    expect.equal("and then as past the end", "46", optional.read(true));
    optional.close();
    expect.equal("OPTIONAL file not created by OPEN INPUT", false, new java.io.File(missing).exists());
    expect.equal("OPEN I-O of a missing OPTIONAL file", "05", optional.open(OpenMode.I_O));
    expect.equal("WRITE of an I-O sequential file", "48", optional.write(record));
    optional.close();
    expect.equal("OPEN I-O created it", true, new java.io.File(missing).exists());
    expect.equal("so OPEN EXTEND finds it", "00", optional.open(OpenMode.EXTEND));
    optional.close();
    new java.io.File(missing).delete();

    CobolFile out = new SequentialFile("F", data, area, 6).fileStatus(status);
    expect.equal("OPEN OUTPUT", "00", out.open(OpenMode.OUTPUT));
    expect.equal("OPEN twice", "41", out.open(OpenMode.OUTPUT));
    record.move("FIRST");
    out.write(record);
    record.move("SECOND");
    out.write(record);
    expect.equal("READ of an OUTPUT file", "47", out.read());
    expect.equal("REWRITE of an OUTPUT file", "49", out.rewrite(record));
    out.close();
    expect.equal("OPEN I-O", "00", out.open(OpenMode.I_O));
    expect.equal("REWRITE before a READ", "43", out.rewrite(record));
    expect.equal("WRITE of an I-O sequential file", "48", out.write(record));
    out.read();
    record.move("CHANGE");
    expect.equal("REWRITE after READ", "00", out.rewrite(record));
    expect.equal("a second REWRITE needs another READ", "43", out.rewrite(record));
    out.read();
    expect.equal("READ at the end", "10", out.read(true));
    expect.equal("READ after the end", "46", out.read(true));
    out.close();
    expect.bytes("REWRITE replaced the first record in place", "CHANGESECOND", Expect.read(Path.of(data)));

    CobolFile extend = new SequentialFile("F", data, area, 6).fileStatus(status);
    extend.open(OpenMode.EXTEND);
    record.move("THIRD");
    extend.write(record);
    expect.equal("CLOSE WITH LOCK", "00", extend.closeWithLock());
    expect.equal("OPEN after CLOSE WITH LOCK", "38", extend.open(OpenMode.INPUT));
    expect.bytes("EXTEND appends", "CHANGESECONDTHIRD ", Expect.read(Path.of(data)));

    // No FILE STATUS, no phrase, no USE procedure: the run stops with cobc's message.
    CobolFile bare = new LineSequentialFile("IN-FILE", missing, area, 6);
    try {
      bare.open(OpenMode.INPUT);
      expect.fail("an unhandled 35 must stop the run");
    } catch (CobolRuntimeException stop) {
      expect.equal("message", "file does not exist (status = 35) for file IN-FILE",
          stop.getMessage().substring(0, Math.min(stop.getMessage().length(), 50)));
    }
    Path lines = folder.resolve("lines.txt");
    try {
      java.nio.file.Files.write(lines, "ONE\nTWO\n".getBytes("ISO-8859-1"));
    } catch (java.io.IOException e) {
      throw new java.io.UncheckedIOException(e);
    }
    CobolFile atEnd = new LineSequentialFile("IN-FILE", lines.toString(), area, 6);
    atEnd.open(OpenMode.INPUT);
    atEnd.read();
    atEnd.read();
    expect.equal("AT END phrase handles 10", "10", atEnd.read(true));
    try {
      atEnd.read();
      expect.fail("a 46 without FILE STATUS must stop the run, even with AT END");
    } catch (CobolRuntimeException stop) {
      expect.equal("the status is still set", "46", atEnd.status());
    }
    atEnd.close();

    int[] ran = {0};
    CobolFile declared = new SequentialFile("F", missing, area, 6).declarative(() -> ran[0]++);
    expect.equal("USE procedure: status returned", "35", declared.open(OpenMode.INPUT));
    declared.read(true);
    expect.equal("USE procedure ran for 35 and for 47 despite AT END", 2, ran[0]);
  }
}
