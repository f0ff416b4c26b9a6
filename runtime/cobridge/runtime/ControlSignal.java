package cobridge.runtime;

/** Unwinds the Java stack for STOP RUN and for a called program's GOBACK / EXIT PROGRAM. */
final class ControlSignal extends RuntimeException {
    private static final long serialVersionUID = 1L;

    final boolean stopRun;

    ControlSignal(boolean stopRun) {
        super(null, null, false, false);
        this.stopRun = stopRun;
    }
}
