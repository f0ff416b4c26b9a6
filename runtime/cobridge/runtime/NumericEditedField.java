package cobridge.runtime;

import java.math.BigDecimal;

/**
 * A numeric-edited item (Z * $ , . + - CR DB B 0 / 9 V): MOVE edits a number into the picture, and
 * the item read as a number de-edits its text.
 */
public class NumericEditedField extends NumericField {
    private final EditPicture picture;
    private boolean blankWhenZero;

    public NumericEditedField(Storage s, int off, String picture) {
        this(s, off, EditPicture.parse(picture));
    }

    private NumericEditedField(Storage s, int off, EditPicture picture) {
        super(s, off, picture.length(), picture.digits(), picture.scale(), picture.signed());
        this.picture = picture;
    }

    public NumericEditedField blankWhenZero() {
        blankWhenZero = true;
        return this;
    }

    @Override
    public Category category() {
        return Category.NUMERIC_EDITED;
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        NumericEditedField f = new NumericEditedField(s, newOffset, picture);
        f.blankWhenZero = blankWhenZero;
        return f;
    }

    @Override
    public NumericEditedField occurs(int stride, int max) {
        return (NumericEditedField) super.occurs(stride, max);
    }

    @Override
    public NumericEditedField at(int subscript) {
        return (NumericEditedField) super.at(subscript);
    }

    @Override
    public NumericEditedField at(int... subscripts) {
        return (NumericEditedField) super.at(subscripts);
    }

    @Override
    long unscaled() {
        return DeEdit.unscaled(data(), start(), length, scale);
    }

    @Override
    void putUnscaled(long v) {
        picture.edit(v, blankWhenZero, data(), start());
    }

    @Override
    public BigDecimal value() {
        return BigDecimal.valueOf(unscaled(), scale);
    }

    /** A VALUE literal given as text is placed as it is written, without editing. */
    public void setValue(String literal) {
        byte[] b = Text.bytes(literal);
        Move.bytes(b, 0, b.length, this, false);
    }

    /** VALUE ZERO and the like fill the item with the character, as cobc lays it out. */
    @Override
    public void setValue(Figurative f) {
        fill(f.fill());
    }

    @Override
    public void initializeDefault() {
        putUnscaled(0);
    }
}
