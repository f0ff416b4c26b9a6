import cobridge.runtime.Accept;
import cobridge.runtime.AlphanumericField;
import cobridge.runtime.NumericDisplayField;
import java.io.ByteArrayInputStream;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;

/** ACCEPT from standard input; expected texts are what cobc 3.1.2 printed for the same input. */
final class AcceptTest {
    private AcceptTest() {}

    static void run(Check check) {
        check.suite("ACCEPT");
        InputStream saved = System.in;
        try {
            System.setIn(new ByteArrayInputStream("hello world\n\r\n  12\nabc".getBytes(StandardCharsets.UTF_8)));
            AlphanumericField line = Items.alnum(10);
            Accept.fromInput(line);
            check.equal("a long line is cut to the item", "hello worl", line.displayText());
            line.move("XX");
            Accept.fromInput(line);
            check.equal("a carriage return stays in the line", "\r         ", line.displayText());
            NumericDisplayField number = Items.display(5, 0, false);
            Accept.fromInput(number);
            check.equal("a numeric receiver reads the digits", "00012", number.displayText());
            Accept.fromInput(line);
            check.equal("the last line without a newline", "abc       ", line.displayText());
            line.move("XX");
            Accept.fromInput(line);
            check.equal("end of input gives spaces", "          ", line.displayText());
        } finally {
            System.setIn(saved);
        }
        NumericDisplayField date = Items.display(8, 0, false);
        Accept.date(date, true);
        check.isTrue("YYYYMMDD is a date", date.longValue() > 20000101L && date.longValue() < 21000101L);
        NumericDisplayField day = Items.display(1, 0, false);
        Accept.dayOfWeek(day);
        check.isTrue("DAY-OF-WEEK is 1 to 7", day.longValue() >= 1 && day.longValue() <= 7);
        AlphanumericField time = Items.alnum(8);
        Accept.time(time);
        check.isTrue("TIME is eight digits", time.isNumericClass());
    }
}
