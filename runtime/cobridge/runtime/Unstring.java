package cobridge.runtime;

import java.util.ArrayList;
import java.util.List;

/**
 * UNSTRING source DELIMITED BY [ALL] d OR ... INTO t [DELIMITER IN x] [COUNT IN n] ...
 * [WITH POINTER p] [TALLYING IN c], built phrase by phrase and run by {@link #run()}, which
 * returns false on overflow (the ON OVERFLOW branch).
 */
public final class Unstring {
    private final Field source;
    private final List<Object> delimiters = new ArrayList<>();
    private final List<Boolean> delimiterAll = new ArrayList<>();
    private final List<Field[]> targets = new ArrayList<>();
    private Field pointer;
    private Field tally;

    public Unstring(Field source) {
        this.source = source;
    }

    /** A delimiter: Field, String or Figurative. */
    public Unstring delimitedBy(Object delimiter) {
        delimiters.add(delimiter);
        delimiterAll.add(false);
        return this;
    }

    public Unstring delimitedByAll(Object delimiter) {
        delimiters.add(delimiter);
        delimiterAll.add(true);
        return this;
    }

    public Unstring into(Field target) {
        return into(target, null, null);
    }

    /** A receiver with its DELIMITER IN and COUNT IN items (either may be null). */
    public Unstring into(Field target, Field delimiterIn, Field countIn) {
        targets.add(new Field[] {target, delimiterIn, countIn});
        return this;
    }

    public Unstring pointer(Field p) {
        this.pointer = p;
        return this;
    }

    public Unstring tallying(Field t) {
        this.tally = t;
        return this;
    }

    public boolean run() {
        throw new UnsupportedOperationException("UNSTRING");
    }
}
