package cobridge.runtime;

/** A group item: its bytes, moved and compared as alphanumeric without conversion. */
public class GroupField extends Field {
    private Field[] children = new Field[0];
    /** OCCURS DEPENDING ON below this group: the counter, the element size and the maximum. */
    private NumericField dependingOn;
    private int dependingStride;
    private int dependingMax;
    /** The declared group this view was subscripted from (itself when declared). */
    private GroupField origin = this;

    public GroupField(Storage s, int off, int len) {
        super(s, off, len);
    }

    /** The items below this group that INITIALIZE sets one by one (FILLER left out by the caller). */
    public GroupField children(Field... items) {
        this.children = items;
        return this;
    }

    /**
     * The group ends with a table of {@code max} elements of {@code stride} bytes whose count is
     * {@code counter} (OCCURS ... DEPENDING ON): moves, comparisons and DISPLAY use the current size.
     */
    public GroupField dependingOn(NumericField counter, int stride, int max) {
        this.dependingOn = counter;
        this.dependingStride = stride;
        this.dependingMax = max;
        return this;
    }

    @Override
    public int length() {
        if (dependingOn == null) {
            return length;
        }
        long count = Math.max(0, Math.min(dependingMax, dependingOn.longValue()));
        return length - (int) (dependingMax - count) * dependingStride;
    }

    Field[] childItems() {
        return children;
    }

    GroupField origin() {
        return origin;
    }

    @Override
    public Category category() {
        return Category.GROUP;
    }

    @Override
    protected Field viewAt(Storage s, int newOffset) {
        GroupField g = new GroupField(s, newOffset, length);
        g.children = children;
        g.origin = origin;
        g.dependingOn = dependingOn;
        g.dependingStride = dependingStride;
        g.dependingMax = dependingMax;
        return g;
    }

    @Override
    public GroupField occurs(int stride, int max) {
        return (GroupField) super.occurs(stride, max);
    }

    @Override
    public GroupField at(int subscript) {
        return (GroupField) super.at(subscript);
    }

    @Override
    public GroupField at(int... subscripts) {
        return (GroupField) super.at(subscripts);
    }

    /** Sets the group from a literal (VALUE clause on a group). */
    public void setValue(String literal) {
        move(literal);
    }

    @Override
    public void initializeDefault() {
        if (children.length == 0) {
            fill((byte) ' ');
            return;
        }
        Initialize.toDefaults(this);
    }
}
