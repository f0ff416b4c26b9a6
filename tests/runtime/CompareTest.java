import cobridge.runtime.AlphanumericField;
import cobridge.runtime.Compare;
import cobridge.runtime.Figurative;
import cobridge.runtime.NumericDisplayField;
import java.math.BigDecimal;

/** Relation conditions; the verdicts are those cobc 3.1.2 gave for the same IF statements. */
final class CompareTest {
    private CompareTest() {}

    static void run(Check check) {
        check.suite("compare");
        NumericDisplayField n5 = Items.display(5, 0, false);
        n5.move(12);
        check.isTrue("numeric vs short alphanumeric literal compares text", Compare.compare(n5, "12") != 0);
        check.isTrue("numeric vs its full digits", Compare.compare(n5, "00012") == 0);
        check.isTrue("digits sort before letters", Compare.compare(n5, "A") < 0);
        check.isTrue("numeric vs number", Compare.compare(n5, 12L) == 0);
        check.isTrue("numeric vs decimal", Compare.compare(n5, new BigDecimal("12.00")) == 0);
        check.isTrue("numeric vs SPACES is a text compare", Compare.compare(n5, Figurative.SPACES) != 0);

        AlphanumericField x5 = Items.alnum(5);
        x5.move("00012");
        check.isTrue("numeric item vs alphanumeric item with its digits", Compare.compare(n5, x5) == 0);
        AlphanumericField x3 = Items.alnum(3);
        x3.move("12");
        check.isTrue("numeric item vs short alphanumeric item", Compare.compare(n5, x3) != 0);
        cobridge.runtime.BinaryField c4 = Items.comp(4, 0, false);
        c4.move(12);
        AlphanumericField x4 = Items.alnum(4);
        x4.move("0012");
        check.isTrue("binary item compares as its digits", Compare.compare(c4, x4) == 0);
        NumericDisplayField n3 = Items.display(3, 0, false);
        n3.move(5);
        check.isTrue("alphanumeric item above a numeric one", Compare.compare(x3, n3) > 0);
        check.isTrue("alphanumeric item vs number compares the number's digits", Compare.compare(x3, 12L) == 0);

        AlphanumericField x6 = Items.alnum(6);
        x6.move("AB");
        check.isTrue("space padding of the literal", Compare.compare(x6, "AB") == 0);
        check.isTrue("padding compares as spaces", Compare.compare(x6, "AA   Z") > 0);
        check.isTrue("not SPACES", Compare.compare(x6, Figurative.SPACES) != 0);
        x6.move(Figurative.SPACES);
        check.isTrue("SPACES", Compare.compare(x6, Figurative.SPACES) == 0);
        check.isTrue("ALL ' '", Compare.compareAll(x6, " ") == 0);
        check.isTrue("HIGH-VALUES sorts last", Compare.compare(x6, Figurative.HIGH_VALUES) < 0);

        NumericDisplayField zero = Items.display(5, 0, false);
        zero.move(0);
        check.isTrue("ZERO", Compare.compare(zero, Figurative.ZEROS) == 0);
        NumericDisplayField a = Items.display(5, 2, true);
        a.move(new BigDecimal("-1.5"));
        NumericDisplayField b = Items.display(5, 0, true);
        b.move(-1);
        check.isTrue("different scales and signs", Compare.compare(a, b) < 0);
        cobridge.runtime.PackedField p = Items.packed(7, 3, true);
        p.move(new BigDecimal("-1.500"));
        check.isTrue("packed equals display across scales", Compare.compare(a, p) == 0);
        check.isTrue("88 value list", Compare.equalsAny(b, 1L, -1L));
        check.isTrue("88 THRU range", Compare.inRange(a, new BigDecimal("-2"), 0L));
        check.isTrue("88 THRU range excludes", !Compare.inRange(a, 0L, 9L));
    }
}
