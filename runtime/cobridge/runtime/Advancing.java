package cobridge.runtime;

/**
 * The ADVANCING phrase of a WRITE to a print file. A file written this way is laid out as cobc
 * lays it out: AFTER n puts n line feeds before the record (n = 0 a carriage return), BEFORE n puts
 * them after it, PAGE is a form feed.
 */
public final class Advancing {
  final boolean after;
  final boolean page;
  final long lines;

  private Advancing(boolean after, boolean page, long lines) {
    this.after = after;
    this.page = page;
    this.lines = lines;
  }

  public static Advancing afterLines(long n) {
    return new Advancing(true, false, n);
  }

  public static Advancing beforeLines(long n) {
    return new Advancing(false, false, n);
  }

  public static Advancing afterPage() {
    return new Advancing(true, true, 0);
  }

  public static Advancing beforePage() {
    return new Advancing(false, true, 0);
  }

  /** The bytes that move the printer: a form feed, n line feeds, or a carriage return for zero. */
  byte[] motion() {
    if (page) {
      return new byte[] {'\f'};
    }
    if (lines <= 0) {
      return new byte[] {'\r'};
    }
    byte[] feeds = new byte[(int) Math.min(lines, 1_000_000)];
    java.util.Arrays.fill(feeds, (byte) '\n');
    return feeds;
  }
}
