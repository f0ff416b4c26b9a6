package cobridge.runtime;

/** The category of an item, which picks the MOVE and comparison rules. */
public enum Category {
    ALPHANUMERIC,
    ALPHABETIC,
    NUMERIC,
    NUMERIC_EDITED,
    ALPHANUMERIC_EDITED,
    GROUP;

    public boolean numeric() {
        return this == NUMERIC;
    }
}
