package cobridge.runtime;

/**
 * INSPECT, built phrase by phrase: {@code Inspect.on(f).tallying(n).all("A").before("X").run()},
 * {@code .replacingAll("A", "B")}, {@code .converting("abc", "ABC")}. BEFORE/AFTER INITIAL apply to
 * the phrase added last. Operands are Field, String or Figurative. Tallying runs before replacing.
 */
public final class Inspect {
    private final Field target;

    private Inspect(Field target) {
        this.target = target;
    }

    public static Inspect on(Field target) {
        return new Inspect(target);
    }

    /** The counter the following ALL/LEADING/CHARACTERS phrases add to. */
    public Inspect tallying(Field counter) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect all(Object pattern) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect leading(Object pattern) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect characters() {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect replacingAll(Object pattern, Object by) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect replacingLeading(Object pattern, Object by) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect replacingFirst(Object pattern, Object by) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect replacingCharacters(Object by) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect converting(Object from, Object to) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect before(Object delimiter) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public Inspect after(Object delimiter) {
        throw new UnsupportedOperationException("INSPECT");
    }

    public void run() {
        throw new UnsupportedOperationException("INSPECT");
    }
}
