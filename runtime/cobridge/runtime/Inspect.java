package cobridge.runtime;

import java.util.ArrayList;
import java.util.List;

/**
 * INSPECT, built phrase by phrase: {@code Inspect.on(f).tallying(n).all("A").before("X").run()},
 * {@code .replacingAll("A", "B")}, {@code .converting("abc", "ABC")}. BEFORE/AFTER INITIAL apply to
 * the phrase added last. Operands are Field, String or Figurative. The item is scanned left to right;
 * at each position the first phrase that matches there takes the characters it matched. Tallying
 * runs before replacing; the BEFORE/AFTER bounds are found in the item as it was at the start.
 */
public final class Inspect {
    private enum Kind { ALL, LEADING, FIRST, CHARACTERS, CONVERTING }

    private static final class Phrase {
        final Kind kind;
        final NumericField counter;
        final Object pattern;
        final Object by;
        Object before;
        Object after;

        Phrase(Kind kind, NumericField counter, Object pattern, Object by) {
            this.kind = kind;
            this.counter = counter;
            this.pattern = pattern;
            this.by = by;
        }
    }

    private final Field target;
    private final List<Phrase> tallies = new ArrayList<>();
    private final List<Phrase> replaces = new ArrayList<>();
    private Phrase last;
    private NumericField counter;

    private Inspect(Field target) {
        this.target = target;
    }

    public static Inspect on(Field target) {
        return new Inspect(target);
    }

    /** The counter the following ALL/LEADING/CHARACTERS phrases add to. */
    public Inspect tallying(Field counter) {
        this.counter = (NumericField) counter;
        return this;
    }

    private Inspect tally(Kind kind, Object pattern) {
        last = new Phrase(kind, counter, pattern, null);
        tallies.add(last);
        return this;
    }

    private Inspect replace(Kind kind, Object pattern, Object by) {
        last = new Phrase(kind, null, pattern, by);
        replaces.add(last);
        return this;
    }

    public Inspect all(Object pattern) {
        return tally(Kind.ALL, pattern);
    }

    public Inspect leading(Object pattern) {
        return tally(Kind.LEADING, pattern);
    }

    public Inspect characters() {
        return tally(Kind.CHARACTERS, null);
    }

    public Inspect replacingAll(Object pattern, Object by) {
        return replace(Kind.ALL, pattern, by);
    }

    public Inspect replacingLeading(Object pattern, Object by) {
        return replace(Kind.LEADING, pattern, by);
    }

    public Inspect replacingFirst(Object pattern, Object by) {
        return replace(Kind.FIRST, pattern, by);
    }

    public Inspect replacingCharacters(Object by) {
        return replace(Kind.CHARACTERS, null, by);
    }

    public Inspect converting(Object from, Object to) {
        return replace(Kind.CONVERTING, from, to);
    }

    public Inspect before(Object delimiter) {
        last.before = delimiter;
        return this;
    }

    public Inspect after(Object delimiter) {
        last.after = delimiter;
        return this;
    }

    public void run() {
        byte[] data = target.bytes();
        if (!tallies.isEmpty()) {
            long[] counts = scan(data, tallies, null);
            for (int i = 0; i < tallies.size(); i++) {
                NumericField c = tallies.get(i).counter;
                c.store(c.longValue() + counts[i]);
            }
        }
        if (!replaces.isEmpty()) {
            byte[] out = data.clone();
            scan(data, replaces, out);
            System.arraycopy(out, 0, target.data(), target.start(), out.length);
        }
    }

    /** Scans {@code data}; counts matches per phrase, and writes replacements into {@code out} when given. */
    private static long[] scan(byte[] data, List<Phrase> phrases, byte[] out) {
        int n = phrases.size();
        int[] from = new int[n];
        int[] to = new int[n];
        int[] leadingNext = new int[n];
        byte[][] patterns = new byte[n][];
        boolean[] done = new boolean[n];
        for (int i = 0; i < n; i++) {
            Phrase p = phrases.get(i);
            from[i] = 0;
            to[i] = data.length;
            if (p.after != null) {
                byte[] a = Operand.bytes(p.after);
                int at = Operand.indexOf(data, 0, data.length, a);
                from[i] = at < 0 ? data.length : at + a.length;
            }
            if (p.before != null) {
                int at = Operand.indexOf(data, 0, data.length, Operand.bytes(p.before));
                to[i] = at < 0 ? data.length : at;
            }
            leadingNext[i] = from[i];
            patterns[i] = p.pattern == null ? null : Operand.bytes(p.pattern);
        }
        long[] counts = new long[n];
        int pos = 0;
        while (pos < data.length) {
            int step = 1;
            for (int i = 0; i < n; i++) {
                Phrase p = phrases.get(i);
                if (pos < from[i] || pos >= to[i] || done[i]) {
                    continue;
                }
                if (p.kind == Kind.CONVERTING) {
                    int k = indexOfByte(patterns[i], data[pos]);
                    if (k >= 0 && out != null) {
                        byte[] by = Operand.replacement(p.by, patterns[i].length);
                        out[pos] = by[Math.min(k, by.length - 1)];
                    }
                    break;
                }
                int len = p.kind == Kind.CHARACTERS ? 1 : patterns[i].length;
                boolean match = p.kind == Kind.CHARACTERS
                        ? pos + 1 <= to[i]
                        : Operand.matchesAt(data, pos, to[i], patterns[i]);
                if (p.kind == Kind.LEADING && pos != leadingNext[i]) {
                    match = false;
                }
                if (!match) {
                    continue;
                }
                counts[i]++;
                if (p.kind == Kind.LEADING) {
                    leadingNext[i] = pos + len;
                }
                if (p.kind == Kind.FIRST) {
                    done[i] = true;
                }
                if (out != null) {
                    byte[] by = Operand.replacement(p.by, len);
                    System.arraycopy(by, 0, out, pos, Math.min(len, by.length));
                }
                step = len;
                break;
            }
            pos += step;
        }
        return counts;
    }

    private static int indexOfByte(byte[] set, byte b) {
        for (int i = 0; i < set.length; i++) {
            if (set[i] == b) {
                return i;
            }
        }
        return -1;
    }
}
