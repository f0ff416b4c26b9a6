package cobridge.runtime;

/** Where a signed DISPLAY numeric item keeps its sign. */
public enum SignMode {
    TRAILING_EMBEDDED,
    LEADING_EMBEDDED,
    TRAILING_SEPARATE,
    LEADING_SEPARATE;

    public boolean separate() {
        return this == TRAILING_SEPARATE || this == LEADING_SEPARATE;
    }

    public boolean leading() {
        return this == LEADING_EMBEDDED || this == LEADING_SEPARATE;
    }
}
