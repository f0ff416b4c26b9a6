package cobridge.runtime;

import java.math.BigInteger;

/**
 * USAGE DISPLAY numeric: one ASCII digit a byte. An embedded sign turns the sign digit of a negative
 * value into 0x70+d ('p'..'y'); a positive one stays a plain digit. A separate sign is '+' or '-'.
 */
public class NumericDisplayField extends NumericField {
    private final SignMode mode;
    private final int firstDigit;

    public NumericDisplayField(Storage s, int off, int digits, int scale, boolean signed, SignMode mode) {
        super(s, off, digits + (signed && mode.separate() ? 1 : 0), digits, scale, signed);
        this.mode = signed ? mode : SignMode.TRAILING_EMBEDDED;
        this.firstDigit = signed && mode == SignMode.LEADING_SEPARATE ? 1 : 0;
    }

    /** Unsigned or trailing embedded sign, the common case. */
    public NumericDisplayField(Storage s, int off, int digits, int scale, boolean signed) {
        this(s, off, digits, scale, signed, SignMode.TRAILING_EMBEDDED);
    }

    public SignMode signMode() {
        return mode;
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        return new NumericDisplayField(s, newOffset, digits, scale, signed, mode);
    }

    @Override
    public NumericDisplayField occurs(int stride, int max) {
        return (NumericDisplayField) super.occurs(stride, max);
    }

    @Override
    public NumericDisplayField at(int subscript) {
        return (NumericDisplayField) super.at(subscript);
    }

    @Override
    public NumericDisplayField at(int... subscripts) {
        return (NumericDisplayField) super.at(subscripts);
    }

    /** Index of the byte that carries an embedded sign. */
    private int signDigit() {
        return mode.leading() ? 0 : digits - 1;
    }

    private boolean negative() {
        if (!signed) {
            return false;
        }
        byte[] d = data();
        int s = start();
        switch (mode) {
            case LEADING_SEPARATE:
                return d[s] == '-';
            case TRAILING_SEPARATE:
                return d[s + digits] == '-';
            default:
                return (d[s + signDigit()] & 0xF0) == 0x70;
        }
    }

    @Override
    long unscaled() {
        byte[] d = data();
        int s = start() + firstDigit;
        long v = 0;
        for (int i = 0; i < digits; i++) {
            v = v * 10 + (d[s + i] & 0x0F);
        }
        return negative() ? -v : v;
    }

    @Override
    BigInteger unscaledBig() {
        if (small()) {
            return BigInteger.valueOf(unscaled());
        }
        byte[] d = data();
        int s = start() + firstDigit;
        StringBuilder b = new StringBuilder(digits + 1);
        if (negative()) {
            b.append('-');
        }
        for (int i = 0; i < digits; i++) {
            b.append((char) ('0' + (d[s + i] & 0x0F) % 10));
        }
        return new BigInteger(b.toString());
    }

    @Override
    void putUnscaled(long v) {
        boolean neg = v < 0 && signed;
        long m = Math.abs(v);
        byte[] d = data();
        int s = start() + firstDigit;
        for (int i = digits - 1; i >= 0; i--) {
            d[s + i] = (byte) ('0' + (m % 10));
            m /= 10;
        }
        putSign(neg);
    }

    @Override
    void putUnscaledBig(BigInteger v) {
        if (small()) {
            super.putUnscaledBig(v);
            return;
        }
        boolean neg = v.signum() < 0 && signed;
        String text = v.abs().toString();
        byte[] d = data();
        int s = start() + firstDigit;
        for (int i = digits - 1, j = text.length() - 1; i >= 0; i--, j--) {
            d[s + i] = (byte) (j >= 0 ? text.charAt(j) : '0');
        }
        putSign(neg);
    }

    private void putSign(boolean neg) {
        if (!signed) {
            return;
        }
        byte[] d = data();
        int s = start();
        switch (mode) {
            case LEADING_SEPARATE:
                d[s] = (byte) (neg ? '-' : '+');
                break;
            case TRAILING_SEPARATE:
                d[s + digits] = (byte) (neg ? '-' : '+');
                break;
            default:
                if (neg) {
                    d[s + signDigit()] = (byte) (0x70 | (d[s + signDigit()] & 0x0F));
                }
        }
    }

    @Override
    public byte[] displayBytes() {
        byte[] shown = NumericText.display(this, digits, scale);
        if (mode != SignMode.TRAILING_SEPARATE || shown.length == 0) {
            return shown;
        }
        // cobc shows a trailing separate sign where the item keeps it: after the digits.
        byte sign = shown[0];
        System.arraycopy(shown, 1, shown, 0, shown.length - 1);
        shown[shown.length - 1] = sign;
        return shown;
    }
}
