package cobridge.runtime;

/** The figurative constants, each one repeated character. */
public enum Figurative {
    SPACES((byte) ' '),
    ZEROS((byte) '0'),
    HIGH_VALUES((byte) 0xFF),
    LOW_VALUES((byte) 0),
    QUOTES((byte) '"'),
    NULLS((byte) 0);

    private final byte fill;

    Figurative(byte fill) {
        this.fill = fill;
    }

    public byte fill() {
        return fill;
    }
}
