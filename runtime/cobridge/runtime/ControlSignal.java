package cobridge.runtime;

/** Unwinds the Java stack for STOP RUN and for a called program's GOBACK / EXIT PROGRAM. */
final class ControlSignal extends RuntimeException {
    private static final long serialVersionUID = 1L;

    final boolean stopRun;
    /** The exit status of the run when this ends it (RETURN-CODE of the program that stopped it). */
    final int status;

    ControlSignal(boolean stopRun, int status) {
        super(null, null, false, false);
        this.stopRun = stopRun;
        this.status = status;
    }
}
