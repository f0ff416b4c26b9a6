package cobridge.runtime;

/** INITIALIZE: every elementary item below a group to its default (numeric zero, others spaces). */
public final class Initialize {
    private Initialize() {}

    public static void toDefaults(Field item) {
        throw new UnsupportedOperationException("INITIALIZE");
    }

    /** INITIALIZE ... REPLACING category BY value is carried out by the generator item by item. */
    public static void toDefaults(Field... items) {
        for (Field f : items) {
            toDefaults(f);
        }
    }
}
