package cobridge.runtime;

import java.math.BigDecimal;

/**
 * Relation conditions: numeric when both sides are numeric, otherwise alphanumeric with the shorter
 * side padded with spaces (a numeric item compared with an alphanumeric one as its digits); a
 * figurative constant is its character repeated. Results are <0, 0, >0.
 */
public final class Compare {
    private Compare() {}

    public static int compare(Field a, Field b) {
        if (a.category() == Category.NUMERIC && b.category() == Category.NUMERIC) {
            return numeric((NumericField) a, (NumericField) b);
        }
        byte[] ab = alphanumericBytes(a);
        byte[] bb = alphanumericBytes(b);
        return bytes(ab, 0, ab.length, bb, 0, bb.length);
    }

    public static int compare(Field a, String literal) {
        byte[] ab = alphanumericBytes(a);
        byte[] lb = Text.bytes(literal);
        return bytes(ab, 0, ab.length, lb, 0, lb.length);
    }

    public static int compare(Field a, BigDecimal number) {
        if (a.category() == Category.NUMERIC) {
            return ((NumericField) a).value().compareTo(number);
        }
        return compare(a, number.abs().toPlainString());
    }

    public static int compare(Field a, long number) {
        if (a.category() == Category.NUMERIC) {
            NumericField n = (NumericField) a;
            if (n.small() && n.scale == 0) {
                return Long.compare(n.unscaled(), number);
            }
            return n.value().compareTo(BigDecimal.valueOf(number));
        }
        return compare(a, Long.toString(Math.abs(number)));
    }

    public static int compare(Field a, Figurative f) {
        if (f == Figurative.ZEROS && a.category() == Category.NUMERIC) {
            return ((NumericField) a).signum();
        }
        byte[] ab = alphanumericBytes(a);
        int fill = f.fill() & 0xFF;
        for (byte x : ab) {
            int c = Integer.compare(x & 0xFF, fill);
            if (c != 0) {
                return c;
            }
        }
        return 0;
    }

    /** Comparison with ALL literal: the literal repeated to the item's length. */
    public static int compareAll(Field a, String literal) {
        byte[] ab = alphanumericBytes(a);
        byte[] p = Text.bytes(literal);
        for (int i = 0; i < ab.length; i++) {
            int c = Integer.compare(ab[i] & 0xFF, p[i % p.length] & 0xFF);
            if (c != 0) {
                return c;
            }
        }
        return 0;
    }

    public static int compare(BigDecimal a, BigDecimal b) {
        return a.compareTo(b);
    }

    /** Compares against any operand kind the generator holds (Field, String, Long, BigDecimal, Figurative). */
    public static int compare(Field a, Object b) {
        if (b instanceof Field) {
            return compare(a, (Field) b);
        }
        if (b instanceof String) {
            return compare(a, (String) b);
        }
        if (b instanceof Long || b instanceof Integer) {
            return compare(a, ((Number) b).longValue());
        }
        if (b instanceof BigDecimal) {
            return compare(a, (BigDecimal) b);
        }
        if (b instanceof Figurative) {
            return compare(a, (Figurative) b);
        }
        throw new CobolRuntimeException("cannot compare with " + b);
    }

    /** Level-88 test: the item equals one of the values (Field, String, Long, BigDecimal, Figurative). */
    public static boolean equalsAny(Field f, Object... values) {
        for (Object v : values) {
            if (compare(f, v) == 0) {
                return true;
            }
        }
        return false;
    }

    /** Level-88 THRU range: lo <= item <= hi. */
    public static boolean inRange(Field f, Object lo, Object hi) {
        return compare(f, lo) >= 0 && compare(f, hi) <= 0;
    }

    private static int numeric(NumericField a, NumericField b) {
        if (a.small() && b.small()) {
            long x = a.unscaled();
            long y = b.unscaled();
            if (a.scale == b.scale) {
                return Long.compare(x, y);
            }
            int k = Math.abs(a.scale - b.scale);
            if (k <= 18) {
                long p = Pow10.LONG[k];
                long big = a.scale < b.scale ? x : y;
                long hi = Math.multiplyHigh(big, p);
                long lo = big * p;
                if ((hi == 0 && lo >= 0) || (hi == -1 && lo < 0)) {
                    return a.scale < b.scale ? Long.compare(lo, y) : Long.compare(x, lo);
                }
            }
        }
        return a.value().compareTo(b.value());
    }

    /** The bytes an item compares with as alphanumeric: a numeric non-display item as its digits. */
    private static byte[] alphanumericBytes(Field f) {
        if (f.category() == Category.NUMERIC && !(f instanceof NumericDisplayField)) {
            return Move.digitsText((NumericField) f);
        }
        return f.bytes();
    }

    static int bytes(byte[] a, int ao, int al, byte[] b, int bo, int bl) {
        int n = Math.max(al, bl);
        for (int i = 0; i < n; i++) {
            int x = i < al ? a[ao + i] & 0xFF : ' ';
            int y = i < bl ? b[bo + i] & 0xFF : ' ';
            if (x != y) {
                return x - y;
            }
        }
        return 0;
    }
}
