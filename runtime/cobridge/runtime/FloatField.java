package cobridge.runtime;

import java.math.BigDecimal;
import java.math.BigInteger;

/**
 * COMP-1 (4-byte float) and COMP-2 (8-byte double), little-endian IEEE as on x86. DISPLAY prints the
 * shortest decimal that reads back as the same value, without exponent, as cobc prints it.
 */
public class FloatField extends NumericField {
    private final boolean doublePrecision;

    public FloatField(Storage s, int off, boolean doublePrecision) {
        super(s, off, doublePrecision ? 8 : 4, 38, 0, true);
        this.doublePrecision = doublePrecision;
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        return new FloatField(s, newOffset, doublePrecision);
    }

    @Override
    public FloatField occurs(int stride, int max) {
        return (FloatField) super.occurs(stride, max);
    }

    @Override
    public FloatField at(int subscript) {
        return (FloatField) super.at(subscript);
    }

    @Override
    public FloatField at(int... subscripts) {
        return (FloatField) super.at(subscripts);
    }

    public double doubleValue() {
        byte[] d = data();
        int s = start();
        long bits = 0;
        for (int i = length - 1; i >= 0; i--) {
            bits = (bits << 8) | (d[s + i] & 0xFF);
        }
        return doublePrecision ? Double.longBitsToDouble(bits) : Float.intBitsToFloat((int) bits);
    }

    public void set(double v) {
        long bits = doublePrecision ? Double.doubleToLongBits(v) : Float.floatToIntBits((float) v);
        byte[] d = data();
        int s = start();
        for (int i = 0; i < length; i++) {
            d[s + i] = (byte) bits;
            bits >>>= 8;
        }
    }

    @Override
    public BigDecimal value() {
        double v = doubleValue();
        if (Double.isNaN(v) || Double.isInfinite(v)) {
            return BigDecimal.ZERO;
        }
        return new BigDecimal(doublePrecision ? Double.toString(v) : Float.toString((float) v));
    }

    @Override
    public long longValue() {
        return (long) doubleValue();
    }

    /** A float takes any value: no truncation, no size error but for overflow of the format. */
    @Override
    public boolean store(BigDecimal v, boolean rounded, boolean sizeErrorChecked) {
        if (v == null) {
            return false;
        }
        set(v.doubleValue());
        return true;
    }

    @Override
    public boolean store(long v, boolean sizeErrorChecked) {
        set(v);
        return true;
    }

    @Override
    long unscaled() {
        return longValue();
    }

    @Override
    void putUnscaled(long v) {
        set(v);
    }

    @Override
    BigInteger unscaledBig() {
        return value().toBigInteger();
    }

    @Override
    void putUnscaledBig(BigInteger v) {
        set(v.doubleValue());
    }

    @Override
    public boolean isZero() {
        return doubleValue() == 0;
    }

    @Override
    public int signum() {
        return (int) Math.signum(doubleValue());
    }

    @Override
    public byte[] displayBytes() {
        BigDecimal v = value();
        String text = v.signum() == 0 ? "0" : v.stripTrailingZeros().toPlainString();
        return Text.bytes(text);
    }
}
