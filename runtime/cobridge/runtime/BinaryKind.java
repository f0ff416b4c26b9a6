package cobridge.runtime;

/** Byte order and truncation rule of a binary item. */
public enum BinaryKind {
    /** COMP, BINARY, COMP-4: big-endian, values truncated to the picture's digits. */
    BINARY,
    /** COMP-5, COMP-X: little-endian as on x86, values truncated only by the bytes. */
    NATIVE
}
