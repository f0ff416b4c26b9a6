package cobridge.runtime;

import java.io.BufferedOutputStream;
import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.UncheckedIOException;

/**
 * DISPLAY: parts printed one after the other and a newline. Standard output is buffered and flushed
 * at exit and before ACCEPT and CALL; standard error is written at once.
 */
public final class Display {
    private Display() {}

    private static final OutputStream OUT = new BufferedOutputStream(new FileOutputStream(FileDescriptor.out), 1 << 16);
    private static final OutputStream ERR = new FileOutputStream(FileDescriptor.err);

    public static void line(Object... parts) {
        write(OUT, DisplayText.of(parts), true);
    }

    public static void noAdvancing(Object... parts) {
        write(OUT, DisplayText.of(parts), false);
    }

    public static void lineUpon(String device, Object... parts) {
        write(stream(device), DisplayText.of(parts), true);
    }

    public static void noAdvancingUpon(String device, Object... parts) {
        write(stream(device), DisplayText.of(parts), false);
    }

    private static OutputStream stream(String device) {
        String d = device.toUpperCase();
        return d.equals("SYSERR") || d.equals("STDERR") ? ERR : OUT;
    }

    private static void write(OutputStream s, byte[] text, boolean newline) {
        try {
            if (s == ERR) {
                OUT.flush();
            }
            s.write(text);
            if (newline) {
                s.write('\n');
            }
            if (s == ERR) {
                s.flush();
            }
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    /** Writes what DISPLAY buffered; done at exit and before ACCEPT and CALL. */
    public static void flush() {
        try {
            OUT.flush();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
