import cobridge.runtime.DisplayText;
import cobridge.runtime.Figurative;
import cobridge.runtime.Functions;
import cobridge.runtime.NumericDisplayField;
import java.math.BigDecimal;

/** Intrinsic functions; expected texts are what cobc 3.1.2 printed for DISPLAY of the same calls. */
final class FunctionsTest {
    private FunctionsTest() {}

    private record Case(String name, Object result, String shown) {}

    private static BigDecimal n(String s) {
        return new BigDecimal(s);
    }

    static void run(Check check) {
        check.suite("functions");
        Case[] cases = {
            new Case("TRIM", Functions.trim("  AB C  "), "AB C"),
            new Case("TRIM LEADING", Functions.trimLeading("  AB C  "), "AB C  "),
            new Case("TRIM TRAILING", Functions.trimTrailing("  AB C  "), "  AB C"),
            new Case("TRIM of spaces is empty", Functions.trim(Figurative.SPACES), ""),
            new Case("UPPER-CASE", Functions.upperCase("abC1"), "ABC1"),
            new Case("LOWER-CASE", Functions.lowerCase("ABc"), "abc"),
            new Case("REVERSE", Functions.reverse("abc "), " cba"),
            new Case("CONCATENATE", Functions.concatenate("a", "bc"), "abc"),
            new Case("NUMVAL", Functions.numval(" -12.50 "), "-00000012.5"),
            new Case("NUMVAL-C", Functions.numvalC("$1,234.50-"), "-00001234.5"),
            new Case("NUMVAL rejects commas", Functions.numval("1,234.5"), "000000000"),
            new Case("NUMVAL whole", Functions.numval("7"), "000000007"),
            new Case("MOD takes the divisor's sign", Functions.mod(n("-7"), n("3")), "000000002"),
            new Case("MOD negative divisor", Functions.mod(n("7"), n("-3")), "-000000002"),
            new Case("REM takes the dividend's sign", Functions.rem(n("-7"), n("3")), "-000000001"),
            new Case("INTEGER floors", Functions.integer(n("-2.5")), "-000000003"),
            new Case("INTEGER-PART truncates", Functions.integerPart(n("-2.5")), "-000000002"),
            new Case("SQRT of a square", Functions.sqrt(n("16")), "000000004"),
            new Case("ORD", Functions.ord("A"), "000000066"),
            new Case("CHAR is one past ORD", Functions.charOf(n("66")), "A"),
            new Case("INTEGER-OF-DATE", Functions.integerOfDate(n("20240229")), "000154557"),
            new Case("SUM", Functions.sum(n("1"), n("2.5"), n("3")), "00000006.5"),
            new Case("MEAN", Functions.mean(n("1"), n("2"), n("4")), "2.33333333333333333333333333333333333333"),
            new Case("MEAN of two", Functions.mean(n("1"), n("2")), "00000001.5"),
        };
        for (Case c : cases) {
            check.equal(c.name, c.shown, Items.text(DisplayText.of(c.result)));
        }
        // COMPUTE R = FUNCTION ... into S9(5)V9(4), as cobc printed R.
        Object[][] stored = {
            {"FACTORIAL", Functions.factorial(n("5")), "+00120.0000"},
            {"SIGN", Functions.sign(n("-3")), "-00001.0000"},
            {"ORD-MAX takes the first largest", Functions.ordMax(n("3"), n("9"), n("9"), n("1")), "+00002.0000"},
            {"MEDIAN of an even count", Functions.median(n("4"), n("1"), n("3"), n("2")), "+00002.5000"},
            {"RANGE", Functions.range(n("4"), n("1"), n("3"), n("2")), "+00003.0000"},
            {"VARIANCE", Functions.variance(n("1"), n("2"), n("3"), n("4")), "+00001.2500"},
            {"STANDARD-DEVIATION", Functions.standardDeviation(n("1"), n("2"), n("3"), n("4")), "+00001.1180"},
            {"ANNUITY", Functions.annuity(n("0.05"), n("10")), "+00000.1295"},
            {"PRESENT-VALUE", Functions.presentValue(n("0.1"), n("100"), n("100")), "+00173.5537"},
            {"LOG", Functions.log(n("10")), "+00002.3025"},
            {"PI", Functions.pi(), "+00003.1415"},
            {"TEST-NUMVAL", Functions.testNumval("12A"), "+00003.0000"},
        };
        for (Object[] c : stored) {
            NumericDisplayField r = Items.display(9, 4, true);
            r.store((BigDecimal) c[1], false, false);
            check.equal((String) c[0], c[2], r.displayText());
        }
        check.equal("DATE-OF-INTEGER", n("16010101"), Functions.dateOfInteger(n("1")));
        check.equal("DAY-OF-INTEGER", n("1601001"), Functions.dayOfInteger(n("1")));
        check.equal("INTEGER-OF-DAY", n("154557"), Functions.integerOfDay(n("2024060")));
        check.equal("LENGTH of an item", n("20"), Functions.length(Items.alnum(20)));
        check.equal("CURRENT-DATE is 21 characters", 21, Functions.currentDate().length());
        NumericDisplayField nv = Items.display(7, 2, true);
        nv.store(Functions.numval("1,234.5"), false, false);
        check.equal("NUMVAL of bad text stores zero", "+00000.00", nv.displayText());
        check.equal("SQRT(2) digits", "1.414213562373095048801688724209698078569",
                Functions.sqrt(n("2")).toPlainString());
    }
}
