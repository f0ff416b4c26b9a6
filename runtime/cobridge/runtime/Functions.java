package cobridge.runtime;

import java.math.BigDecimal;

/**
 * Intrinsic functions. Numeric ones return BigDecimal; alphanumeric ones a temporary
 * AlphanumericField, so the result moves and displays like an item. Arguments given as Object take
 * a Field, a String literal or a Figurative.
 */
public final class Functions {
    private Functions() {}

    private static UnsupportedOperationException todo(String name) {
        return new UnsupportedOperationException("FUNCTION " + name);
    }

    public static AlphanumericField currentDate() { throw todo("CURRENT-DATE"); }
    public static AlphanumericField whenCompiled() { throw todo("WHEN-COMPILED"); }
    public static BigDecimal length(Object arg) { throw todo("LENGTH"); }
    public static AlphanumericField upperCase(Object arg) { throw todo("UPPER-CASE"); }
    public static AlphanumericField lowerCase(Object arg) { throw todo("LOWER-CASE"); }
    public static AlphanumericField trim(Object arg) { throw todo("TRIM"); }
    public static AlphanumericField trimLeading(Object arg) { throw todo("TRIM"); }
    public static AlphanumericField trimTrailing(Object arg) { throw todo("TRIM"); }
    public static AlphanumericField reverse(Object arg) { throw todo("REVERSE"); }
    public static AlphanumericField concatenate(Object... args) { throw todo("CONCATENATE"); }
    public static AlphanumericField charOf(BigDecimal n) { throw todo("CHAR"); }
    public static BigDecimal ord(Object arg) { throw todo("ORD"); }
    public static BigDecimal numval(Object arg) { throw todo("NUMVAL"); }
    public static BigDecimal numvalC(Object arg) { throw todo("NUMVAL-C"); }
    public static BigDecimal integer(BigDecimal v) { throw todo("INTEGER"); }
    public static BigDecimal integerPart(BigDecimal v) { throw todo("INTEGER-PART"); }
    public static BigDecimal mod(BigDecimal a, BigDecimal b) { throw todo("MOD"); }
    public static BigDecimal rem(BigDecimal a, BigDecimal b) { throw todo("REM"); }
    public static BigDecimal abs(BigDecimal v) { throw todo("ABS"); }
    public static BigDecimal sqrt(BigDecimal v) { throw todo("SQRT"); }
    public static BigDecimal max(BigDecimal... v) { throw todo("MAX"); }
    public static BigDecimal min(BigDecimal... v) { throw todo("MIN"); }
    public static BigDecimal sum(BigDecimal... v) { throw todo("SUM"); }
    public static BigDecimal mean(BigDecimal... v) { throw todo("MEAN"); }
    public static BigDecimal integerOfDate(BigDecimal yyyymmdd) { throw todo("INTEGER-OF-DATE"); }
    public static BigDecimal dateOfInteger(BigDecimal days) { throw todo("DATE-OF-INTEGER"); }
    public static BigDecimal integerOfDay(BigDecimal yyyyddd) { throw todo("INTEGER-OF-DAY"); }
    public static BigDecimal dayOfInteger(BigDecimal days) { throw todo("DAY-OF-INTEGER"); }
    public static BigDecimal random() { throw todo("RANDOM"); }
    public static BigDecimal random(BigDecimal seed) { throw todo("RANDOM"); }
}
