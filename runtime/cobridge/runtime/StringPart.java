package cobridge.runtime;

/** One sending operand of STRING with its DELIMITED BY phrase (null delimiter: BY SIZE). */
public final class StringPart {
    final Object source;
    final Object delimiter;

    private StringPart(Object source, Object delimiter) {
        this.source = source;
        this.delimiter = delimiter;
    }

    /** {@code source} and {@code delimiter}: Field, String or Figurative. */
    public static StringPart of(Object source, Object delimiter) {
        return new StringPart(source, delimiter);
    }

    public static StringPart bySize(Object source) {
        return new StringPart(source, null);
    }
}
