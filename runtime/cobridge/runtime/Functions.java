package cobridge.runtime;

import java.math.BigDecimal;
import java.math.MathContext;
import java.math.RoundingMode;
import java.time.LocalDate;
import java.time.ZonedDateTime;
import java.util.Random;

/**
 * Intrinsic functions. Numeric ones return BigDecimal; alphanumeric ones a temporary
 * AlphanumericField, so the result moves and displays like an item. Arguments given as Object take
 * a Field, a String literal or a Figurative.
 */
public final class Functions {
    private Functions() {}

    /** Day 1 of the integer date functions is 1601-01-01. */
    private static final long DAY_ZERO = LocalDate.of(1600, 12, 31).toEpochDay();

    public static AlphanumericField currentDate() {
        ZonedDateTime now = ZonedDateTime.now();
        int offset = now.getOffset().getTotalSeconds() / 60;
        return AlphanumericField.of(String.format("%04d%02d%02d%02d%02d%02d%02d%c%02d%02d", now.getYear(),
                now.getMonthValue(), now.getDayOfMonth(), now.getHour(), now.getMinute(), now.getSecond(),
                now.getNano() / 10_000_000, offset < 0 ? '-' : '+', Math.abs(offset) / 60, Math.abs(offset) % 60));
    }

    public static AlphanumericField whenCompiled() {
        return currentDate();
    }

    public static BigDecimal length(Object arg) {
        return BigDecimal.valueOf(arg instanceof Field ? ((Field) arg).length() : Operand.bytes(arg).length);
    }

    public static AlphanumericField upperCase(Object arg) {
        byte[] b = Operand.bytes(arg);
        for (int i = 0; i < b.length; i++) {
            if (b[i] >= 'a' && b[i] <= 'z') {
                b[i] -= 32;
            }
        }
        return AlphanumericField.of(b);
    }

    public static AlphanumericField lowerCase(Object arg) {
        byte[] b = Operand.bytes(arg);
        for (int i = 0; i < b.length; i++) {
            if (b[i] >= 'A' && b[i] <= 'Z') {
                b[i] += 32;
            }
        }
        return AlphanumericField.of(b);
    }

    public static AlphanumericField trim(Object arg) {
        return trim(arg, true, true);
    }

    public static AlphanumericField trimLeading(Object arg) {
        return trim(arg, true, false);
    }

    public static AlphanumericField trimTrailing(Object arg) {
        return trim(arg, false, true);
    }

    private static AlphanumericField trim(Object arg, boolean leading, boolean trailing) {
        byte[] b = Operand.bytes(arg);
        int from = 0;
        int to = b.length;
        while (trailing && to > 0 && b[to - 1] == ' ') {
            to--;
        }
        while (leading && from < to && b[from] == ' ') {
            from++;
        }
        return AlphanumericField.of(java.util.Arrays.copyOfRange(b, from, to));
    }

    public static AlphanumericField reverse(Object arg) {
        byte[] b = Operand.bytes(arg);
        byte[] r = new byte[b.length];
        for (int i = 0; i < b.length; i++) {
            r[i] = b[b.length - 1 - i];
        }
        return AlphanumericField.of(r);
    }

    public static AlphanumericField concatenate(Object... args) {
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        for (Object a : args) {
            byte[] b = Operand.bytes(a);
            out.write(b, 0, b.length);
        }
        return AlphanumericField.of(out.toByteArray());
    }

    /** CHAR(n): the character at position n of the collating sequence (n - 1 as a byte). */
    public static AlphanumericField charOf(BigDecimal n) {
        return AlphanumericField.of(new byte[] {(byte) (n.intValue() - 1)});
    }

    public static BigDecimal ord(Object arg) {
        byte[] b = Operand.bytes(arg);
        return BigDecimal.valueOf((b.length == 0 ? 0 : b[0] & 0xFF) + 1);
    }

    /** NUMVAL: spaces, a sign before or after (+ - CR DB), digits with one point; anything else gives 0. */
    public static BigDecimal numval(Object arg) {
        return NumericText.parse(Operand.bytes(arg), false);
    }

    /** NUMVAL-C: as NUMVAL, with a currency sign and thousands commas allowed. */
    public static BigDecimal numvalC(Object arg) {
        return NumericText.parse(Operand.bytes(arg), true);
    }

    /** INTEGER: the greatest integer not above the argument. */
    public static BigDecimal integer(BigDecimal v) {
        return v.setScale(0, RoundingMode.FLOOR);
    }

    public static BigDecimal integerPart(BigDecimal v) {
        return v.setScale(0, RoundingMode.DOWN);
    }

    /** MOD: a - b * INTEGER(a / b), the sign of b. */
    public static BigDecimal mod(BigDecimal a, BigDecimal b) {
        if (b.signum() == 0) {
            return BigDecimal.ZERO;
        }
        BigDecimal q = a.divide(b, 0, RoundingMode.FLOOR);
        return a.subtract(b.multiply(q));
    }

    /** REM: a - b * INTEGER-PART(a / b), the sign of a. */
    public static BigDecimal rem(BigDecimal a, BigDecimal b) {
        if (b.signum() == 0) {
            return BigDecimal.ZERO;
        }
        BigDecimal q = a.divide(b, 0, RoundingMode.DOWN);
        return a.subtract(b.multiply(q));
    }

    public static BigDecimal abs(BigDecimal v) {
        return v.abs();
    }

    public static BigDecimal sqrt(BigDecimal v) {
        if (v.signum() < 0) {
            return BigDecimal.ZERO;
        }
        return v.sqrt(new MathContext(40, RoundingMode.DOWN));
    }

    public static BigDecimal max(BigDecimal... v) {
        BigDecimal m = v[0];
        for (BigDecimal x : v) {
            if (x.compareTo(m) > 0) {
                m = x;
            }
        }
        return m;
    }

    public static BigDecimal min(BigDecimal... v) {
        BigDecimal m = v[0];
        for (BigDecimal x : v) {
            if (x.compareTo(m) < 0) {
                m = x;
            }
        }
        return m;
    }

    public static BigDecimal sum(BigDecimal... v) {
        BigDecimal s = BigDecimal.ZERO;
        for (BigDecimal x : v) {
            s = s.add(x);
        }
        return s;
    }

    public static BigDecimal mean(BigDecimal... v) {
        return Num.divide(sum(v), BigDecimal.valueOf(v.length));
    }

    public static BigDecimal integerOfDate(BigDecimal yyyymmdd) {
        int d = yyyymmdd.intValue();
        return BigDecimal.valueOf(LocalDate.of(d / 10000, d / 100 % 100, d % 100).toEpochDay() - DAY_ZERO);
    }

    public static BigDecimal dateOfInteger(BigDecimal days) {
        LocalDate d = LocalDate.ofEpochDay(DAY_ZERO + days.longValue());
        return BigDecimal.valueOf(d.getYear() * 10000L + d.getMonthValue() * 100L + d.getDayOfMonth());
    }

    public static BigDecimal integerOfDay(BigDecimal yyyyddd) {
        int d = yyyyddd.intValue();
        return BigDecimal.valueOf(LocalDate.ofYearDay(d / 1000, d % 1000).toEpochDay() - DAY_ZERO);
    }

    public static BigDecimal dayOfInteger(BigDecimal days) {
        LocalDate d = LocalDate.ofEpochDay(DAY_ZERO + days.longValue());
        return BigDecimal.valueOf(d.getYear() * 1000L + d.getDayOfYear());
    }

    private static final ThreadLocal<Random> RANDOM = ThreadLocal.withInitial(Random::new);

    /** RANDOM: a number in [0, 1); a seed restarts the sequence. */
    public static BigDecimal random() {
        return BigDecimal.valueOf(RANDOM.get().nextDouble());
    }

    public static BigDecimal random(BigDecimal seed) {
        RANDOM.get().setSeed(seed.longValue());
        return random();
    }
}
