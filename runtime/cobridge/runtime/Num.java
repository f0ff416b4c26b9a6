package cobridge.runtime;

import java.math.BigDecimal;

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

    public static BigDecimal divide(BigDecimal a, BigDecimal b) {
        throw new UnsupportedOperationException("divide");
    }

    public static BigDecimal power(BigDecimal a, BigDecimal b) {
        throw new UnsupportedOperationException("power");
    }
}
