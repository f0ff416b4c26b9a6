package cobridge.runtime;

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
}
