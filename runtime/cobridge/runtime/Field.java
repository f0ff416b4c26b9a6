package cobridge.runtime;

import java.math.BigDecimal;
import java.util.Arrays;

/**
 * A COBOL item: a view of {@code length} bytes at {@code offset} of a {@link Storage}. The kinds
 * (alphanumeric, numeric display, binary, packed, edited, group) add their PICTURE and USAGE rules.
 */
public abstract class Field {
    Storage storage;
    int offset;
    final int length;
    private int[] strides = NO_DIMENSIONS;
    private int[] maxima = NO_DIMENSIONS;
    private static final int[] NO_DIMENSIONS = new int[0];

    protected Field(Storage storage, int offset, int length) {
        this.storage = storage;
        this.offset = offset;
        this.length = length;
    }

    public final Storage storage() {
        return storage;
    }

    public final int offset() {
        return offset;
    }

    /** The item's size in bytes now (a group with OCCURS DEPENDING ON varies). */
    public int length() {
        return length;
    }

    /** Index of this item's first byte in {@code storage().data()}. */
    final int start() {
        return storage.base + offset;
    }

    final byte[] data() {
        return storage.data;
    }

    public abstract Category category();

    /** A view of the same kind at another offset of the same storage. */
    protected abstract Field viewAt(Storage s, int newOffset);

    /** Declares one OCCURS level (outermost first): elements are {@code stride} bytes apart. */
    public Field occurs(int stride, int max) {
        strides = Arrays.copyOf(strides, strides.length + 1);
        maxima = Arrays.copyOf(maxima, maxima.length + 1);
        strides[strides.length - 1] = stride;
        maxima[maxima.length - 1] = max;
        return this;
    }

    int dimensions() {
        return strides.length;
    }

    int stride(int dimension) {
        return strides[dimension];
    }

    int maximum(int dimension) {
        return maxima[dimension];
    }

    public Field at(int subscript) {
        return viewAt(storage, offset + displacement(0, subscript));
    }

    public Field at(int... subscripts) {
        if (subscripts.length != strides.length) {
            throw new CobolRuntimeException("wrong number of subscripts: " + subscripts.length
                    + " for " + strides.length + " dimensions");
        }
        int off = offset;
        for (int i = 0; i < subscripts.length; i++) {
            off += displacement(i, subscripts[i]);
        }
        return viewAt(storage, off);
    }

    private int displacement(int dimension, int subscript) {
        if (dimension >= strides.length) {
            throw new CobolRuntimeException("subscript given for an item without OCCURS");
        }
        if (subscript < 1 || subscript > maxima[dimension]) {
            throw new CobolRuntimeException("subscript out of bounds: " + subscript);
        }
        return (subscript - 1) * strides[dimension];
    }

    /** Reference modification (1-based); {@code len < 0} means to the end of the item. */
    public AlphanumericField refMod(int start, int len) {
        int size = length();
        int n = len < 0 ? size - start + 1 : len;
        if (start < 1 || start > size) {
            throw new CobolRuntimeException("offset of reference modification out of bounds: " + start);
        }
        if (n < 1 || start - 1 + n > size) {
            throw new CobolRuntimeException("length of reference modification out of bounds: " + n);
        }
        return new AlphanumericField(storage, offset + start - 1, n);
    }

    /** Reference modification with a BigDecimal/long start or length, as expressions give them. */
    public AlphanumericField refMod(long start, long len) {
        return refMod((int) start, (int) len);
    }

    /** Re-points this item (a LINKAGE view) at other bytes. */
    public void rebase(Storage s, int newOffset) {
        this.storage = s;
        this.offset = newOffset;
    }

    public byte[] bytes() {
        return Arrays.copyOfRange(storage.data, start(), start() + length());
    }

    /** The bytes DISPLAY prints for this item. */
    public byte[] displayBytes() {
        return bytes();
    }

    public String displayText() {
        return Text.string(displayBytes());
    }

    @Override
    public String toString() {
        return displayText();
    }

    public void move(Field src) {
        Move.field(src, this);
    }

    public void move(String literal) {
        Move.literal(literal, this);
    }

    public void move(long value) {
        Move.number(value, this);
    }

    public void move(BigDecimal value) {
        Move.number(value, this);
    }

    public void move(Figurative f) {
        Move.figurative(f, this);
    }

    /** VALUE SPACES, ZERO, HIGH-VALUES... of any item. */
    public void setValue(Figurative f) {
        move(f);
    }

    /** MOVE ALL literal: the literal repeated over the whole item. */
    public void moveAll(String literal) {
        Move.all(Text.bytes(literal), this);
    }

    public boolean isNumericClass() {
        return ClassTest.numeric(this);
    }

    public boolean isAlphabetic() {
        return ClassTest.alphabetic(this);
    }

    public boolean isAlphabeticLower() {
        return ClassTest.alphabeticLower(this);
    }

    public boolean isAlphabeticUpper() {
        return ClassTest.alphabeticUpper(this);
    }

    /** INITIALIZE: numeric items to zero, the others to spaces. */
    public abstract void initializeDefault();

    /** Fills the whole item with one byte. */
    final void fill(byte b) {
        int s = start();
        Arrays.fill(storage.data, s, s + length, b);
    }
}
