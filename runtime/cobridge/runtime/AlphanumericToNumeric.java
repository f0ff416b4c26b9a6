package cobridge.runtime;

/**
 * An alphanumeric sender moved to a numeric receiver: spaces skipped, an optional leading sign, the
 * digits aligned on the decimal point. Text with any other character moves as zero, as the COBOL
 * runtime gives it ('12A4' becomes 0).
 */
final class AlphanumericToNumeric {
    private AlphanumericToNumeric() {}

    static void move(byte[] src, int off, int len, NumericField dst) {
        int end = off + len;
        int p = off;
        while (p < end && src[p] == ' ') {
            p++;
        }
        boolean negative = false;
        if (p < end && (src[p] == '+' || src[p] == '-')) {
            negative = src[p] == '-';
            p++;
        }
        StringBuilder whole = new StringBuilder();
        StringBuilder fraction = new StringBuilder();
        boolean afterPoint = false;
        for (; p < end; p++) {
            byte c = src[p];
            if (c >= '0' && c <= '9') {
                (afterPoint ? fraction : whole).append((char) c);
            } else if (c == '.') {
                if (afterPoint) {
                    break;
                }
                afterPoint = true;
            } else if (c != ' ' && c != ',') {
                dst.putUnscaled(0);
                return;
            }
        }
        String digits = whole.toString() + fraction;
        if (digits.isEmpty()) {
            dst.putUnscaled(0);
            return;
        }
        java.math.BigDecimal v = new java.math.BigDecimal(
                new java.math.BigInteger(digits), fraction.length());
        dst.store(negative ? v.negate() : v, false, false);
    }
}
