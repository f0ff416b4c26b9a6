package cobridge.runtime;

/** Marks a statement the runnable form cannot carry out yet: reaching it stops the run loudly. */
public final class Unsupported {
    private Unsupported() {}

    public static void statement(String source, int line, String text) {
        throw new UnsupportedStatementException(
                "cobridge: not supported in runnable form: " + source + ":" + line + ": " + text);
    }
}
