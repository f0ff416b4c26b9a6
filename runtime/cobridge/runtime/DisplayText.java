package cobridge.runtime;

import java.io.ByteArrayOutputStream;
import java.math.BigDecimal;

/**
 * The bytes DISPLAY prints for its operands: a Field its display form, a String its bytes (a numeric
 * literal comes as its source spelling), a Figurative one character, a number as cobc prints a
 * numeric function result.
 */
public final class DisplayText {
    private DisplayText() {}

    public static byte[] of(Object... parts) {
        if (parts.length == 1 && parts[0] instanceof Field) {
            return ((Field) parts[0]).displayBytes();
        }
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        for (Object p : parts) {
            byte[] bytes = part(p);
            b.write(bytes, 0, bytes.length);
        }
        return b.toByteArray();
    }

    private static byte[] part(Object p) {
        if (p instanceof Field) {
            return ((Field) p).displayBytes();
        }
        if (p instanceof String) {
            return Text.bytes((String) p);
        }
        if (p instanceof Figurative) {
            return new byte[] {((Figurative) p).fill()};
        }
        if (p instanceof BigDecimal) {
            return Text.bytes(number((BigDecimal) p));
        }
        if (p instanceof byte[]) {
            return (byte[]) p;
        }
        return Text.bytes(String.valueOf(p));
    }

    /**
     * A computed number (a numeric function's result): without trailing zeros after the point, padded
     * with leading zeros to nine digits, or twenty when nine are too few; a minus when negative, no plus.
     */
    static String number(BigDecimal v) {
        BigDecimal s = v.signum() == 0 ? BigDecimal.ZERO : v.stripTrailingZeros();
        if (s.scale() < 0) {
            s = s.setScale(0);
        }
        StringBuilder digits = new StringBuilder(s.unscaledValue().abs().toString());
        int scale = s.scale();
        int width = digits.length() <= 9 ? 9 : 20;
        while (digits.length() < Math.max(width, scale + 1)) {
            digits.insert(0, '0');
        }
        if (scale > 0) {
            digits.insert(digits.length() - scale, '.');
        }
        return (s.signum() < 0 ? "-" : "") + digits;
    }
}
