package cobridge.runtime;

/**
 * DISPLAY: parts printed one after the other and a newline. A Field prints its display bytes, a
 * String its bytes (numeric literals are passed as their source spelling), a Figurative one
 * character, a BigDecimal or Long as cobc prints a numeric function result.
 */
public final class Display {
    private Display() {}

    public static void line(Object... parts) {
        throw new UnsupportedOperationException("DISPLAY");
    }

    public static void noAdvancing(Object... parts) {
        throw new UnsupportedOperationException("DISPLAY");
    }

    public static void lineUpon(String device, Object... parts) {
        throw new UnsupportedOperationException("DISPLAY");
    }

    public static void noAdvancingUpon(String device, Object... parts) {
        throw new UnsupportedOperationException("DISPLAY");
    }

    /** Writes what DISPLAY buffered; done at exit and before ACCEPT and CALL. */
    public static void flush() {}
}
