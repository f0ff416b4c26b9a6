package cobridge.runtime;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.time.LocalDateTime;

/** ACCEPT from standard input, the date and time registers, the environment and the command line. */
public final class Accept {
    private Accept() {}

    /** One line of standard input, moved as an alphanumeric sender; at end of input, an empty line. */
    public static void fromInput(Field f) {
        Display.flush();
        byte[] line = readLine();
        if (line == null) {
            line = new byte[0];
        }
        Move.bytes(line, 0, line.length, f, f.category() != Category.GROUP);
    }

    private static byte[] readLine() {
        try {
            // System.in is read at each ACCEPT (not kept), so a run's standard input can be replaced.
            InputStream in = System.in;
            ByteArrayOutputStream b = new ByteArrayOutputStream();
            int c = in.read();
            if (c < 0) {
                return null;
            }
            while (c >= 0 && c != '\n') {
                b.write(c);
                c = in.read();
            }
            // A carriage return before the newline stays part of the line, as cobc reads it.
            return b.toByteArray();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    /** FROM DATE: YYMMDD. */
    public static void date(Field f) {
        date(f, false);
    }

    /** FROM DATE [YYYYMMDD]. */
    public static void date(Field f, boolean yyyymmdd) {
        LocalDateTime now = LocalDateTime.now();
        String y = String.format("%04d", now.getYear());
        f.move((yyyymmdd ? y : y.substring(2)) + String.format("%02d%02d", now.getMonthValue(), now.getDayOfMonth()));
    }

    /** FROM DAY [YYYYDDD]. */
    public static void day(Field f, boolean yyyyddd) {
        LocalDateTime now = LocalDateTime.now();
        String y = String.format("%04d", now.getYear());
        f.move((yyyyddd ? y : y.substring(2)) + String.format("%03d", now.getDayOfYear()));
    }

    public static void day(Field f) {
        day(f, false);
    }

    /** FROM DAY-OF-WEEK: 1 (Monday) to 7. */
    public static void dayOfWeek(Field f) {
        f.move(Integer.toString(LocalDateTime.now().getDayOfWeek().getValue()));
    }

    /** FROM TIME: HHMMSSss. */
    public static void time(Field f) {
        LocalDateTime now = LocalDateTime.now();
        f.move(String.format("%02d%02d%02d%02d", now.getHour(), now.getMinute(), now.getSecond(),
                now.getNano() / 10_000_000));
    }

    /** FROM ENVIRONMENT name: the variable's value, or spaces when it is not set. */
    public static void fromEnvironment(Field f, String name) {
        String v = System.getenv(name.trim());
        f.move(v == null ? "" : v);
    }

    public static void commandLine(Field f) {
        f.move(String.join(" ", CommandLine.get()));
    }
}
