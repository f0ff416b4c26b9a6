import cobridge.runtime.NumericField;
import cobridge.runtime.SignMode;
import java.math.BigDecimal;

/** The bytes each numeric usage keeps; expected bytes are those cobc 3.1.2 wrote for the same items. */
final class NumericStorageTest {
    private NumericStorageTest() {}

    private record Case(String name, NumericField item, String value, String hex) {}

    static void run(Check check) {
        check.suite("numeric storage");
        Case[] cases = {
            new Case("S9(4)V99 trailing sign", Items.display(6, 2, true), "-12.5", "303031323570"),
            new Case("S9(3) positive stays a digit", Items.display(3, 0, true), "5", "303035"),
            new Case("S9(3) leading sign", Items.display(3, 0, SignMode.LEADING_EMBEDDED), "-123", "713233"),
            new Case("S9(3) leading separate", Items.display(3, 0, SignMode.LEADING_SEPARATE), "-5", "2d303035"),
            new Case("S9(3) trailing separate", Items.display(3, 0, SignMode.TRAILING_SEPARATE), "5", "3030352b"),
            new Case("S9(5)V99 COMP-3", Items.packed(7, 2, true), "-123.45", "0012345d"),
            new Case("9(3) COMP-3", Items.packed(3, 0, false), "7", "007f"),
            new Case("9(4) COMP-3 pads a half byte", Items.packed(4, 0, false), "1234", "01234f"),
            new Case("S9(3) COMP-3", Items.packed(3, 0, true), "12", "012c"),
            new Case("S9(4) COMP big-endian", Items.comp(4, 0, true), "-5", "fffb"),
            new Case("S9(4) COMP-5 little-endian", Items.comp5(4, 0, true), "-5", "fbff"),
            new Case("9(4) COMP truncates to the picture", Items.comp(4, 0, false), "12345", "0929"),
            new Case("9(4) COMP-5 wraps at the bytes", Items.comp5(4, 0, false), "65537", "0100"),
        };
        for (Case c : cases) {
            c.item.store(new BigDecimal(c.value), false, false);
            check.equal(c.name, c.hex, Items.hex(c.item.bytes()));
        }
        NumericField wrap = Items.comp5(4, 0, true);
        wrap.store(-5);
        wrap.store(wrap.value().add(BigDecimal.valueOf(99999)), false, false);
        check.equal("COMP-5 sum wraps to a negative", "-31078", Items.text(wrap.displayBytes()));
        NumericField packedRoundTrip = Items.packed(7, 2, true);
        packedRoundTrip.store(new BigDecimal("-98765.43"), false, false);
        check.equal("packed reads back", new BigDecimal("-98765.43"), packedRoundTrip.value());
        NumericField widePacked = Items.packed(20, 2, true);
        widePacked.store(new BigDecimal("-123456789012345678.91"), false, false);
        check.equal("20-digit packed bytes", "012345678901234567891d", Items.hex(widePacked.bytes()));
        check.equal("20-digit packed reads back", new BigDecimal("-123456789012345678.91"), widePacked.value());
        check.equal("20-digit packed display", "-123456789012345678.91", widePacked.displayText());
        NumericField wide = Items.display(30, 4, true);
        wide.store(new BigDecimal("-12345678901234567890123.4567"), false, false);
        check.equal("30 digits read back", new BigDecimal("-12345678901234567890123.4567"), wide.value());
    }
}
