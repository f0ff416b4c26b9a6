package cobridge.runtime;

/** Reads the number back out of edited text: its digits, and a minus, CR or DB as the sign. */
final class DeEdit {
    private DeEdit() {}

    static long unscaled(byte[] d, int start, int len, int scale) {
        throw new UnsupportedOperationException("de-editing");
    }
}
