package cobridge.runtime;

/** The command-line arguments of the run, for ACCEPT FROM COMMAND-LINE and ARGUMENT-VALUE. */
final class CommandLine {
    private CommandLine() {}

    private static String[] args = new String[0];

    static void set(String[] a) {
        args = a.clone();
    }

    static String[] get() {
        return args.clone();
    }
}
