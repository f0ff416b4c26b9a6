package cobridge.runtime;

/** A numeric-edited picture, expanded, with the rules that edit a number into it. */
final class EditPicture {
    private final String symbols;
    private final int digits;
    private final int scale;
    private final boolean signed;

    private EditPicture(String symbols, int digits, int scale, boolean signed) {
        this.symbols = symbols;
        this.digits = digits;
        this.scale = scale;
        this.signed = signed;
    }

    static EditPicture parse(String picture) {
        String p = expand(picture.toUpperCase());
        throw new UnsupportedOperationException("numeric edited pictures: " + p);
    }

    /** Expands repeat counts: "Z(3)9" becomes "ZZZ9". */
    static String expand(String picture) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < picture.length(); i++) {
            char c = picture.charAt(i);
            if (c == '(') {
                int close = picture.indexOf(')', i);
                int n = Integer.parseInt(picture.substring(i + 1, close).trim());
                char prev = b.charAt(b.length() - 1);
                for (int k = 1; k < n; k++) {
                    b.append(prev);
                }
                i = close;
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    int length() {
        return symbols.length();
    }

    int digits() {
        return digits;
    }

    int scale() {
        return scale;
    }

    boolean signed() {
        return signed;
    }

    void edit(long unscaled, boolean blankWhenZero, byte[] out, int off) {
        throw new UnsupportedOperationException("numeric editing");
    }
}
