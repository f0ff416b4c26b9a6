import cobridge.runtime.AlphanumericEditedField;
import cobridge.runtime.AlphanumericField;
import cobridge.runtime.Field;
import cobridge.runtime.Figurative;
import cobridge.runtime.GroupField;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.NumericEditedField;
import cobridge.runtime.Storage;
import java.math.BigDecimal;

/** MOVE between categories; expected texts are what cobc 3.1.2 printed after the same MOVEs. */
final class MoveRulesTest {
    private MoveRulesTest() {}

    private record Case(String name, Field receiver, Object sender, String shown) {}

    static void run(Check check) {
        check.suite("move rules");
        NumericDisplayField n5 = Items.display(5, 0, false);
        n5.move(123);
        NumericEditedField negEdited = Items.edited("ZZ,ZZ9.99-");
        negEdited.move(new BigDecimal("-1234.5"));
        Case[] cases = {
            new Case("short alphanumeric to numeric", Items.display(5, 0, false), "12", "00012"),
            new Case("long alphanumeric to numeric keeps the low digits", Items.display(5, 0, false), "1234567", "34567"),
            new Case("spaces inside the text are skipped", Items.display(5, 0, false), "1 2 3", "00123"),
            new Case("a letter in the text moves zero", Items.display(5, 0, false), "12A4 ", "00000"),
            new Case("ZERO to numeric edited edits zero", Items.edited("ZZ9.99"), Figurative.ZEROS, "  0.00"),
            new Case("negative to alphanumeric drops the sign", Items.alnum(4), displayOf("-5", 3, true), "005 "),
            new Case("signed text with point to numeric", Items.display(5, 2, true), "-12.5", "-012.50"),
            new Case("numeric to shorter alphanumeric", Items.alnum(3), n5, "001"),
            new Case("numeric to justified right", Items.alnum(6).justifiedRight(), n5, " 00123"),
            new Case("short text justified right", Items.alnum(6).justifiedRight(), "AB", "    AB"),
            new Case("long text justified right keeps the right end", Items.alnum(6).justifiedRight(), "ABCDEFGH", "CDEFGH"),
            new Case("edited to numeric de-edits", Items.display(5, 2, false), negEdited, "234.50"),
            new Case("edited to alphanumeric copies", Items.alnum(6), negEdited, " 1,234"),
            new Case("ZERO to alphanumeric", Items.alnum(6), Figurative.ZEROS, "000000"),
            new Case("literal truncated", Items.alnum(3), "ABCDE", "ABC"),
            new Case("literal padded", Items.alnum(5), "AB", "AB   "),
            new Case("decimal literal truncated both ends", Items.display(5, 2, false), new BigDecimal("12345.678"), "345.67"),
            new Case("no rounding on MOVE", Items.display(5, 2, false), new BigDecimal("1.999"), "001.99"),
            new Case("alphanumeric edited", new AlphanumericEditedField(new Storage(8), 0, "XXBXX/XX"), "ABCDEFG", "AB CD/EF"),
            new Case("negative to unsigned drops the sign", Items.display(3, 0, false), -5L, "005"),
            new Case("packed to display", Items.display(4, 1, true), packedOf("-12.34"), "-012.3"),
            new Case("display to COMP truncates to the picture", Items.comp(4, 0, false), displayOf("123456", 6, false), "3456"),
        };
        for (Case c : cases) {
            move(c.receiver, c.sender);
            check.equal(c.name, c.shown, c.receiver.displayText());
        }

        NumericDisplayField all = Items.display(5, 0, false);
        all.moveAll("7");
        check.equal("MOVE ALL '7' to numeric", "77777", all.displayText());
        AlphanumericField ab = Items.alnum(6);
        ab.moveAll("AB");
        check.equal("MOVE ALL 'AB'", "ABABAB", ab.displayText());

        // A group move copies bytes: a signed display item keeps its sign byte as is.
        Storage s = new Storage(8);
        GroupField group = new GroupField(s, 0, 8);
        NumericDisplayField signed = new NumericDisplayField(s, 0, 6, 2, true);
        signed.move(new BigDecimal("-12.5"));
        AlphanumericField copy = Items.alnum(10);
        copy.move(group);
        check.equal("group move copies raw bytes, sign byte included", "00125p    ", copy.displayText());
        GroupField target = new GroupField(new Storage(3), 0, 3);
        target.move(new BigDecimal("12"));
        check.equal("number to group moves its text", "12 ", target.displayText());

        // 01 G1. 05 G1-CNT PIC 9 VALUE 2. 05 G1-T PIC X(2) OCCURS 1 TO 5 DEPENDING ON G1-CNT.
        Storage odo = new Storage(11);
        NumericDisplayField count = new NumericDisplayField(odo, 0, 1, 0, false);
        GroupField g1 = new GroupField(odo, 0, 11).dependingOn(count, 2, 5);
        AlphanumericField element = new AlphanumericField(odo, 1, 2).occurs(2, 5);
        count.move(2);
        element.at(1).move("ABCDEFGHIJ");
        element.at(2).move("ABCDEFGHIJ");
        AlphanumericField x10 = Items.alnum(10);
        x10.move(g1);
        check.equal("a DEPENDING ON group moves its current size", "2ABAB     ", x10.displayText());
        check.equal("and displays it", "2ABAB", g1.displayText());

        AlphanumericField source = Items.alnum(10);
        source.move("HELLOWORLD");
        AlphanumericField part = Items.alnum(4);
        part.move(source.refMod(3, 4));
        check.equal("reference modification", "LLOW", part.displayText());
        source.refMod(6, -1).move("THERE!");
        check.equal("move into a reference to the end", "HELLOTHERE", source.displayText());
    }

    private static cobridge.runtime.PackedField packedOf(String v) {
        cobridge.runtime.PackedField p = Items.packed(7, 2, true);
        p.move(new BigDecimal(v));
        return p;
    }

    private static NumericDisplayField displayOf(String v, int digits, boolean signed) {
        NumericDisplayField d = Items.display(digits, 0, signed);
        d.move(new BigDecimal(v));
        return d;
    }

    static void move(Field receiver, Object sender) {
        if (sender instanceof Field) {
            receiver.move((Field) sender);
        } else if (sender instanceof String) {
            receiver.move((String) sender);
        } else if (sender instanceof Long) {
            receiver.move((long) (Long) sender);
        } else if (sender instanceof BigDecimal) {
            receiver.move((BigDecimal) sender);
        } else {
            receiver.move((Figurative) sender);
        }
    }
}
