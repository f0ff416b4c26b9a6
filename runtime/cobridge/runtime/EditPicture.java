package cobridge.runtime;

import java.util.Arrays;

/**
 * A numeric-edited picture, expanded to one symbol a position (CR and DB as 'C' 'R' / 'D' 'B'), with
 * the rules that edit a number into it: zero suppression (Z, *), fixed and floating insertion ($ + -),
 * simple insertion (, B 0 /), the point, and CR/DB.
 */
final class EditPicture {
    private final String symbols;
    private final int digits;
    private final int scale;
    private final boolean signed;
    /** The floating insertion symbol ('$', '+', '-') or 0, and the span of its string. */
    private final char floating;
    private final int floatStart;
    private final int floatEnd;

    private EditPicture(String symbols, int digits, int scale, boolean signed, char floating, int floatStart,
            int floatEnd) {
        this.symbols = symbols;
        this.digits = digits;
        this.scale = scale;
        this.signed = signed;
        this.floating = floating;
        this.floatStart = floatStart;
        this.floatEnd = floatEnd;
    }

    static EditPicture parse(String picture) {
        String p = expand(picture.toUpperCase());
        char floating = 0;
        int floatStart = -1;
        int floatEnd = -1;
        for (char c : new char[] {'$', '+', '-'}) {
            int first = p.indexOf(c);
            if (first >= 0 && p.indexOf(c, first + 1) > first) {
                floating = c;
                floatStart = first;
                floatEnd = p.lastIndexOf(c);
                break;
            }
        }
        int digits = 0;
        int scale = 0;
        boolean afterPoint = false;
        boolean signed = false;
        for (int i = 0; i < p.length(); i++) {
            char c = p.charAt(i);
            boolean digit = c == '9' || c == 'Z' || c == '*' || (c == floating && i > floatStart);
            if (digit) {
                digits++;
                if (afterPoint) {
                    scale++;
                }
            } else if (c == '.' || c == 'V') {
                afterPoint = true;
            } else if (c == '+' || c == '-' || (c == 'C' && i + 1 < p.length() && p.charAt(i + 1) == 'R')
                    || (c == 'D' && i + 1 < p.length() && p.charAt(i + 1) == 'B')) {
                signed = true;
            }
        }
        return new EditPicture(p, digits, scale, signed, floating, floatStart, floatEnd);
    }

    /** Expands repeat counts: "Z(3)9" becomes "ZZZ9"; V takes no position. */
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
        return symbols.length() - count('V');
    }

    private int count(char c) {
        int n = 0;
        for (int i = 0; i < symbols.length(); i++) {
            if (symbols.charAt(i) == c) {
                n++;
            }
        }
        return n;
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
        int len = length();
        if (blankWhenZero && unscaled == 0) {
            Arrays.fill(out, off, off + len, (byte) ' ');
            return;
        }
        boolean negative = unscaled < 0;
        long m = Math.abs(unscaled);
        char[] digitChars = new char[digits];
        for (int i = digits - 1; i >= 0; i--) {
            digitChars[i] = (char) ('0' + m % 10);
            m /= 10;
        }
        boolean zero = unscaled == 0;
        byte fill = symbols.indexOf('*') >= 0 ? (byte) '*' : (byte) ' ';
        boolean significant = false;
        boolean placed = false;
        boolean anyNine = false;
        int d = 0;
        int o = off;
        for (int i = 0; i < symbols.length(); i++) {
            char c = symbols.charAt(i);
            switch (c) {
                case 'V':
                    if (!zero) {
                        significant = true;
                    }
                    continue;
                case '9':
                    anyNine = true;
                    if (!significant) {
                        placed = placed || placeFloating(out, off, o, negative);
                    }
                    significant = true;
                    out[o] = (byte) digitChars[d++];
                    break;
                case 'Z':
                case '*':
                    if (significant || digitChars[d] != '0') {
                        if (!significant) {
                            placed = placed || placeFloating(out, off, o, negative);
                        }
                        significant = true;
                        out[o] = (byte) digitChars[d];
                    } else {
                        out[o] = c == '*' ? (byte) '*' : (byte) ' ';
                    }
                    d++;
                    break;
                case '.':
                    if (!significant) {
                        placed = placed || placeFloating(out, off, o, negative);
                        significant = !zero;
                    }
                    out[o] = '.';
                    break;
                case ',':
                case 'B':
                case '0':
                case '/':
                    out[o] = significant ? (c == 'B' ? (byte) ' ' : (byte) c) : fill;
                    break;
                case 'C':
                case 'D':
                    out[o] = negative ? (byte) c : (byte) ' ';
                    out[o + 1] = negative ? (byte) (c == 'C' ? 'R' : 'B') : (byte) ' ';
                    o += 2;
                    i++;
                    continue;
                default:
                    if (c == floating && i >= floatStart && i <= floatEnd) {
                        if (i > floatStart && (significant || digitChars[d] != '0')) {
                            if (!significant) {
                                placed = placed || placeFloating(out, off, o, negative);
                            }
                            significant = true;
                            out[o] = (byte) digitChars[d];
                        } else {
                            out[o] = ' ';
                        }
                        if (i > floatStart) {
                            d++;
                        }
                    } else if (c == '+') {
                        out[o] = negative ? (byte) '-' : (byte) '+';
                    } else if (c == '-') {
                        out[o] = negative ? (byte) '-' : (byte) ' ';
                    } else {
                        out[o] = (byte) c;
                    }
            }
            o++;
        }
        if (zero && !anyNine && floating == 0) {
            // Nothing but suppressed digits: the whole item is blank (or stars, keeping the point).
            for (int i = off; i < off + len; i++) {
                out[i] = fill == '*' && out[i] != '.' ? (byte) '*' : fill == '*' ? (byte) '.' : (byte) ' ';
            }
        }
        if (zero && !anyNine && floating != 0 && !significant) {
            Arrays.fill(out, off, off + len, (byte) ' ');
        }
    }

    /** Puts the floating symbol just left of the first significant position {@code at}; true when placed. */
    private boolean placeFloating(byte[] out, int off, int at, boolean negative) {
        if (floating == 0 || at - 1 < off) {
            return false;
        }
        byte symbol;
        if (floating == '$') {
            symbol = '$';
        } else if (floating == '+') {
            symbol = negative ? (byte) '-' : (byte) '+';
        } else {
            symbol = negative ? (byte) '-' : (byte) ' ';
        }
        out[at - 1] = symbol;
        return true;
    }
}
