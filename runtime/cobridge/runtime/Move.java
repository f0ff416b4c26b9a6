package cobridge.runtime;

import java.math.BigDecimal;

/** MOVE by the categories of sender and receiver. */
final class Move {
    private Move() {}

    static void field(Field src, Field dst) {
        throw new UnsupportedOperationException("MOVE");
    }

    static void literal(String literal, Field dst) {
        throw new UnsupportedOperationException("MOVE literal");
    }

    static void number(long value, Field dst) {
        throw new UnsupportedOperationException("MOVE number");
    }

    static void number(BigDecimal value, Field dst) {
        throw new UnsupportedOperationException("MOVE number");
    }

    static void figurative(Figurative f, Field dst) {
        throw new UnsupportedOperationException("MOVE figurative");
    }

    static void all(byte[] pattern, Field dst) {
        throw new UnsupportedOperationException("MOVE ALL");
    }
}
