package cobridge.runtime;

import java.math.BigDecimal;
import java.math.BigInteger;

/** How DISPLAY prints a numeric item: a sign when signed, all digits, the point where the scale puts it. */
final class NumericText {
    private NumericText() {}

    static byte[] display(NumericField f, int shownDigits, int scale) {
        boolean neg;
        String digits;
        if (f.small()) {
            long u = f.unscaled();
            neg = u < 0;
            digits = Long.toString(Math.abs(u));
        } else {
            BigInteger u = f.unscaledBig();
            neg = u.signum() < 0;
            digits = u.abs().toString();
        }
        if (scale > shownDigits) {
            // P positions after the point (VPP9): the point, the scaling zeros, then the digits.
            StringBuilder b = new StringBuilder();
            if (f.signed()) {
                b.append(neg ? '-' : '+');
            }
            b.append('.');
            for (int i = 0; i < scale - shownDigits; i++) {
                b.append('0');
            }
            for (int i = digits.length(); i < shownDigits; i++) {
                b.append('0');
            }
            b.append(digits.length() > shownDigits ? digits.substring(digits.length() - shownDigits) : digits);
            return Text.bytes(b.toString());
        }
        int pointDigits = Math.max(0, Math.min(scale, shownDigits));
        int signLen = f.signed() ? 1 : 0;
        int pointLen = pointDigits > 0 ? 1 : 0;
        byte[] out = new byte[signLen + shownDigits + pointLen];
        int pos = out.length - 1;
        int j = digits.length() - 1;
        for (int i = 0; i < shownDigits; i++) {
            if (pointLen > 0 && i == pointDigits) {
                out[pos--] = '.';
            }
            out[pos--] = (byte) (j >= 0 ? digits.charAt(j--) : '0');
        }
        if (pointLen > 0 && pointDigits == shownDigits) {
            out[pos--] = '.';
        }
        if (signLen > 0) {
            out[0] = (byte) (neg ? '-' : '+');
        }
        return out;
    }

    /**
     * NUMVAL and NUMVAL-C: leading and trailing spaces, one sign (+ or - before or after the number,
     * CR or DB after it), digits with at most one point; with {@code currency} also a '$' before the
     * digits and commas between them. Text of any other form gives zero.
     */
    static BigDecimal parse(byte[] b, boolean currency) {
        int i = 0;
        int n = b.length;
        boolean negative = false;
        boolean signSeen = false;
        while (i < n && b[i] == ' ') {
            i++;
        }
        if (i < n && (b[i] == '+' || b[i] == '-')) {
            negative = b[i] == '-';
            signSeen = true;
            i++;
            while (i < n && b[i] == ' ') {
                i++;
            }
        }
        if (currency && i < n && b[i] == '$') {
            i++;
            while (i < n && b[i] == ' ') {
                i++;
            }
        }
        StringBuilder digits = new StringBuilder();
        int scale = -1;
        for (; i < n; i++) {
            byte c = b[i];
            if (c >= '0' && c <= '9') {
                digits.append((char) c);
                if (scale >= 0) {
                    scale++;
                }
            } else if (c == '.' && scale < 0) {
                scale = 0;
            } else if (!(currency && c == ',' && scale < 0)) {
                break;
            }
        }
        while (i < n && b[i] == ' ') {
            i++;
        }
        if (!signSeen && i < n) {
            if (b[i] == '+' || b[i] == '-') {
                negative = b[i] == '-';
                i++;
            } else if (i + 1 < n && ((b[i] == 'C' && b[i + 1] == 'R') || (b[i] == 'D' && b[i + 1] == 'B')
                    || (b[i] == 'c' && b[i + 1] == 'r') || (b[i] == 'd' && b[i + 1] == 'b'))) {
                negative = true;
                i += 2;
            }
            while (i < n && b[i] == ' ') {
                i++;
            }
        }
        if (i < n || digits.length() == 0) {
            return BigDecimal.ZERO;
        }
        BigDecimal v = new BigDecimal(new BigInteger(digits.toString()), Math.max(scale, 0));
        return negative ? v.negate() : v;
    }
}
