package cobridge.runtime;

/**
 * COMP/BINARY/COMP-4 (big-endian, truncated to the picture's digits) and COMP-5/COMP-X (little-endian,
 * truncated only by the bytes). Byte lengths as cobc gives them by default: 1-2 digits 1 byte, 3-4
 * digits 2 bytes, 5-9 digits 4 bytes, 10-18 digits 8 bytes ({@link #byteLengthFor}).
 */
public class BinaryField extends NumericField {
    private final BinaryKind kind;

    public BinaryField(Storage s, int off, int digits, int scale, boolean signed, int byteLength, BinaryKind kind) {
        super(s, off, byteLength, digits, scale, signed);
        this.kind = kind;
    }

    public static int byteLengthFor(int digits) {
        if (digits <= 2) {
            return 1;
        }
        if (digits <= 4) {
            return 2;
        }
        if (digits <= 9) {
            return 4;
        }
        return 8;
    }

    public BinaryKind kind() {
        return kind;
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        return new BinaryField(s, newOffset, digits, scale, signed, length, kind);
    }

    @Override
    public BinaryField occurs(int stride, int max) {
        return (BinaryField) super.occurs(stride, max);
    }

    @Override
    public BinaryField at(int subscript) {
        return (BinaryField) super.at(subscript);
    }

    @Override
    public BinaryField at(int... subscripts) {
        return (BinaryField) super.at(subscripts);
    }

    /** The raw integer in the bytes, sign-extended when signed. */
    long raw() {
        byte[] d = data();
        int s = start();
        long v = 0;
        if (kind == BinaryKind.BINARY) {
            for (int i = 0; i < length; i++) {
                v = (v << 8) | (d[s + i] & 0xFF);
            }
        } else {
            for (int i = length - 1; i >= 0; i--) {
                v = (v << 8) | (d[s + i] & 0xFF);
            }
        }
        if (signed && length < 8) {
            int shift = 64 - 8 * length;
            v = (v << shift) >> shift;
        }
        return v;
    }

    void putRaw(long v) {
        byte[] d = data();
        int s = start();
        if (kind == BinaryKind.BINARY) {
            for (int i = length - 1; i >= 0; i--) {
                d[s + i] = (byte) v;
                v >>>= 8;
            }
        } else {
            for (int i = 0; i < length; i++) {
                d[s + i] = (byte) v;
                v >>>= 8;
            }
        }
    }

    @Override
    long unscaled() {
        return raw();
    }

    @Override
    void putUnscaled(long v) {
        long w = signed ? v : Math.abs(v);
        if (kind == BinaryKind.BINARY && digits <= 18) {
            w %= Pow10.LONG[digits];
        }
        putRaw(w);
    }

    /** Digits DISPLAY shows: the picture's for COMP, the bytes' capacity for COMP-5. */
    int shownDigits() {
        if (kind == BinaryKind.BINARY) {
            return digits;
        }
        switch (length) {
            case 1:
                return 3;
            case 2:
                return 5;
            case 4:
                return 10;
            default:
                return 20;
        }
    }

    @Override
    public byte[] displayBytes() {
        return NumericText.display(this, shownDigits(), scale);
    }
}
