package cobridge.runtime;

/** PIC X (and PIC A) items: bytes, left-aligned and space-padded unless JUSTIFIED RIGHT. */
public class AlphanumericField extends Field {
    private boolean justifiedRight;
    private boolean alphabetic;

    public AlphanumericField(Storage s, int off, int len) {
        super(s, off, len);
    }

    /** A temporary item holding {@code value} (function results, literals passed by content). */
    public static AlphanumericField of(byte[] value) {
        Storage s = new Storage(value.length);
        System.arraycopy(value, 0, s.data, 0, value.length);
        return new AlphanumericField(s, 0, value.length);
    }

    public static AlphanumericField of(String value) {
        return of(Text.bytes(value));
    }

    public AlphanumericField justifiedRight() {
        justifiedRight = true;
        return this;
    }

    public AlphanumericField alphabetic() {
        alphabetic = true;
        return this;
    }

    public boolean isJustifiedRight() {
        return justifiedRight;
    }

    @Override
    public Category category() {
        return alphabetic ? Category.ALPHABETIC : Category.ALPHANUMERIC;
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        AlphanumericField f = new AlphanumericField(s, newOffset, length);
        f.justifiedRight = justifiedRight;
        f.alphabetic = alphabetic;
        return f;
    }

    @Override
    public AlphanumericField occurs(int stride, int max) {
        return (AlphanumericField) super.occurs(stride, max);
    }

    @Override
    public AlphanumericField at(int subscript) {
        return (AlphanumericField) super.at(subscript);
    }

    @Override
    public AlphanumericField at(int... subscripts) {
        return (AlphanumericField) super.at(subscripts);
    }

    /** Sets the item from a literal (VALUE clause), padded or truncated as MOVE does. */
    public void setValue(String literal) {
        move(literal);
    }

    @Override
    public void initializeDefault() {
        fill((byte) ' ');
    }
}
