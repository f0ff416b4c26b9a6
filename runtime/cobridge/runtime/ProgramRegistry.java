package cobridge.runtime;

/** Creates the program a CALL names (the generator writes one per package, a switch on the names). */
public interface ProgramRegistry {
    /** A new instance of the program called {@code name}, or null when there is none. */
    CobolProgram create(String name);

    ProgramRegistry NONE = name -> null;
}
