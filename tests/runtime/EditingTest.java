import cobridge.runtime.NumericEditedField;
import java.math.BigDecimal;

/** Numeric editing; expected texts are what cobc 3.1.2 printed after MOVE of the same values. */
final class EditingTest {
    private EditingTest() {}

    private record Case(String picture, String value, String shown) {}

    static void run(Check check) {
        check.suite("numeric editing");
        Case[] cases = {
            new Case("ZZ,ZZ9.99CR", "-1234.5", " 1,234.50CR"),
            new Case("ZZ,ZZ9.99CR", "1234.5", " 1,234.50  "),
            new Case("-(5)9", "-42", "   -42"),
            new Case("-(5)9", "0", "     0"),
            new Case("$$$,$$9.99", "1234.5", " $1,234.50"),
            new Case("$$$,$$9.99", "0", "     $0.00"),
            new Case("***,**9.99", "12.5", "*****12.50"),
            new Case("***,**9.99", "0", "******0.00"),
            new Case("+ZZ9", "7", "+  7"),
            new Case("+ZZ9", "-7", "-  7"),
            new Case("99/99/99", "123199", "12/31/99"),
            new Case("9(3)B9(2)0", "12345", "123 450"),
            new Case("Z(4)", "0", "    "),
            new Case("ZZ9.99DB", "-5.5", "  5.50DB"),
            new Case("ZZ9.99DB", "5.5", "  5.50  "),
            new Case("----9.99", "-0.5", "   -0.50"),
            new Case("++++9", "12", "  +12"),
            new Case("++++9", "-12", "  -12"),
            new Case("ZZ,ZZ9.99-", "-1234.5", " 1,234.50-"),
            new Case("ZZZ.ZZ", "0.05", "   .05"),
            new Case("ZZZ.ZZ", "0", "      "),
            new Case("$$$.99", "0", "  $.00"),
            new Case("$$$.99", "0.05", "  $.05"),
            new Case("**.**", "0", "**.**"),
            new Case("**.**", "1.5", "*1.50"),
            new Case("9(3).99+", "-3.5", "003.50-"),
            new Case("+$$$9", "42", "+ $42"),
            new Case("Z,ZZZ", "1234", "1,234"),
            new Case("Z,ZZZ", "5", "    5"),
            new Case("$ZZ9", "7", "$  7"),
        };
        for (Case c : cases) {
            NumericEditedField f = Items.edited(c.picture);
            f.move(new BigDecimal(c.value));
            check.equal(c.picture + " <- " + c.value, c.shown, f.displayText());
        }
        NumericEditedField valueZero = Items.edited("ZZ,ZZ9.99CR");
        valueZero.setValue(cobridge.runtime.Figurative.ZEROS);
        check.equal("VALUE ZERO is laid out unedited", "00000000000", valueZero.displayText());
        NumericEditedField blank = Items.edited("ZZZ9").blankWhenZero();
        blank.move(0);
        check.equal("BLANK WHEN ZERO", "    ", blank.displayText());
        NumericEditedField deEdit = Items.edited("ZZ,ZZ9.99CR");
        deEdit.move(new BigDecimal("-1234.5"));
        check.equal("de-edited value", new BigDecimal("-1234.50"), deEdit.value());
        // cobc reads every digit back, an inserted 0 included: 123 450 moves to 9(7) as 0123450.
        NumericEditedField inserted = Items.edited("9(3)B9(2)0");
        inserted.move(12345);
        cobridge.runtime.NumericDisplayField n7 = Items.display(7, 0, false);
        n7.move(inserted);
        check.equal("de-editing keeps inserted zeros", "0123450", n7.displayText());
        NumericEditedField floating = Items.edited("$$$,$$9.99-");
        floating.move(new BigDecimal("-1234.5"));
        cobridge.runtime.NumericDisplayField s7 = Items.display(7, 2, true);
        s7.move(floating);
        check.equal("de-editing a floating sign picture", "-01234.50", s7.displayText());
    }
}
