package cobridge.runtime;

/** A fault the COBOL program reaches at run time; reported as the COBOL runtime reports it. */
public class CobolRuntimeException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public CobolRuntimeException(String message) {
        super(message);
    }
}
