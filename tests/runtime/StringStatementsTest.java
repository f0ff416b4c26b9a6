import cobridge.runtime.AlphanumericField;
import cobridge.runtime.Figurative;
import cobridge.runtime.Inspect;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.StringPart;
import cobridge.runtime.Strings;
import cobridge.runtime.Unstring;
import java.util.function.Consumer;

/** STRING, UNSTRING and INSPECT; expected texts are what cobc 3.1.2 printed for the same statements. */
final class StringStatementsTest {
    private StringStatementsTest() {}

    static AlphanumericField text(String v, int len) {
        AlphanumericField f = Items.alnum(len);
        f.move(v);
        return f;
    }

    static NumericDisplayField number(int digits, long v) {
        NumericDisplayField f = Items.display(digits, 0, false);
        f.move(v);
        return f;
    }

    private record InspectCase(String name, Consumer<Inspect> phrases, String result) {}

    static void run(Check check) {
        check.suite("STRING");
        AlphanumericField t10 = Items.alnum(10);
        t10.moveAll("*");
        Strings.concat(t10, null, StringPart.bySize("AB"), StringPart.bySize("CD "), StringPart.of("X YZ", " "));
        check.equal("the target keeps what is not written", "ABCD X****", t10.displayText());
        AlphanumericField t5 = text("", 5);
        NumericDisplayField ptr = number(2, 1);
        check.equal("overflow reported", false, Strings.concat(t5, ptr, StringPart.bySize("ABCDEFG")));
        check.equal("overflow fills to the end", "ABCDE/06", t5.displayText() + "/" + ptr.displayText());
        t5.move(Figurative.SPACES);
        ptr.move(3);
        Strings.concat(t5, ptr, StringPart.bySize("AB"));
        check.equal("pointer start", "  AB /05", t5.displayText() + "/" + ptr.displayText());
        ptr.move(0);
        check.equal("pointer 0 overflows", false, Strings.concat(t5, ptr, StringPart.bySize("AB")));

        AlphanumericField r = text("", 20);
        Strings.concat(r, null, StringPart.of("X-Y", text("-", 3)), StringPart.bySize("Z"));
        check.equal("a delimiter item includes its trailing spaces", "X-YZ", r.displayText().trim());

        check.suite("UNSTRING");
        AlphanumericField src = text("AB,CD,,EF GH", 20);
        AlphanumericField u1 = Items.alnum(4);
        AlphanumericField u2 = Items.alnum(4);
        AlphanumericField u3 = Items.alnum(4);
        new Unstring(src).delimitedBy(",").into(u1).into(u2).into(u3).run();
        check.equal("empty field between delimiters", "[AB  ][CD  ][    ]", "[" + u1 + "][" + u2 + "][" + u3 + "]");
        AlphanumericField d1 = Items.alnum(2);
        NumericDisplayField c1 = number(2, 0);
        NumericDisplayField c2 = number(2, 0);
        NumericDisplayField tally = number(2, 0);
        ptr.move(1);
        boolean ok = new Unstring(src).delimitedBy(",").delimitedBy(" ").into(u1, d1, c1).into(u2).into(u3, null, c2)
                .pointer(ptr).tallying(tally).run();
        check.equal("leftover source overflows", false, ok);
        check.equal("delimiter, counts, pointer, tally", "[AB  ][, ][02][CD  ][    ][00][08][03]",
                "[" + u1 + "][" + d1 + "][" + c1 + "][" + u2 + "][" + u3 + "][" + c2 + "][" + ptr + "][" + tally + "]");
        new Unstring(src).delimitedByAll(",").into(u1).into(u2).into(u3).run();
        check.equal("ALL delimiter", "[AB  ][CD  ][EF G]", "[" + u1 + "][" + u2 + "][" + u3 + "]");
        NumericDisplayField n1 = number(3, 0);
        new Unstring(text("12 345", 6)).delimitedBy(" ").into(n1).into(u1).run();
        check.equal("numeric receiver", "[012][345 ]", "[" + n1 + "][" + u1 + "]");
        new Unstring(text("ABCDEFGH", 8)).into(u1).into(u2).run();
        check.equal("no delimiter splits by size", "[ABCD][EFGH]", "[" + u1 + "][" + u2 + "]");
        AlphanumericField u3short = Items.alnum(3);
        AlphanumericField dl = text("XX", 2);
        NumericDisplayField ct = number(2, 0);
        new Unstring(text("ABCDEF", 6)).delimitedBy("-").into(u3short, dl, ct).run();
        check.equal("delimiter not found: DELIMITER IN spaces, COUNT the whole", "[ABC][  ][06]",
                "[" + u3short + "][" + dl + "][" + ct + "]");

        check.suite("INSPECT");
        String ins = "AABAC ABA  X";
        NumericDisplayField cnt = number(3, 0);
        Inspect.on(text(ins, 20)).tallying(cnt).all("A").run();
        check.equal("ALL", "005", cnt.displayText());
        cnt.move(0);
        NumericDisplayField cnt2 = number(3, 0);
        Inspect.on(text(ins, 20)).tallying(cnt).leading("A").tallying(cnt2).characters().before(" ").run();
        check.equal("LEADING then CHARACTERS BEFORE", "002/003", cnt + "/" + cnt2);
        cnt.move(0);
        Inspect.on(text(ins, 20)).tallying(cnt).all("A").after("B").before("X").run();
        check.equal("AFTER and BEFORE", "003", cnt.displayText());
        cnt.move(0);
        Inspect.on(text(ins, 20)).tallying(cnt).all("AB").all("A").run();
        check.equal("first matching phrase takes the characters", "005", cnt.displayText());
        cnt.move(0);
        Inspect.on(text(ins, 20)).tallying(cnt).characters().after("Q").run();
        check.equal("AFTER a missing delimiter counts nothing", "000", cnt.displayText());

        InspectCase[] cases = {
            new InspectCase("REPLACING ALL", i -> i.replacingAll("A", "z"), "zzBzC zBz "),
            new InspectCase("LEADING and FIRST", i -> i.replacingLeading("A", "z").replacingFirst("B", "y"), "zzyAC ABA "),
            new InspectCase("CHARACTERS AFTER", i -> i.replacingCharacters(".").after("C"), "AABAC....."),
            new InspectCase("CONVERTING", i -> i.converting("ABC", "xyz"), "xxyxz xyx "),
            new InspectCase("figuratives", i -> i.replacingAll(Figurative.SPACES, Figurative.ZEROS), "AABAC0ABA0"),
            new InspectCase("longer pattern first", i -> i.replacingAll("AB", "xy").replacingAll("A", "q"), "qxyqC xyq "),
        };
        InspectCase[] bounded = {
            new InspectCase("FIRST after a delimiter", i -> i.replacingFirst("-", "+").after("C"), "A-B-C+D-E-F-"),
            new InspectCase("CONVERTING between delimiters", i -> i.converting("-ABC", ".abc").after("B").before("E"),
                    "A-B.c.D.E-F-"),
            new InspectCase("each phrase its own bound", i -> i.replacingAll("-", "=").before("C").replacingAll("D", "d"),
                    "A=B=C-d-E-F-"),
        };
        for (InspectCase c : bounded) {
            AlphanumericField f = text("A-B-C-D-E-F-", 12);
            Inspect i = Inspect.on(f);
            c.phrases.accept(i);
            i.run();
            check.equal(c.name, c.result, f.displayText());
        }
        cnt.move(0);
        Inspect.on(text("A-B-C-D-E-F-", 12)).tallying(cnt).leading("A-").run();
        check.equal("LEADING of a two-character pattern", "001", cnt.displayText());
        cnt.move(0);
        Inspect.on(text("A-B-C-D-E-F-", 12)).tallying(cnt).leading("-").run();
        check.equal("LEADING that does not start the item", "000", cnt.displayText());
        for (InspectCase c : cases) {
            AlphanumericField f = text(ins, 10);
            Inspect i = Inspect.on(f);
            c.phrases.accept(i);
            i.run();
            check.equal(c.name, c.result, f.displayText());
        }
    }
}
