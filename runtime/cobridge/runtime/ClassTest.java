package cobridge.runtime;

/** The class conditions NUMERIC, ALPHABETIC, ALPHABETIC-LOWER and ALPHABETIC-UPPER. */
final class ClassTest {
    private ClassTest() {}

    static boolean numeric(Field f) {
        throw new UnsupportedOperationException("IS NUMERIC");
    }

    static boolean alphabetic(Field f) {
        throw new UnsupportedOperationException("IS ALPHABETIC");
    }

    static boolean alphabeticLower(Field f) {
        throw new UnsupportedOperationException("IS ALPHABETIC-LOWER");
    }

    static boolean alphabeticUpper(Field f) {
        throw new UnsupportedOperationException("IS ALPHABETIC-UPPER");
    }
}
