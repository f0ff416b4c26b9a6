import java.util.ArrayList;
import java.util.List;

/** A tiny assertion collector: every failed check is listed, and any failure fails the run. */
final class Check {
    private final List<String> failures = new ArrayList<>();
    private String suite = "";

    void suite(String name) {
        suite = name;
    }

    void equal(String what, Object expected, Object actual) {
        if (expected == null ? actual != null : !expected.equals(actual)) {
            failures.add(suite + ": " + what + ": expected [" + expected + "] but got [" + actual + "]");
        }
    }

    void isTrue(String what, boolean actual) {
        equal(what, true, actual);
    }

    /** The check fails unless {@code body} throws {@code type}. */
    void throwsType(String what, Class<? extends Throwable> type, Runnable body) {
        try {
            body.run();
            failures.add(suite + ": " + what + ": expected " + type.getSimpleName() + ", nothing thrown");
        } catch (Throwable t) {
            if (!type.isInstance(t)) {
                failures.add(suite + ": " + what + ": expected " + type.getSimpleName() + " but got " + t);
            }
        }
    }

    void unexpected(String what, Throwable t) {
        failures.add(suite + ": " + what + ": threw " + t);
    }

    List<String> failures() {
        return failures;
    }
}
