package cobridge.runtime;

import java.math.BigDecimal;
import java.util.Arrays;

/** MOVE by the categories of sender and receiver. */
final class Move {
    private Move() {}

    static void field(Field src, Field dst) {
        Category sc = src.category();
        Category dc = dst.category();
        if (sc == Category.GROUP || dc == Category.GROUP) {
            bytes(src.data(), src.start(), src.length(), dst, false);
            return;
        }
        switch (dc) {
            case NUMERIC:
            case NUMERIC_EDITED:
                if (src instanceof NumericField) {
                    numeric((NumericField) src, (NumericField) dst);
                } else {
                    AlphanumericToNumeric.move(src.data(), src.start(), src.length, (NumericField) dst);
                }
                return;
            default:
                if (sc == Category.NUMERIC) {
                    byte[] digits = digitsText((NumericField) src);
                    bytes(digits, 0, digits.length, dst, true);
                } else {
                    bytes(src.data(), src.start(), src.length(), dst, true);
                }
        }
    }

    /** Numeric to numeric: the value at the receiver's scale, truncated, high-order digits lost. */
    static void numeric(NumericField src, NumericField dst) {
        if (src.small() && dst.small()) {
            dst.putUnscaled(rescale(src.unscaled(), src.scale, dst.scale, dst.digits));
        } else {
            dst.store(src.value(), false, false);
        }
    }

    /** u (at scale {@code from}) at scale {@code to}, keeping the low {@code digits} digits. */
    static long rescale(long u, int from, int to, int digits) {
        if (to >= from) {
            int k = to - from;
            if (k >= digits || k > 18) {
                return 0;
            }
            return (u % Pow10.LONG[digits - k]) * Pow10.LONG[k];
        }
        int k = from - to;
        return k > 18 ? 0 : u / Pow10.LONG[k];
    }

    /** A numeric sender moved to an alphanumeric receiver: its digits, unsigned, without a point. */
    static byte[] digitsText(NumericField src) {
        String digits = src.small() ? Long.toString(Math.abs(src.unscaled()))
                                    : src.unscaledBig().abs().toString();
        byte[] out = new byte[src.digits];
        Arrays.fill(out, (byte) '0');
        for (int i = out.length - 1, j = digits.length() - 1; i >= 0 && j >= 0; i--, j--) {
            out[i] = (byte) digits.charAt(j);
        }
        return out;
    }

    /**
     * Alphanumeric move of bytes: left-aligned with space padding and truncation on the right, or
     * right-aligned for JUSTIFIED RIGHT receivers; edited receivers place the bytes by their picture.
     */
    static void bytes(byte[] src, int off, int len, Field dst, boolean elementary) {
        if (elementary && dst instanceof AlphanumericEditedField) {
            ((AlphanumericEditedField) dst).edit(src, off, len);
            return;
        }
        if (elementary && dst instanceof NumericField) {
            AlphanumericToNumeric.move(src, off, len, (NumericField) dst);
            return;
        }
        byte[] d = dst.data();
        int s = dst.start();
        int n = dst.length();
        if (dst instanceof AlphanumericField && ((AlphanumericField) dst).isJustifiedRight() && elementary) {
            if (len >= n) {
                System.arraycopy(src, off + len - n, d, s, n);
            } else {
                Arrays.fill(d, s, s + n - len, (byte) ' ');
                System.arraycopy(src, off, d, s + n - len, len);
            }
            return;
        }
        if (len >= n) {
            System.arraycopy(src, off, d, s, n);
        } else {
            System.arraycopy(src, off, d, s, len);
            Arrays.fill(d, s + len, s + n, (byte) ' ');
        }
    }

    static void literal(String literal, Field dst) {
        byte[] b = Text.bytes(literal);
        bytes(b, 0, b.length, dst, dst.category() != Category.GROUP);
    }

    static void number(long value, Field dst) {
        if (dst instanceof NumericField) {
            ((NumericField) dst).store(value, false);
        } else {
            byte[] b = Text.bytes(Long.toString(Math.abs(value)));
            bytes(b, 0, b.length, dst, dst.category() != Category.GROUP);
        }
    }

    static void number(BigDecimal value, Field dst) {
        if (dst instanceof NumericField) {
            ((NumericField) dst).store(value, false, false);
        } else {
            byte[] b = Text.bytes(value.abs().toPlainString());
            bytes(b, 0, b.length, dst, dst.category() != Category.GROUP);
        }
    }

    static void figurative(Figurative f, Field dst) {
        if (f == Figurative.ZEROS && dst instanceof NumericField) {
            ((NumericField) dst).store(0, false);
            return;
        }
        if (dst instanceof AlphanumericEditedField) {
            byte[] b = new byte[dst.length()];
            Arrays.fill(b, f.fill());
            ((AlphanumericEditedField) dst).edit(b, 0, b.length);
            return;
        }
        dst.fill(f.fill());
    }

    /** MOVE ALL literal: the literal repeated to the receiver's size. */
    static void all(byte[] pattern, Field dst) {
        int n = dst instanceof NumericField ? ((NumericField) dst).digits : dst.length();
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = pattern[i % pattern.length];
        }
        bytes(b, 0, n, dst, dst.category() != Category.GROUP);
    }
}
