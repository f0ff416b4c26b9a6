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
        return v[extreme(v, 1)];
    }

    public static BigDecimal min(BigDecimal... v) {
        return v[extreme(v, -1)];
    }

    /** The index of the first largest ({@code direction} 1) or smallest (-1) argument. */
    private static int extreme(BigDecimal[] v, int direction) {
        int at = 0;
        for (int i = 1; i < v.length; i++) {
            if (v[i].compareTo(v[at]) * direction > 0) {
                at = i;
            }
        }
        return at;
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

    public static BigDecimal sign(BigDecimal v) {
        return BigDecimal.valueOf(v.signum());
    }

    public static BigDecimal factorial(BigDecimal n) {
        BigDecimal f = BigDecimal.ONE;
        for (int i = 2; i <= n.intValue(); i++) {
            f = f.multiply(BigDecimal.valueOf(i));
        }
        return f;
    }

    private static BigDecimal ofDouble(double d) {
        return Double.isNaN(d) || Double.isInfinite(d) ? BigDecimal.ZERO : BigDecimal.valueOf(d);
    }

    public static BigDecimal exp(BigDecimal v) {
        return ofDouble(Math.exp(v.doubleValue()));
    }

    public static BigDecimal log(BigDecimal v) {
        return ofDouble(Math.log(v.doubleValue()));
    }

    public static BigDecimal log10(BigDecimal v) {
        return ofDouble(Math.log10(v.doubleValue()));
    }

    public static BigDecimal pi() {
        return new BigDecimal("3.1415926535897932384626433832795029");
    }

    public static BigDecimal e() {
        return new BigDecimal("2.7182818284590452353602874713526625");
    }

    public static BigDecimal sin(BigDecimal v) {
        return ofDouble(Math.sin(v.doubleValue()));
    }

    public static BigDecimal cos(BigDecimal v) {
        return ofDouble(Math.cos(v.doubleValue()));
    }

    public static BigDecimal tan(BigDecimal v) {
        return ofDouble(Math.tan(v.doubleValue()));
    }

    public static BigDecimal asin(BigDecimal v) {
        return ofDouble(Math.asin(v.doubleValue()));
    }

    public static BigDecimal acos(BigDecimal v) {
        return ofDouble(Math.acos(v.doubleValue()));
    }

    public static BigDecimal atan(BigDecimal v) {
        return ofDouble(Math.atan(v.doubleValue()));
    }

    public static BigDecimal range(BigDecimal... v) {
        return max(v).subtract(min(v));
    }

    public static BigDecimal midrange(BigDecimal... v) {
        return Num.divide(max(v).add(min(v)), BigDecimal.valueOf(2));
    }

    public static BigDecimal median(BigDecimal... v) {
        BigDecimal[] s = v.clone();
        java.util.Arrays.sort(s);
        int n = s.length;
        return n % 2 == 1 ? s[n / 2] : Num.divide(s[n / 2 - 1].add(s[n / 2]), BigDecimal.valueOf(2));
    }

    public static BigDecimal variance(BigDecimal... v) {
        BigDecimal mean = mean(v);
        BigDecimal sum = BigDecimal.ZERO;
        for (BigDecimal x : v) {
            BigDecimal d = x.subtract(mean);
            sum = sum.add(d.multiply(d));
        }
        return Num.divide(sum, BigDecimal.valueOf(v.length));
    }

    public static BigDecimal standardDeviation(BigDecimal... v) {
        return sqrt(variance(v));
    }

    /** ORD-MAX: the 1-based position of the first largest argument. */
    public static BigDecimal ordMax(BigDecimal... v) {
        return BigDecimal.valueOf(extreme(v, 1) + 1);
    }

    public static BigDecimal ordMin(BigDecimal... v) {
        return BigDecimal.valueOf(extreme(v, -1) + 1);
    }

    /** PRESENT-VALUE(rate, amounts...): the amounts discounted by (1 + rate) per period. */
    public static BigDecimal presentValue(BigDecimal rate, BigDecimal... amounts) {
        BigDecimal sum = BigDecimal.ZERO;
        BigDecimal factor = BigDecimal.ONE.add(rate);
        BigDecimal d = BigDecimal.ONE;
        for (BigDecimal a : amounts) {
            d = d.multiply(factor);
            sum = sum.add(Num.divide(a, d));
        }
        return sum;
    }

    /** ANNUITY(rate, periods): the payment per period for a present value of 1. */
    public static BigDecimal annuity(BigDecimal rate, BigDecimal periods) {
        if (rate.signum() == 0) {
            return Num.divide(BigDecimal.ONE, periods);
        }
        BigDecimal q = Num.divide(BigDecimal.ONE, BigDecimal.ONE.add(rate).pow(periods.intValue()));
        return Num.divide(rate, BigDecimal.ONE.subtract(q));
    }

    public static BigDecimal secondsPastMidnight() {
        java.time.LocalTime t = java.time.LocalTime.now();
        return BigDecimal.valueOf(t.toSecondOfDay());
    }

    /** YEAR-TO-YYYY(yy): the year in the window of 50 years before and after the current year. */
    public static BigDecimal yearToYyyy(BigDecimal yy) {
        return BigDecimal.valueOf(windowed(yy.intValue(), 50, LocalDate.now().getYear()));
    }

    public static BigDecimal dateToYyyymmdd(BigDecimal yymmdd) {
        int v = yymmdd.intValue();
        return BigDecimal.valueOf(windowed(v / 10000, 50, LocalDate.now().getYear()) * 10000L + v % 10000);
    }

    public static BigDecimal dayToYyyyddd(BigDecimal yyddd) {
        int v = yyddd.intValue();
        return BigDecimal.valueOf(windowed(v / 1000, 50, LocalDate.now().getYear()) * 1000L + v % 1000);
    }

    private static int windowed(int yy, int window, int now) {
        int max = now + window;
        int year = max / 100 * 100 + yy;
        return year > max ? year - 100 : year;
    }

    /** TEST-NUMVAL: 0 when NUMVAL accepts the text, else the position of the first bad character. */
    public static BigDecimal testNumval(Object arg) {
        byte[] b = Operand.bytes(arg);
        if (NumericText.parse(b, false).signum() != 0 || b.length == 0) {
            return BigDecimal.ZERO;
        }
        for (int i = 0; i < b.length; i++) {
            byte c = b[i];
            if (!(c == ' ' || c == '.' || c == '+' || c == '-' || (c >= '0' && c <= '9'))) {
                return BigDecimal.valueOf(i + 1);
            }
        }
        return BigDecimal.ZERO;
    }

    public static BigDecimal byteLength(Object arg) {
        return length(arg);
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
