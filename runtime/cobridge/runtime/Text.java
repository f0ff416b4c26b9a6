package cobridge.runtime;

import java.nio.charset.StandardCharsets;

/** COBOL text is bytes: literals of the Java source become their UTF-8 bytes, as cobc keeps source bytes. */
public final class Text {
    private Text() {}

    public static byte[] bytes(String s) {
        return s.getBytes(StandardCharsets.UTF_8);
    }

    public static String string(byte[] b) {
        return new String(b, StandardCharsets.UTF_8);
    }

    public static String string(byte[] b, int off, int len) {
        return new String(b, off, len, StandardCharsets.UTF_8);
    }
}
