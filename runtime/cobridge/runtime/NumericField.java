package cobridge.runtime;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.RoundingMode;

/**
 * A numeric item: {@code digits} digits, {@code scale} of them after the implied point (negative or
 * larger than digits for P scaling). Values up to 18 digits travel as scaled longs; wider ones as
 * BigDecimal.
 */
public abstract class NumericField extends Field {
    protected final int digits;
    protected final int scale;
    protected final boolean signed;

    protected NumericField(Storage s, int off, int len, int digits, int scale, boolean signed) {
        super(s, off, len);
        this.digits = digits;
        this.scale = scale;
        this.signed = signed;
    }

    public final int digits() {
        return digits;
    }

    public final int scale() {
        return scale;
    }

    public final boolean signed() {
        return signed;
    }

    @Override
    public Category category() {
        return Category.NUMERIC;
    }

    /** True when the value fits the long fast path. */
    final boolean small() {
        return digits <= 18;
    }

    /** The stored digits as an integer (value times 10^scale); only when {@link #small()}. */
    abstract long unscaled();

    /** Stores an integer already at this item's scale; high-order digits beyond the item are lost. */
    abstract void putUnscaled(long v);

    /** The stored digits as an integer, any width. */
    BigInteger unscaledBig() {
        return BigInteger.valueOf(unscaled());
    }

    /** Stores an integer of any width at this item's scale, high-order digits lost. */
    void putUnscaledBig(BigInteger v) {
        putUnscaled(v.remainder(Pow10.big(Math.min(digits, 18))).longValue());
    }

    public BigDecimal value() {
        if (small()) {
            return BigDecimal.valueOf(unscaled(), scale);
        }
        return new BigDecimal(unscaledBig(), scale);
    }

    /** The integer part of the value. */
    public long longValue() {
        if (small()) {
            return Pow10.shift(unscaled(), -scale);
        }
        return value().longValue();
    }

    public int intValue() {
        return (int) longValue();
    }

    /**
     * Stores {@code v} with this item's digits and scale: truncated, or ROUNDED half away from
     * zero. When {@code sizeErrorChecked} and the value does not fit (or {@code v} is null, a
     * division by zero), the item is left unchanged and false is returned; otherwise the value is
     * stored with high-order truncation and the result says whether it fitted.
     */
    public boolean store(BigDecimal v, boolean rounded, boolean sizeErrorChecked) {
        if (v == null) {
            return false;
        }
        BigDecimal scaled = v.setScale(scale, rounded ? RoundingMode.HALF_UP : RoundingMode.DOWN);
        BigInteger u = scaled.unscaledValue();
        boolean fits = u.abs().compareTo(Pow10.big(digits)) < 0;
        if (!fits && sizeErrorChecked) {
            return false;
        }
        if (small() && u.bitLength() < 63) {
            putUnscaled(u.longValue());
        } else {
            putUnscaledBig(u);
        }
        return fits;
    }

    /** Stores a whole number: the fast path of ADD 1, MOVE 0, counters. */
    public boolean store(long v, boolean sizeErrorChecked) {
        if (small() && scale >= 0 && scale <= 18 && Math.abs(v) < Pow10.LONG[18 - scale]) {
            long u = v * Pow10.LONG[scale];
            boolean fits = Math.abs(u) < Pow10.LONG[digits];
            if (!fits && sizeErrorChecked) {
                return false;
            }
            putUnscaled(u);
            return fits;
        }
        return store(BigDecimal.valueOf(v), false, sizeErrorChecked);
    }

    public void store(long v) {
        store(v, false);
    }

    public boolean isZero() {
        return small() ? unscaled() == 0 : unscaledBig().signum() == 0;
    }

    public int signum() {
        return small() ? Long.signum(unscaled()) : unscaledBig().signum();
    }

    /** Sets the item from a VALUE literal. */
    public void setValue(BigDecimal v) {
        store(v, false, false);
    }

    public void setValue(long v) {
        store(v, false);
    }

    @Override
    public void initializeDefault() {
        putUnscaled(0);
    }

    @Override
    public NumericField occurs(int stride, int max) {
        return (NumericField) super.occurs(stride, max);
    }

    @Override
    public NumericField at(int subscript) {
        return (NumericField) super.at(subscript);
    }

    @Override
    public NumericField at(int... subscripts) {
        return (NumericField) super.at(subscripts);
    }
}
