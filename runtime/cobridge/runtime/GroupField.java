package cobridge.runtime;

/** A group item: its bytes, moved and compared as alphanumeric without conversion. */
public class GroupField extends Field {
    private Field[] children = new Field[0];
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
