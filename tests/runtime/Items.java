import cobridge.runtime.AlphanumericField;
import cobridge.runtime.BinaryField;
import cobridge.runtime.BinaryKind;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.NumericEditedField;
import cobridge.runtime.PackedField;
import cobridge.runtime.SignMode;
import cobridge.runtime.Storage;
import cobridge.runtime.Text;

/** Builds single items over their own storage, as the generated code declares level-01 items. */
final class Items {
    private Items() {}

    static NumericDisplayField display(int digits, int scale, boolean signed) {
        return new NumericDisplayField(new Storage(digits + 1), 0, digits, scale, signed);
    }

    static NumericDisplayField display(int digits, int scale, SignMode mode) {
        return new NumericDisplayField(new Storage(digits + 1), 0, digits, scale, true, mode);
    }

    static BinaryField comp(int digits, int scale, boolean signed) {
        int bytes = BinaryField.byteLengthFor(digits);
        return new BinaryField(new Storage(bytes), 0, digits, scale, signed, bytes, BinaryKind.BINARY);
    }

    static BinaryField comp5(int digits, int scale, boolean signed) {
        int bytes = BinaryField.byteLengthFor(digits);
        return new BinaryField(new Storage(bytes), 0, digits, scale, signed, bytes, BinaryKind.NATIVE);
    }

    static PackedField packed(int digits, int scale, boolean signed) {
        return new PackedField(new Storage(digits / 2 + 1), 0, digits, scale, signed);
    }

    static NumericEditedField edited(String picture) {
        return new NumericEditedField(new Storage(40), 0, picture);
    }

    static AlphanumericField alnum(int len) {
        return new AlphanumericField(new Storage(len), 0, len);
    }

    static String text(byte[] b) {
        return Text.string(b);
    }

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(String.format("%02x", x & 0xFF));
        }
        return s.toString();
    }
}
