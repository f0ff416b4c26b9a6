package cobridge.runtime;

import java.math.BigDecimal;
import java.math.RoundingMode;

/**
 * Arithmetic of COMPUTE, ADD, SUBTRACT, MULTIPLY, DIVIDE on exact decimals. A division by zero
 * yields null, and null spreads through every operation, so the receiver's store reports the size
 * error ({@link NumericField#store} returns false and leaves the receiver unchanged).
 */
public final class Num {
    private Num() {}

    public static BigDecimal of(long v) {
        return BigDecimal.valueOf(v);
    }

    public static BigDecimal of(String literal) {
        return new BigDecimal(literal);
    }

    public static BigDecimal add(BigDecimal a, BigDecimal b) {
        return a == null || b == null ? null : a.add(b);
    }

    public static BigDecimal subtract(BigDecimal a, BigDecimal b) {
        return a == null || b == null ? null : a.subtract(b);
    }

    public static BigDecimal multiply(BigDecimal a, BigDecimal b) {
        return a == null || b == null ? null : a.multiply(b);
    }

    public static BigDecimal negate(BigDecimal a) {
        return a == null ? null : a.negate();
    }

    /** Digits a quotient keeps beyond its operands' scales (the COBOL runtime's decimal width). */
    static final int QUOTIENT_DIGITS = 38;

    /**
     * The quotient truncated at 38 digits after the point plus the dividend's excess scale, as the
     * COBOL runtime divides; so 2 / 3 * 3 stored in PIC 9V99 is 1.99.
     */
    public static BigDecimal divide(BigDecimal a, BigDecimal b) {
        if (a == null || b == null || b.signum() == 0) {
            return null;
        }
        if (a.signum() == 0) {
            return BigDecimal.ZERO;
        }
        int scale = QUOTIENT_DIGITS + Math.max(0, a.scale() - b.scale());
        return a.divide(b, scale, RoundingMode.DOWN);
    }

    /** Whole exponents are exact (negative ones divide); others go through double precision. */
    public static BigDecimal power(BigDecimal a, BigDecimal b) {
        if (a == null || b == null) {
            return null;
        }
        if (b.signum() == 0) {
            return BigDecimal.ONE;
        }
        if (b.stripTrailingZeros().scale() <= 0 && b.abs().compareTo(BigDecimal.valueOf(9999)) <= 0) {
            int n = b.intValueExact();
            BigDecimal p = a.pow(Math.abs(n));
            return n > 0 ? p : divide(BigDecimal.ONE, p);
        }
        if (a.signum() == 0) {
            return BigDecimal.ZERO;
        }
        double r = Math.pow(a.doubleValue(), b.doubleValue());
        if (Double.isNaN(r) || Double.isInfinite(r)) {
            return null;
        }
        return new BigDecimal(r);
    }

    /** The remainder of DIVIDE ... REMAINDER: dividend minus quotient (as stored) times divisor. */
    public static BigDecimal remainder(BigDecimal dividend, BigDecimal divisor, BigDecimal storedQuotient) {
        if (dividend == null || divisor == null || storedQuotient == null) {
            return null;
        }
        return dividend.subtract(storedQuotient.multiply(divisor));
    }
}
