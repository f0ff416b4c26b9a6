package cobridge.runtime;

/** ACCEPT from standard input, the date and time registers, the environment and the command line. */
public final class Accept {
    private Accept() {}

    public static void fromInput(Field f) {
        throw new UnsupportedOperationException("ACCEPT");
    }

    /** FROM DATE: YYMMDD. */
    public static void date(Field f) {
        date(f, false);
    }

    /** FROM DATE [YYYYMMDD]. */
    public static void date(Field f, boolean yyyymmdd) {
        throw new UnsupportedOperationException("ACCEPT");
    }

    /** FROM DAY [YYYYDDD]. */
    public static void day(Field f, boolean yyyyddd) {
        throw new UnsupportedOperationException("ACCEPT");
    }

    /** FROM DAY-OF-WEEK: 1 (Monday) to 7. */
    public static void dayOfWeek(Field f) {
        throw new UnsupportedOperationException("ACCEPT");
    }

    /** FROM TIME: HHMMSSss. */
    public static void time(Field f) {
        throw new UnsupportedOperationException("ACCEPT");
    }

    public static void fromEnvironment(Field f, String name) {
        throw new UnsupportedOperationException("ACCEPT");
    }

    public static void commandLine(Field f) {
        throw new UnsupportedOperationException("ACCEPT");
    }
}
