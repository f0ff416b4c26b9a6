import cobridge.runtime.AlphanumericField;
import cobridge.runtime.GroupField;
import cobridge.runtime.Initialize;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.PackedField;
import cobridge.runtime.Storage;
import java.math.BigDecimal;

/** Class conditions (verdicts as cobc 3.1.2 gave them) and INITIALIZE over groups and tables. */
final class ClassAndInitializeTest {
    private ClassAndInitializeTest() {}

    static void run(Check check) {
        check.suite("class tests");
        NumericDisplayField signed = Items.display(5, 2, true);
        signed.move(new BigDecimal("-1.5"));
        check.isTrue("negative signed display is NUMERIC", signed.isNumericClass());
        AlphanumericField x = Items.alnum(6);
        x.move("Ab C");
        check.isTrue("letters and spaces are ALPHABETIC", x.isAlphabetic());
        check.isTrue("letters are not NUMERIC", !x.isNumericClass());
        check.isTrue("mixed case is not UPPER", !x.isAlphabeticUpper());
        x.move("12345");
        check.isTrue("a trailing space is not NUMERIC", !x.isNumericClass());
        x.move("123456");
        check.isTrue("all digits are NUMERIC", x.isNumericClass());
        NumericDisplayField unsigned = Items.display(3, 0, false);
        unsigned.storage().data()[2] = 'p';
        check.isTrue("a sign in an unsigned item is not NUMERIC", !unsigned.isNumericClass());
        PackedField p = Items.packed(3, 0, true);
        p.move(5);
        check.isTrue("packed is NUMERIC", p.isNumericClass());
        p.storage().data()[0] = (byte) 0xAB;
        check.isTrue("a bad packed digit is not NUMERIC", !p.isNumericClass());

        check.suite("initialize");
        // 01 REC. 05 NAME PIC X(3). 05 ROW OCCURS 2. 10 QTY PIC 9(2). 10 CODE PIC X. 05 TOTAL PIC S9(3).
        Storage s = new Storage(3 + 2 * 3 + 3);
        GroupField rec = new GroupField(s, 0, 12);
        AlphanumericField name = new AlphanumericField(s, 0, 3);
        GroupField row = new GroupField(s, 3, 3);
        row.occurs(3, 2);
        NumericDisplayField qty = new NumericDisplayField(s, 3, 2, 0, false);
        qty.occurs(3, 2);
        AlphanumericField code = new AlphanumericField(s, 5, 1);
        code.occurs(3, 2);
        NumericDisplayField total = new NumericDisplayField(s, 9, 3, 0, true);
        row.children(qty, code);
        rec.children(name, row, total);
        rec.move("XXXXXXXXXXXX");
        Initialize.toDefaults(rec);
        check.equal("every occurrence initialized", "   00 00 000", rec.displayText());
        rec.move("XXXXXXXXXXXX");
        Initialize.toDefaults(row.at(2));
        check.equal("one table element initialized", "XXXXXX00 XXX", rec.displayText());
    }
}
