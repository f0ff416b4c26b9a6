package cobridge.runtime;

/** USAGE INDEX items and INDEXED BY names: a native 4-byte integer, shown by DISPLAY as S9(9). */
public class IndexField extends BinaryField {
    public IndexField() {
        this(new Storage(4), 0);
        set(0);
    }

    public IndexField(Storage s, int off) {
        super(s, off, 9, 0, true, 4, BinaryKind.NATIVE);
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        return new IndexField(s, newOffset);
    }

    @Override
    public IndexField occurs(int stride, int max) {
        return (IndexField) super.occurs(stride, max);
    }

    @Override
    public IndexField at(int subscript) {
        return (IndexField) super.at(subscript);
    }

    @Override
    public IndexField at(int... subscripts) {
        return (IndexField) super.at(subscripts);
    }

    public int get() {
        return (int) raw();
    }

    public void set(int v) {
        putRaw(v);
    }

    @Override
    int shownDigits() {
        return 9;
    }
}
