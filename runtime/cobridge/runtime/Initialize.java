package cobridge.runtime;

/**
 * INITIALIZE: every elementary item below a group to its default (numeric zero, others spaces),
 * every occurrence of a table below the group included. The generator lists a group's items with
 * {@link GroupField#children} (FILLER and REDEFINES left out, as INITIALIZE skips them).
 */
public final class Initialize {
    private Initialize() {}

    public static void toDefaults(Field item) {
        if (item instanceof GroupField) {
            GroupField g = (GroupField) item;
            if (g.childItems().length == 0) {
                g.fill((byte) ' ');
                return;
            }
            group(g.origin(), g.offset - g.origin().offset);
        } else {
            item.initializeDefault();
        }
    }

    public static void toDefaults(Field... items) {
        for (Field f : items) {
            toDefaults(f);
        }
    }

    /** The declared group's items, shifted by {@code delta} bytes (the group is a table element). */
    private static void group(GroupField declared, int delta) {
        for (Field child : declared.childItems()) {
            occurrences(child, declared.dimensions(), delta);
        }
    }

    /** Every occurrence of {@code child} over its OCCURS levels below {@code fromDimension}. */
    private static void occurrences(Field child, int fromDimension, int delta) {
        if (fromDimension >= child.dimensions()) {
            if (child instanceof GroupField) {
                GroupField g = (GroupField) child;
                if (g.childItems().length == 0) {
                    g.viewAt(g.storage, g.offset + delta).fill((byte) ' ');
                } else {
                    group(g, delta);
                }
            } else {
                child.viewAt(child.storage, child.offset + delta).initializeDefault();
            }
            return;
        }
        for (int i = 0; i < child.maximum(fromDimension); i++) {
            occurrences(child, fromDimension + 1, delta + i * child.stride(fromDimension));
        }
    }
}
