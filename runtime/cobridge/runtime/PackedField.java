package cobridge.runtime;

import java.math.BigInteger;

/** COMP-3: two digits a byte, the last half-byte the sign (C positive, D negative, F unsigned). */
public class PackedField extends NumericField {
    public PackedField(Storage s, int off, int digits, int scale, boolean signed) {
        super(s, off, digits / 2 + 1, digits, scale, signed);
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        return new PackedField(s, newOffset, digits, scale, signed);
    }

    @Override
    public PackedField occurs(int stride, int max) {
        return (PackedField) super.occurs(stride, max);
    }

    @Override
    public PackedField at(int subscript) {
        return (PackedField) super.at(subscript);
    }

    @Override
    public PackedField at(int... subscripts) {
        return (PackedField) super.at(subscripts);
    }

    @Override
    long unscaled() {
        byte[] d = data();
        int s = start();
        long v = 0;
        // With an even digit count the first half-byte is padding.
        int nibbles = length * 2 - 1;
        for (int i = nibbles - digits; i < nibbles; i++) {
            int b = d[s + i / 2] & 0xFF;
            v = v * 10 + ((i % 2 == 0) ? b >> 4 : b & 0x0F);
        }
        int sign = d[s + length - 1] & 0x0F;
        return sign == 0x0D ? -v : v;
    }

    @Override
    void putUnscaled(long v) {
        byte[] d = data();
        int s = start();
        boolean neg = v < 0 && signed;
        long m = Math.abs(v);
        int sign = signed ? (neg ? 0x0D : 0x0C) : 0x0F;
        d[s + length - 1] = (byte) (((int) (m % 10) << 4) | sign);
        m /= 10;
        for (int b = length - 2; b >= 0; b--) {
            int lo = (int) (m % 10);
            m /= 10;
            int hi = (int) (m % 10);
            m /= 10;
            d[s + b] = (byte) ((hi << 4) | lo);
        }
        if (digits % 2 == 0) {
            d[s] &= 0x0F;
        }
    }

    @Override
    BigInteger unscaledBig() {
        if (small()) {
            return BigInteger.valueOf(unscaled());
        }
        byte[] d = data();
        int s = start();
        StringBuilder b = new StringBuilder(digits + 1);
        if ((d[s + length - 1] & 0x0F) == 0x0D) {
            b.append('-');
        }
        int nibbles = length * 2 - 1;
        for (int i = nibbles - digits; i < nibbles; i++) {
            int v = d[s + i / 2] & 0xFF;
            b.append((char) ('0' + ((i % 2 == 0) ? v >> 4 : v & 0x0F) % 10));
        }
        return new BigInteger(b.toString());
    }

    @Override
    void putUnscaledBig(BigInteger v) {
        if (small()) {
            super.putUnscaledBig(v);
            return;
        }
        byte[] d = data();
        int s = start();
        String text = v.abs().toString();
        int sign = signed ? (v.signum() < 0 ? 0x0D : 0x0C) : 0x0F;
        int nibbles = length * 2 - 1;
        for (int i = 0; i < length; i++) {
            d[s + i] = 0;
        }
        for (int i = nibbles - 1, j = text.length() - 1; i >= nibbles - digits && j >= 0; i--, j--) {
            int digit = text.charAt(j) - '0';
            d[s + i / 2] |= (byte) (i % 2 == 0 ? digit << 4 : digit);
        }
        d[s + length - 1] |= (byte) sign;
    }

    @Override
    public byte[] displayBytes() {
        return NumericText.display(this, digits, scale);
    }
}
