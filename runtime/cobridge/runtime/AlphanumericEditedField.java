package cobridge.runtime;

/** An alphanumeric-edited item (X A 9 with B 0 /): MOVE puts the sending characters in the X/A/9 places. */
public class AlphanumericEditedField extends Field {
    private final String picture;

    public AlphanumericEditedField(Storage s, int off, String picture) {
        super(s, off, picture.length());
        this.picture = picture;
    }

    @Override
    public Category category() {
        return Category.ALPHANUMERIC_EDITED;
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        return new AlphanumericEditedField(s, newOffset, picture);
    }

    @Override
    public AlphanumericEditedField occurs(int stride, int max) {
        return (AlphanumericEditedField) super.occurs(stride, max);
    }

    @Override
    public AlphanumericEditedField at(int subscript) {
        return (AlphanumericEditedField) super.at(subscript);
    }

    @Override
    public AlphanumericEditedField at(int... subscripts) {
        return (AlphanumericEditedField) super.at(subscripts);
    }

    /** Places {@code src} (already alphanumeric bytes) into the picture's character positions. */
    void edit(byte[] src, int srcOff, int srcLen) {
        byte[] d = data();
        int s = start();
        int j = 0;
        for (int i = 0; i < length; i++) {
            char c = picture.charAt(i);
            switch (c) {
                case 'B':
                    d[s + i] = ' ';
                    break;
                case '0':
                case '/':
                    d[s + i] = (byte) c;
                    break;
                default:
                    d[s + i] = j < srcLen ? src[srcOff + j] : (byte) ' ';
                    j++;
            }
        }
    }

    public void setValue(String literal) {
        move(literal);
    }

    @Override
    public void initializeDefault() {
        edit(new byte[0], 0, 0);
    }
}
