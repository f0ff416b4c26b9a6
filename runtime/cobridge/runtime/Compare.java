package cobridge.runtime;

import java.math.BigDecimal;

/**
 * Relation conditions: numeric when both sides are numeric, otherwise alphanumeric with the shorter
 * side padded with spaces; a figurative constant is its character repeated. Results are <0, 0, >0.
 */
public final class Compare {
    private Compare() {}

    public static int compare(Field a, Field b) {
        throw new UnsupportedOperationException("compare");
    }

    public static int compare(Field a, String literal) {
        throw new UnsupportedOperationException("compare");
    }

    public static int compare(Field a, BigDecimal number) {
        throw new UnsupportedOperationException("compare");
    }

    public static int compare(Field a, long number) {
        throw new UnsupportedOperationException("compare");
    }

    public static int compare(Field a, Figurative f) {
        throw new UnsupportedOperationException("compare");
    }

    public static int compare(BigDecimal a, BigDecimal b) {
        return a.compareTo(b);
    }

    /** Level-88 test: the item equals one of the values (Field, String, Long, BigDecimal, Figurative). */
    public static boolean equalsAny(Field f, Object... values) {
        throw new UnsupportedOperationException("88");
    }

    /** Level-88 THRU range: lo <= item <= hi. */
    public static boolean inRange(Field f, Object lo, Object hi) {
        throw new UnsupportedOperationException("88");
    }

    /** Compares against any operand kind the generator holds (Field, String, Long, BigDecimal, Figurative). */
    public static int compare(Field a, Object b) {
        throw new UnsupportedOperationException("compare");
    }
}
