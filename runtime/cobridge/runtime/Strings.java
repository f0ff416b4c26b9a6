package cobridge.runtime;

/** STRING. (UNSTRING is {@link Unstring}, INSPECT is {@link Inspect}.) */
public final class Strings {
    private Strings() {}

    /**
     * STRING parts DELIMITED ... INTO target [WITH POINTER pointer]: the target keeps what is not
     * written; returns false on overflow (the ON OVERFLOW branch), which also happens when the pointer
     * starts outside the target.
     */
    public static boolean concat(Field target, Field pointerOrNull, StringPart... parts) {
        int ptr = pointerOrNull == null ? 1 : ((NumericField) pointerOrNull).intValue();
        int len = target.length();
        if (ptr < 1 || ptr > len) {
            return false;
        }
        byte[] d = target.data();
        int start = target.start();
        boolean overflow = false;
        for (StringPart part : parts) {
            byte[] src = Operand.bytes(part.source);
            int n = src.length;
            if (part.delimiter != null) {
                int at = Operand.indexOf(src, 0, src.length, Operand.bytes(part.delimiter));
                if (at >= 0) {
                    n = at;
                }
            }
            for (int i = 0; i < n; i++) {
                if (ptr > len) {
                    overflow = true;
                    break;
                }
                d[start + ptr - 1] = src[i];
                ptr++;
            }
            if (overflow) {
                break;
            }
        }
        if (pointerOrNull != null) {
            ((NumericField) pointerOrNull).store(ptr);
        }
        return !overflow;
    }
}
