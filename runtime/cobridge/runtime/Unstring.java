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
        byte[] src = Operand.bytes(source);
        int len = src.length;
        int ptr = pointer == null ? 1 : ((NumericField) pointer).intValue();
        if (ptr < 1 || ptr > len) {
            return false;
        }
        byte[][] delims = new byte[delimiters.size()][];
        for (int i = 0; i < delims.length; i++) {
            delims[i] = Operand.bytes(delimiters.get(i));
        }
        int filled = 0;
        int pos = ptr - 1;
        for (Field[] t : targets) {
            if (pos >= len) {
                break;
            }
            int end;
            int next;
            byte[] found = null;
            if (delims.length == 0) {
                int size = t[0] instanceof NumericField ? ((NumericField) t[0]).digits() : t[0].length();
                end = Math.min(len, pos + size);
                next = end;
            } else {
                end = len;
                next = len;
                scan:
                for (int i = pos; i < len; i++) {
                    for (int k = 0; k < delims.length; k++) {
                        if (delims[k].length > 0 && Operand.matchesAt(src, i, len, delims[k])) {
                            end = i;
                            found = delims[k];
                            next = i + delims[k].length;
                            if (delimiterAll.get(k)) {
                                while (Operand.matchesAt(src, next, len, delims[k])) {
                                    next += delims[k].length;
                                }
                            }
                            break scan;
                        }
                    }
                }
            }
            Move.bytes(src, pos, end - pos, t[0], t[0].category() != Category.GROUP);
            if (t[1] != null) {
                byte[] dl = found == null ? new byte[0] : found;
                Move.bytes(dl, 0, dl.length, t[1], true);
            }
            if (t[2] != null) {
                ((NumericField) t[2]).store(end - pos);
            }
            filled++;
            pos = next;
        }
        if (pointer != null) {
            ((NumericField) pointer).store(pos + 1);
        }
        if (tally != null) {
            NumericField n = (NumericField) tally;
            n.store(n.longValue() + filled);
        }
        return pos >= len;
    }
}
