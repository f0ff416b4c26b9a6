import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/** Collects failed checks of the file and sort tests, and gives each test a scratch folder. */
final class Expect {
  private final List<String> failures = new ArrayList<>();
  private final List<Path> folders = new ArrayList<>();
  private String test = "";

  void test(String name) {
    test = name;
  }

  void equal(String what, Object expected, Object actual) {
    if (expected == null ? actual != null : !expected.equals(actual)) {
      failures.add(test + ": " + what + ": expected [" + expected + "] but got [" + actual + "]");
    }
  }

  void bytes(String what, String expected, byte[] actual) {
    equal(what, printable(expected.getBytes(StandardCharsets.ISO_8859_1)), printable(actual));
  }

  void fail(String what) {
    failures.add(test + ": " + what);
  }

  List<String> failures() {
    return failures;
  }

  /** A new empty folder, removed when the run ends. */
  Path folder() {
    try {
      Path folder = Files.createTempDirectory("cobridge-files-test");
      folders.add(folder);
      return folder;
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  void cleanUp() {
    for (Path folder : folders) {
      try (Stream<Path> paths = Files.walk(folder)) {
        paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
      } catch (IOException ignored) {
        // A scratch folder left in /tmp harms nothing.
      }
    }
  }

  static byte[] read(Path path) {
    try {
      return Files.readAllBytes(path);
    } catch (IOException e) {
      return ("(missing " + path.getFileName() + ")").getBytes(StandardCharsets.ISO_8859_1);
    }
  }

  /** Bytes shown with control characters spelled out, so that a difference can be read. */
  static String printable(byte[] bytes) {
    StringBuilder out = new StringBuilder();
    for (byte b : bytes) {
      int c = b & 0xff;
      if (c == '\n') {
        out.append("\\n");
      } else if (c == '\r') {
        out.append("\\r");
      } else if (c == '\f') {
        out.append("\\f");
      } else if (c < 0x20 || c >= 0x7f) {
        out.append(String.format("\\x%02x", c));
      } else {
        out.append((char) c);
      }
    }
    return out.toString();
  }
}
