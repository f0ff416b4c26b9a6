package cobridge.runtime;

/** The class conditions NUMERIC, ALPHABETIC, ALPHABETIC-LOWER and ALPHABETIC-UPPER. */
final class ClassTest {
    private ClassTest() {}

    static boolean numeric(Field f) {
        byte[] d = f.data();
        int s = f.start();
        if (f instanceof BinaryField || f instanceof FloatField) {
            return true;
        }
        if (f instanceof PackedField) {
            return packed((PackedField) f, d, s);
        }
        if (f instanceof NumericDisplayField) {
            return display((NumericDisplayField) f, d, s);
        }
        for (int i = 0; i < f.length(); i++) {
            if (!digit(d[s + i])) {
                return false;
            }
        }
        return true;
    }

    private static boolean digit(byte b) {
        return b >= '0' && b <= '9';
    }

    private static boolean display(NumericDisplayField f, byte[] d, int s) {
        SignMode mode = f.signMode();
        int first = f.signed() && mode == SignMode.LEADING_SEPARATE ? 1 : 0;
        if (f.signed() && mode.separate()) {
            byte sign = d[s + (mode.leading() ? 0 : f.digits())];
            if (sign != '+' && sign != '-') {
                return false;
            }
        }
        int signAt = f.signed() && !mode.separate() ? (mode.leading() ? 0 : f.digits() - 1) : -1;
        for (int i = 0; i < f.digits(); i++) {
            byte b = d[s + first + i];
            if (digit(b) || (i == signAt && b >= 0x70 && b <= 0x79)) {
                continue;
            }
            return false;
        }
        return true;
    }

    private static boolean packed(PackedField f, byte[] d, int s) {
        int n = f.length;
        for (int i = 0; i < n; i++) {
            int b = d[s + i] & 0xFF;
            if ((b >> 4) > 9 || (i < n - 1 && (b & 0x0F) > 9)) {
                return false;
            }
        }
        int sign = d[s + n - 1] & 0x0F;
        return f.signed() ? sign == 0x0C || sign == 0x0D || sign == 0x0F : sign == 0x0F;
    }

    static boolean alphabetic(Field f) {
        return all(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ");
    }

    static boolean alphabeticLower(Field f) {
        return all(f, "abcdefghijklmnopqrstuvwxyz ");
    }

    static boolean alphabeticUpper(Field f) {
        return all(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    }

    private static boolean all(Field f, String allowed) {
        byte[] d = f.data();
        int s = f.start();
        for (int i = 0; i < f.length(); i++) {
            if (allowed.indexOf(d[s + i] & 0xFF) < 0) {
                return false;
            }
        }
        return true;
    }
}
