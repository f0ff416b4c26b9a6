package cobridge.runtime;

/**
 * A size error of an arithmetic statement. The runtime reports size errors through
 * {@link NumericField#store}'s result (a division by zero is a null operand), so none is thrown;
 * the class stays for generated code that guards its stores with a catch.
 */
public class SizeError extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public SizeError() {
        super("size error", null, false, false);
    }
}
