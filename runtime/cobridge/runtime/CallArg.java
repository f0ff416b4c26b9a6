package cobridge.runtime;

/** One USING argument of CALL: by reference (the caller's bytes), by content or by value (a copy). */
public final class CallArg {
    private final Field field;

    private CallArg(Field field) {
        this.field = field;
    }

    public static CallArg byReference(Field f) {
        return new CallArg(f);
    }

    public static CallArg byContent(Field f) {
        return new CallArg(AlphanumericField.of(f.bytes()));
    }

    public static CallArg byContent(String literal) {
        return new CallArg(AlphanumericField.of(literal));
    }

    /** BY VALUE of an integer: a native 4-byte binary copy. */
    public static CallArg byValue(long v) {
        BinaryField f = new BinaryField(new Storage(4), 0, 9, 0, true, 4, BinaryKind.NATIVE);
        f.store(v);
        return new CallArg(f);
    }

    public static CallArg byValue(Field f) {
        return byContent(f);
    }

    /** OMITTED: the called program's LINKAGE item stays unbound. */
    public static CallArg omitted() {
        return new CallArg(null);
    }

    /** The bytes the called program's LINKAGE item is bound to (null when omitted). */
    public Field field() {
        return field;
    }
}
