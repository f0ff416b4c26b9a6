package cobridge.runtime;

import java.math.BigDecimal;

/** The bytes an operand of STRING, UNSTRING and INSPECT stands for. */
final class Operand {
    private Operand() {}

    /** Field, String, Figurative (one character), or a number (its digits). */
    static byte[] bytes(Object o) {
        if (o instanceof Field) {
            Field f = (Field) o;
            if (f.category() == Category.NUMERIC && !(f instanceof NumericDisplayField)) {
                return Move.digitsText((NumericField) f);
            }
            return f.bytes();
        }
        if (o instanceof String) {
            return Text.bytes((String) o);
        }
        if (o instanceof Figurative) {
            return new byte[] {((Figurative) o).fill()};
        }
        if (o instanceof BigDecimal) {
            return Text.bytes(((BigDecimal) o).abs().toPlainString());
        }
        return Text.bytes(String.valueOf(o));
    }

    /** A replacement: a figurative constant is repeated to the length of what it replaces. */
    static byte[] replacement(Object o, int length) {
        if (o instanceof Figurative) {
            byte[] b = new byte[length];
            java.util.Arrays.fill(b, ((Figurative) o).fill());
            return b;
        }
        return bytes(o);
    }

    /** First index of {@code pattern} in {@code data[from, to)}, or -1. */
    static int indexOf(byte[] data, int from, int to, byte[] pattern) {
        outer:
        for (int i = from; i + pattern.length <= to; i++) {
            for (int k = 0; k < pattern.length; k++) {
                if (data[i + k] != pattern[k]) {
                    continue outer;
                }
            }
            return i;
        }
        return -1;
    }

    static boolean matchesAt(byte[] data, int at, int to, byte[] pattern) {
        if (at + pattern.length > to) {
            return false;
        }
        for (int k = 0; k < pattern.length; k++) {
            if (data[at + k] != pattern[k]) {
                return false;
            }
        }
        return true;
    }
}
