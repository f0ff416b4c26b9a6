import cobridge.runtime.AccessMode;
import cobridge.runtime.AlphanumericField;
import cobridge.runtime.IndexedFile;
import cobridge.runtime.OpenMode;
import cobridge.runtime.StartCondition;
import cobridge.runtime.Storage;
import java.nio.file.Path;

/** Indexed files: key order, alternate keys with duplicates in write order, START, statuses. */
final class IndexedFileTest {
  private IndexedFileTest() {}

  static void run(Expect expect) {
    expect.test("IndexedFile");
    Path path = expect.folder().resolve("idx.dat");
    Storage area = new Storage(8);
    AlphanumericField record = new AlphanumericField(area, 0, 8);
    AlphanumericField id = new AlphanumericField(area, 0, 3);
    AlphanumericField city = new AlphanumericField(area, 3, 5);
    AlphanumericField cityInitial = new AlphanumericField(area, 3, 1);
    Storage statusArea = new Storage(2);
    AlphanumericField status = new AlphanumericField(statusArea, 0, 2);

    IndexedFile file = new IndexedFile("I", path.toString(), area, 8, id, false).alternateKey(city, true);
    file.access(AccessMode.DYNAMIC).fileStatus(status);
    file.open(OpenMode.OUTPUT);
    String[][] writes = {{"300ROME ", "00"}, {"100PARIS", "00"}, {"200ROME ", "02"}, {"100LIMA ", "22"}};
    for (String[] w : writes) {
      record.move(w[0]);
      expect.equal("WRITE " + w[0], w[1], file.write(record, true));
    }
    file.close();

    file.open(OpenMode.I_O);
    expect.equal("primary key order", "100PARIS|200ROME |300ROME |", readAll(file, record));
    city.move("ROME");
    expect.equal("READ by alternate key", "00", file.readKey(city, true));
    expect.equal("first of the duplicates is the first written", "300ROME ", new String(record.bytes()));
    expect.equal("READ NEXT follows the alternate key", "00", file.read(true));
    expect.equal("then the second duplicate", "200ROME ", new String(record.bytes()));
    cityInitial.move("P");
    expect.equal("START on the first byte of the alternate key", "00",
                 file.start(StartCondition.NOT_LESS, cityInitial, true));
    expect.equal("from P on", "100PARIS|300ROME |200ROME |", readAll(file, record));
    id.move("250");
    expect.equal("START > 250", "00", file.start(StartCondition.GREATER, id, true));
    file.read(true);
    expect.equal("next key after 250", "300", new String(id.bytes()));
    id.move("999");
    expect.equal("START past every key", "23", file.start(StartCondition.NOT_LESS, id, true));
    expect.equal("READ NEXT after a failed START", "46", file.read(true));
    id.move("200");
    file.readKey(true);
    expect.equal("REWRITE that keeps a repeated alternate key", "00", file.rewrite(record, true));
    city.move("OSLO");
    expect.equal("REWRITE to an alternate key nobody has", "00", file.rewrite(record, true));
    id.move("300");
    file.readKey(true);
    city.move("PARIS");
    expect.equal("REWRITE to an alternate key another record has", "02", file.rewrite(record, true));
    city.move("PARIS");
    file.readKey(city, true);
    expect.equal("a record rewritten to an existing alternate key comes after its duplicates",
                 "100PARIS|300PARIS|", new String(record.bytes()) + "|" + readAll(file, record));
    id.move("100");
    expect.equal("DELETE by key", "00", file.delete(true));
    expect.equal("DELETE of a missing key", "23", file.delete(true));
    file.close();

    IndexedFile reopened = new IndexedFile("I", path.toString(), area, 8, id, false).alternateKey(city, true);
    reopened.fileStatus(status);
    reopened.open(OpenMode.INPUT);
    expect.equal("records kept across CLOSE and OPEN", "200OSLO |300PARIS|", readAll(reopened, record));
    reopened.close();

    IndexedFile sequential = new IndexedFile("S", path.toString(), area, 8, id, false);
    sequential.fileStatus(status);
    sequential.open(OpenMode.OUTPUT);
    record.move("200AAAAA");
    sequential.write(record, true);
    record.move("100BBBBB");
    expect.equal("sequential WRITE out of key order", "21", sequential.write(record, true));
    sequential.close();
    sequential.open(OpenMode.I_O);
    sequential.read(true);
    id.move("999");
    expect.equal("sequential REWRITE with another key", "21", sequential.rewrite(record, true));
    sequential.close();
  }

  /** The records from the current position on, a bar after each. */
  private static String readAll(IndexedFile file, AlphanumericField record) {
    StringBuilder out = new StringBuilder();
    for (int guard = 0; guard < 20 && file.read(true).equals("00"); guard++) {
      out.append(new String(record.bytes(), java.nio.charset.StandardCharsets.ISO_8859_1)).append('|');
    }
    return out.toString();
  }
}
