package cobridge.runtime;

/** Reads the number back out of edited text: its digits, and a minus, CR or DB as the sign. */
final class DeEdit {
    private DeEdit() {}

    static long unscaled(byte[] d, int start, int len, int scale) {
        long v = 0;
        int fraction = 0;
        boolean afterPoint = false;
        boolean negative = false;
        for (int i = start; i < start + len; i++) {
            byte c = d[i];
            if (c >= '0' && c <= '9') {
                v = v * 10 + (c - '0');
                if (afterPoint) {
                    fraction++;
                }
            } else if (c == '.') {
                afterPoint = true;
            } else if (c == '-' || ((c == 'C' || c == 'D') && i + 1 < start + len
                    && (d[i + 1] == 'R' || d[i + 1] == 'B'))) {
                negative = true;
            }
        }
        long u = Move.rescale(v, fraction, scale, 18);
        return negative ? -u : u;
    }
}
