package cobridge.runtime;

import java.util.HashMap;
import java.util.Map;

/** The programs of one run: each called program is created once and keeps its storage between calls. */
final class RunUnit {
    private final ProgramRegistry registry;
    private final Map<String, CobolProgram> loaded = new HashMap<>();

    RunUnit(ProgramRegistry registry) {
        this.registry = registry;
    }

    /** The program named {@code name}, created on its first call; null when none has that name. */
    CobolProgram find(String name) {
        CobolProgram p = loaded.get(name);
        if (p == null) {
            p = registry.create(name);
            if (p != null) {
                loaded.put(name, p);
            }
        }
        return p;
    }

    void cancel(String name) {
        loaded.remove(name);
    }
}
