package cobridge.runtime;

import java.math.BigInteger;

/** Powers of ten, as longs up to 10^18 and as BigIntegers up to 10^40. */
final class Pow10 {
    private Pow10() {}

    static final long[] LONG = new long[19];
    private static final BigInteger[] BIG = new BigInteger[41];

    static {
        long p = 1;
        for (int i = 0; i < LONG.length; i++) {
            LONG[i] = p;
            p *= 10;
        }
        for (int i = 0; i < BIG.length; i++) {
            BIG[i] = BigInteger.TEN.pow(i);
        }
    }

    static BigInteger big(int n) {
        return n < BIG.length ? BIG[n] : BigInteger.TEN.pow(n);
    }

    /** v times 10^n (n may be negative: truncating division). */
    static long shift(long v, int n) {
        if (n >= 0) {
            return v * LONG[n];
        }
        return -n > 18 ? 0 : v / LONG[-n];
    }
}
