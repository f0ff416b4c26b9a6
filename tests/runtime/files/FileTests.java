import java.util.List;
import java.util.function.Consumer;

/** Runs the file and sort runtime tests; exits non-zero when a check fails. */
public final class FileTests {
  private FileTests() {}

  public static void main(String[] args) {
    Expect expect = new Expect();
    List<Consumer<Expect>> suites = List.of(FileNamesTest::run, PrintLayoutTest::run, FileStatusTest::run,
        VariableRecordTest::run, RelativeFileTest::run, IndexedFileTest::run, SortFileTest::run);
    for (Consumer<Expect> suite : suites) {
      try {
        suite.accept(expect);
      } catch (RuntimeException e) {
        expect.fail("suite aborted: " + e);
        e.printStackTrace();
      }
    }
    expect.cleanUp();
    for (String failure : expect.failures()) {
      System.out.println("FAIL " + failure);
    }
    System.out.println(expect.failures().isEmpty() ? "file runtime tests passed"
                                                   : expect.failures().size() + " failures");
    System.exit(expect.failures().isEmpty() ? 0 : 1);
  }
}
