package cobridge.runtime;

/** STRING. (UNSTRING is {@link Unstring}, INSPECT is {@link Inspect}.) */
public final class Strings {
    private Strings() {}

    /**
     * STRING parts DELIMITED ... INTO target [WITH POINTER pointer]: returns false on overflow (the
     * ON OVERFLOW branch), which also happens when the pointer starts outside the target.
     */
    public static boolean concat(Field target, Field pointerOrNull, StringPart... parts) {
        throw new UnsupportedOperationException("STRING");
    }
}
