import cobridge.runtime.Num;
import cobridge.runtime.NumericField;
import java.math.BigDecimal;
import java.util.function.Supplier;

/**
 * COMPUTE-style stores; expected texts are what cobc 3.1.2 printed for the same COMPUTE statements
 * (receivers 9(3)V99, S9(2), 9V9(6) as in the comments).
 */
final class ArithmeticTest {
    private ArithmeticTest() {}

    private record Case(String name, NumericField receiver, Supplier<BigDecimal> expression, boolean rounded,
            String shown) {}

    private static BigDecimal n(String s) {
        return new BigDecimal(s);
    }

    static void run(Check check) {
        check.suite("arithmetic");
        Case[] cases = {
            new Case("1 / 3 truncated", Items.display(5, 2, false), () -> Num.divide(n("1.00"), n("3")), false, "000.33"),
            new Case("2 / 3 rounded", Items.display(5, 2, false), () -> Num.divide(n("2"), n("3")), true, "000.67"),
            new Case("2 / 3 * 3 keeps the quotient's digits", Items.display(5, 2, false),
                    () -> Num.multiply(Num.divide(n("2"), n("3")), n("3")), false, "001.99"),
            new Case("1 / 3 * 3 in 9V9(6)", Items.display(7, 6, false),
                    () -> Num.multiply(Num.divide(n("1"), n("3")), n("3")), false, "0.999999"),
            new Case("150 into S9(2) loses the high digit", Items.display(2, 0, true), () -> n("150"), false, "+50"),
            new Case("-7 / 2 truncates toward zero", Items.display(2, 0, true), () -> Num.divide(n("-7"), n("2")), false, "-03"),
            new Case("-7 / 2 rounds away from zero", Items.display(2, 0, true), () -> Num.divide(n("-7"), n("2")), true, "-04"),
            new Case("2 ** 3 + 0.5", Items.display(5, 2, false), () -> Num.add(Num.power(n("2"), n("3")), n("0.5")), false, "008.50"),
            new Case("2 ** -1", Items.display(5, 2, false), () -> Num.power(n("2"), n("-1")), false, "000.50"),
            new Case("2 ** 0.5", Items.display(7, 6, false), () -> Num.power(n("2"), n("0.5")), false, "1.414213"),
            new Case("10 / 4 + 1 / 3", Items.display(5, 2, false),
                    () -> Num.add(Num.divide(n("10"), n("4")), Num.divide(n("1"), n("3"))), false, "002.83"),
            new Case("10 / 7 rounded to 6 places", Items.display(7, 6, false), () -> Num.divide(n("10"), n("7")), true, "1.428571"),
        };
        for (Case c : cases) {
            c.receiver.store(c.expression.get(), c.rounded, false);
            check.equal(c.name, c.shown, c.receiver.displayText());
        }

        NumericField unchanged = Items.display(5, 2, false);
        unchanged.store(9);
        check.equal("division by zero reports a size error", false,
                unchanged.store(Num.divide(n("5"), n("0")), false, false));
        check.equal("division by zero leaves the receiver", "009.00", unchanged.displayText());

        NumericField guarded = Items.display(2, 0, true);
        check.equal("too large with SIZE ERROR", false, guarded.store(n("123"), false, true));
        check.equal("too large with SIZE ERROR leaves the receiver", "+00", guarded.displayText());
        guarded.store(99);
        check.equal("99 + 1 without SIZE ERROR stores the low digits", false, guarded.store(n("100"), false, false));
        check.equal("99 + 1 without SIZE ERROR", "+00", guarded.displayText());
        check.equal("long store fits", true, guarded.store(-42, true));
        check.equal("long store value", -42L, guarded.longValue());

        // DIVIDE 7.5 BY 2 GIVING S9(2) REMAINDER 9(3)V99: 3 and 1.50.
        NumericField quotient = Items.display(2, 0, true);
        NumericField remainder = Items.display(5, 2, false);
        quotient.store(Num.divide(n("7.5"), n("2")), false, false);
        remainder.store(Num.remainder(n("7.5"), n("2"), quotient.value()), false, false);
        check.equal("quotient", "+03", quotient.displayText());
        check.equal("remainder", "001.50", remainder.displayText());
        // DIVIDE -7 BY 2: quotient -3, remainder -1 stored unsigned as 1.00.
        quotient.store(Num.divide(n("-7"), n("2")), false, false);
        remainder.store(Num.remainder(n("-7"), n("2"), quotient.value()), false, false);
        check.equal("negative quotient", "-03", quotient.displayText());
        check.equal("negative remainder in an unsigned item", "001.00", remainder.displayText());
    }
}
