import cobridge.runtime.AccessMode;
import cobridge.runtime.AlphanumericField;
import cobridge.runtime.CobolFile;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.OpenMode;
import cobridge.runtime.RelativeFile;
import cobridge.runtime.StartCondition;
import cobridge.runtime.Storage;
import java.nio.file.Path;

/** Relative files in cobc's slot layout, with the keys and statuses cobc gives. */
final class RelativeFileTest {
  private RelativeFileTest() {}

  static void run(Expect expect) {
    expect.test("RelativeFile");
    Path path = expect.folder().resolve("rel.dat");
    Storage area = new Storage(3);
    AlphanumericField record = new AlphanumericField(area, 0, 3);
    Storage keyArea = new Storage(2);
    NumericDisplayField key = new NumericDisplayField(keyArea, 0, 2, 0, false);
    Storage statusArea = new Storage(2);
    AlphanumericField status = new AlphanumericField(statusArea, 0, 2);

    CobolFile file = new RelativeFile("R", path.toString(), area, 3, key).access(AccessMode.DYNAMIC).fileStatus(status);
    file.open(OpenMode.OUTPUT);
    String[][] writes = {{"3", "CCC", "00"}, {"1", "AAA", "00"}, {"3", "DUP", "22"}, {"0", "ZER", "24"}, {"4", "DDD", "00"}};
    for (String[] w : writes) {
      key.move(Long.parseLong(w[0]));
      record.move(w[1]);
      expect.equal("WRITE slot " + w[0], w[2], file.write(record, true));
    }
    file.close();
    expect.bytes("slots: length little-endian, then the record; empty slots zero",
        "\3\0\0\0\0\0\0\0AAA" + "\0\0\0\0\0\0\0\0\0\0\0" + "\3\0\0\0\0\0\0\0CCC" + "\3\0\0\0\0\0\0\0DDD",
        Expect.read(path));

    file.open(OpenMode.I_O);
    key.move(2L);
    expect.equal("READ of an empty slot", "23", file.readKey(true));
    key.move(9L);
    expect.equal("READ past the last slot", "23", file.readKey(true));
    key.move(3L);
    expect.equal("READ slot 3", "00", file.readKey(true));
    expect.equal("record 3", "CCC", new String(record.bytes()));
    expect.equal("DELETE slot 3", "00", file.delete(true));
    expect.equal("DELETE of the empty slot: cobc says nothing", "00", file.delete(true));
    key.move(2L);
    expect.equal("REWRITE of an empty slot: nothing written, no error", "00", file.rewrite(record, true));
    key.move(7L);
    expect.equal("DELETE past the end", "23", file.delete(true));
    key.move(2L);
    expect.equal("START > 2", "00", file.start(StartCondition.GREATER, true));
    expect.equal("START leaves the key", 2L, key.longValue());
    expect.equal("READ NEXT after START", "00", file.read(true));
    expect.equal("skips the deleted slot", "DDD", new String(record.bytes()));
    expect.equal("READ NEXT sets the key", 4L, key.longValue());
    expect.equal("then the end", "10", file.read(true));
    key.move(1L);
    file.readKey(true);
    record.move("NEW");
    expect.equal("REWRITE by key", "00", file.rewrite(record, true));
    file.close();
    expect.bytes("deleted slot keeps its bytes with a zero length",
        "\3\0\0\0\0\0\0\0NEW" + "\0\0\0\0\0\0\0\0\0\0\0" + "\0\0\0\0\0\0\0\0CCC" + "\3\0\0\0\0\0\0\0DDD",
        Expect.read(path));

    CobolFile sequential = new RelativeFile("S", path.toString(), area, 3, key).fileStatus(status);
    sequential.open(OpenMode.EXTEND);
    record.move("EEE");
    sequential.write(record);
    expect.equal("sequential WRITE sets the key to the new slot", 5L, key.longValue());
    sequential.close();
  }
}
