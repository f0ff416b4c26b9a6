import cobridge.runtime.DisplayText;
import cobridge.runtime.Figurative;
import cobridge.runtime.IndexField;
import cobridge.runtime.NumericField;
import cobridge.runtime.SignMode;
import java.math.BigDecimal;

/** What DISPLAY prints for each kind of item; expected texts are what cobc 3.1.2 printed for them. */
final class DisplayFormsTest {
    private DisplayFormsTest() {}

    private record Case(String name, NumericField item, String value, String shown) {}

    static void run(Check check) {
        check.suite("display forms");
        Case[] cases = {
            new Case("signed display with point", Items.display(6, 2, true), "-12.5", "-0012.50"),
            new Case("unsigned display with point", Items.display(6, 2, false), "12.5", "0012.50"),
            new Case("signed positive shows +", Items.display(3, 0, true), "5", "+005"),
            new Case("leading separate", Items.display(3, 0, SignMode.LEADING_SEPARATE), "-5", "-005"),
            new Case("trailing separate", Items.display(3, 0, SignMode.TRAILING_SEPARATE), "5", "005+"), // cobc keeps the sign where the item has it
            new Case("S9(4) COMP", Items.comp(4, 0, true), "-5", "-0005"),
            new Case("9(4) COMP", Items.comp(4, 0, false), "5", "0005"),
            new Case("S9(9) COMP", Items.comp(9, 0, true), "123", "+000000123"),
            new Case("S9(18) COMP", Items.comp(18, 0, true), "-1", "-000000000000000001"),
            new Case("9(2) COMP", Items.comp(2, 0, false), "7", "07"),
            new Case("S9(4) COMP-5 shows the bytes' digits", Items.comp5(4, 0, true), "-5", "-00005"),
            new Case("S9(9) COMP-5", Items.comp5(9, 0, true), "123", "+0000000123"),
            new Case("S9(4)V99 COMP", Items.comp(6, 2, true), "-1.5", "-0001.50"),
            new Case("9(5) BINARY", Items.comp(5, 0, false), "12", "00012"),
            new Case("S9(5)V99 COMP-3", Items.packed(7, 2, true), "-123.45", "-00123.45"),
            new Case("9(3) COMP-3", Items.packed(3, 0, false), "7", "007"),
            new Case("V99", Items.display(2, 2, false), ".5", ".50"),
            new Case("VPP9", Items.display(1, 3, false), ".007", ".007"),
            new Case("SVPP99", Items.display(2, 4, true), "-.0012", "-.0012"),
            new Case("S9(18) COMP-5 shows 20 digits", Items.comp5(18, 0, true), "-5", "-00000000000000000005"),
            new Case("9(12) COMP-5 shows 20 digits", Items.comp5(12, 0, false), "5", "00000000000000000005"),
            new Case("S9(2) COMP-5", Items.comp5(2, 0, true), "-5", "-005"),
            new Case("COMP-1", new cobridge.runtime.FloatField(new cobridge.runtime.Storage(4), 0, false), "1.5", "1.5"),
            new Case("COMP-2", new cobridge.runtime.FloatField(new cobridge.runtime.Storage(8), 0, true), "-2.25", "-2.25"),
            new Case("COMP-2 fraction", new cobridge.runtime.FloatField(new cobridge.runtime.Storage(8), 0, true),
                    "0.33333333333333333333", "0.3333333333333333"),
            new Case("COMP-2 whole and fraction", new cobridge.runtime.FloatField(new cobridge.runtime.Storage(8), 0, true),
                    "1234567.125", "1234567.125"),
            new Case("COMP-2 zero", new cobridge.runtime.FloatField(new cobridge.runtime.Storage(8), 0, true), "0", "0"),
            new Case("SV99", Items.display(2, 2, true), "-.25", "-.25"),
        };
        for (Case c : cases) {
            c.item.store(new BigDecimal(c.value), false, false);
            check.equal(c.name, c.shown, Items.text(DisplayText.of(c.item)));
        }
        IndexField index = new IndexField();
        index.set(3);
        check.equal("index", "+000000003", Items.text(DisplayText.of(index)));
        check.equal("figuratives", "0 \"", Items.text(DisplayText.of(Figurative.ZEROS, Figurative.SPACES, Figurative.QUOTES)));
        check.equal("parts run together", "[AB   ]", Items.text(DisplayText.of("[", alnum("AB", 5), "]")));
        // Function results: DISPLAY FUNCTION NUMVAL('0.5'), ('-0.25'), ('1234567890.5'), ('12.00').
        check.equal("computed fraction", "00000000.5", Items.text(DisplayText.of(new BigDecimal("0.500"))));
        check.equal("computed negative", "-0000000.25", Items.text(DisplayText.of(new BigDecimal("-0.25"))));
        check.equal("computed over nine digits", "0000000001234567890.5",
                Items.text(DisplayText.of(new BigDecimal("1234567890.5"))));
        check.equal("computed whole", "000000012", Items.text(DisplayText.of(new BigDecimal("12.00"))));
    }

    private static cobridge.runtime.AlphanumericField alnum(String v, int len) {
        cobridge.runtime.AlphanumericField f = Items.alnum(len);
        f.move(v);
        return f;
    }
}
