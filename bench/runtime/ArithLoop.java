import cobridge.runtime.BinaryField;
import cobridge.runtime.BinaryKind;
import cobridge.runtime.CobolProgram;
import cobridge.runtime.Compare;
import cobridge.runtime.Display;
import cobridge.runtime.GroupField;
import cobridge.runtime.Initialize;
import cobridge.runtime.AlphanumericField;
import cobridge.runtime.Num;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.NumericEditedField;
import cobridge.runtime.PackedField;
import cobridge.runtime.Storage;
import java.math.BigDecimal;

/** arith_loop.cob as the runnable generator writes it (by hand, in its shape): the benchmark's Java side. */
public final class ArithLoop extends CobolProgram {
    private final Storage wsI = new Storage(8);
    final NumericDisplayField i = new NumericDisplayField(wsI, 0, 8, 0, false);
    private final Storage wsX = new Storage(9);
    final NumericDisplayField x = new NumericDisplayField(wsX, 0, 9, 2, true);
    private final Storage wsTotal = new Storage(9);
    final PackedField total = new PackedField(wsTotal, 0, 17, 2, true);
    private final Storage wsY = new Storage(5);
    final NumericDisplayField y = new NumericDisplayField(wsY, 0, 5, 0, false);
    private final Storage wsTxt = new Storage(20);
    final AlphanumericField txt = new AlphanumericField(wsTxt, 0, 20);
    private final Storage wsQ = new Storage(4);
    final BinaryField q = new BinaryField(wsQ, 0, 8, 0, false, 4, BinaryKind.BINARY);
    private final Storage wsR = new Storage(2);
    final BinaryField r = new BinaryField(wsR, 0, 4, 0, false, 2, BinaryKind.BINARY);
    private final Storage wsCnt = new Storage(8);
    final NumericDisplayField cnt = new NumericDisplayField(wsCnt, 0, 8, 0, false);
    private final Storage wsEdited = new Storage(14);
    final NumericEditedField edited = new NumericEditedField(wsEdited, 0, "ZZ,ZZZ,ZZ9.99-");
    private final Storage wsTbl = new Storage(1100);
    final GroupField tbl = new GroupField(wsTbl, 0, 1100);
    final NumericDisplayField entryAmt = (NumericDisplayField) new NumericDisplayField(wsTbl, 0, 11, 2, true).occurs(11, 100);

    private static final BigDecimal ONE_POINT_FIVE = new BigDecimal("1.5");

    public static void main(String[] args) {
        CobolProgram.runMain(new ArithLoop(), args);
    }

    @Override
    protected void initializeStorage() {
        i.setValue(0);
        x.setValue(0);
        total.setValue(0);
        y.setValue(0);
        txt.setValue("");
        q.setValue(0);
        r.setValue(0);
        cnt.setValue(0);
        edited.initializeDefault();
        tbl.children(entryAmt);
    }

    @Override
    protected int paragraphCount() {
        return 1;
    }

    @Override
    protected int runParagraph(int p) {
        return mainPara();
    }

    private int mainPara() {
        Initialize.toDefaults(tbl);
        for (i.store(1); !(Compare.compare(i, 3000000L) > 0); i.store(Num.add(i.value(), Num.of(1)), false, false)) {
            x.store(Num.divide(Num.multiply(i.value(), ONE_POINT_FIVE), Num.of(3)), false, false);
            total.store(Num.add(total.value(), x.value()), false, false);
            y.move(i);
            txt.move(y);
            q.store(Num.divide(i.value(), Num.of(100)), false, false);
            r.store(Num.remainder(i.value(), Num.of(100), q.value()), false, false);
            r.store(Num.add(r.value(), Num.of(1)), false, false);
            NumericDisplayField e = entryAmt.at(r.intValue());
            e.store(Num.add(e.value(), x.value()), false, false);
            if (Compare.compare(x, 1000L) > 0) {
                cnt.store(Num.add(cnt.value(), Num.of(1)), false, false);
            }
            edited.move(x);
        }
        Display.line(total, " ", cnt, " ", entryAmt.at(5), " ", txt, " ", edited);
        stopRun();
        return NEXT;
    }
}
