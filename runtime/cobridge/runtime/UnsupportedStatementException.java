package cobridge.runtime;

/** Reached a statement the runnable form cannot run: reported as the converter's own message. */
public class UnsupportedStatementException extends CobolRuntimeException {
    private static final long serialVersionUID = 1L;

    public UnsupportedStatementException(String message) {
        super(message);
    }
}
