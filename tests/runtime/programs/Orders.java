import cobridge.runtime.*;
import java.math.BigDecimal;

/** orders.cob written by hand in the generated shape (paragraph numbers, views, runtime calls). */
public final class Orders extends CobolProgram {
    private final Storage orderTableStorage = new Storage(28);
    final GroupField orderTable = new GroupField(orderTableStorage, 0, 28);
    final GroupField orderLine = new GroupField(orderTableStorage, 0, 7).occurs(7, 4);
    final NumericDisplayField orderQty = new NumericDisplayField(orderTableStorage, 0, 3, 0, false).occurs(7, 4);
    final PackedField orderPrice = new PackedField(orderTableStorage, 3, 7, 2, true).occurs(7, 4);
    private final Storage idxStorage = new Storage(1);
    final BinaryField idx = new BinaryField(idxStorage, 0, 2, 0, false, 1, BinaryKind.BINARY);
    private final Storage lineTotalStorage = new Storage(9);
    final NumericDisplayField lineTotal = new NumericDisplayField(lineTotalStorage, 0, 9, 2, true);
    private final Storage grandTotalStorage = new Storage(11);
    final NumericDisplayField grandTotal = new NumericDisplayField(grandTotalStorage, 0, 11, 2, true);
    private final Storage shownTotalStorage = new Storage(16);
    final NumericEditedField shownTotal = new NumericEditedField(shownTotalStorage, 0, "$$$,$$$,$$9.99CR");
    private final Storage messageTextStorage = new Storage(40);
    final AlphanumericField messageText = new AlphanumericField(messageTextStorage, 0, 40);
    private final Storage taxRateStorage = new Storage(3);
    final NumericDisplayField taxRate = new NumericDisplayField(taxRateStorage, 0, 3, 3, false);
    private final Storage taxStorage = new Storage(9);
    final NumericDisplayField tax = new NumericDisplayField(taxStorage, 0, 9, 2, true);
    private final Storage flagStorage = new Storage(1);
    final AlphanumericField flag = new AlphanumericField(flagStorage, 0, 1);

    private static final int MAIN_LINE = 0;
    private static final int ADD_LINES = 1;
    private static final int ADD_ONE = 2;
    private static final int ADD_LINES_EXIT = 3;

    public static void main(String[] args) {
        CobolProgram.runMain(new Orders(), args, name -> name.equals("BUMPER") ? new Bumper() : null);
    }

    @Override
    protected void initializeStorage() {
        Initialize.toDefaults(orderTable.children(orderLine.children(orderQty, orderPrice)));
        idx.initializeDefault();
        lineTotal.initializeDefault();
        grandTotal.setValue(0);
        shownTotal.initializeDefault();
        messageText.setValue(Figurative.SPACES);
        taxRate.setValue(new BigDecimal(".075"));
        tax.initializeDefault();
        flag.setValue("N");
    }

    @Override
    protected int paragraphCount() {
        return 4;
    }

    @Override
    protected int runParagraph(int p) {
        switch (p) {
            case MAIN_LINE: return mainLine();
            case ADD_LINES: return addLines();
            case ADD_ONE: return addOne();
            case ADD_LINES_EXIT: return NEXT;
            default: throw new CobolRuntimeException("no paragraph " + p);
        }
    }

    private int mainLine() {
        orderQty.at(1).move(2);
        orderPrice.at(1).move(new BigDecimal("19.99"));
        orderQty.at(2).move(1);
        orderPrice.at(2).move(new BigDecimal("-5.50"));
        orderQty.at(3).move(10);
        orderPrice.at(3).move(new BigDecimal("123.45"));
        orderQty.at(4).move(0);
        orderPrice.at(4).move(0);
        perform(ADD_LINES, ADD_LINES_EXIT);
        tax.store(Num.multiply(grandTotal.value(), taxRate.value()), true, false);
        shownTotal.move(grandTotal);
        Strings.concat(messageText, null, StringPart.bySize("TOTAL "), StringPart.bySize(shownTotal));
        Display.line(messageText);
        Display.line("TAX ", tax, " ", grandTotal);
        if (Compare.equalsAny(flag, "Y")) {
            Display.line("LARGE");
        }
        call("BUMPER", CallArg.byReference(grandTotal));
        Display.line("AFTER CALL ", grandTotal);
        returnCode().move(3);
        stopRun();
        return NEXT;
    }

    private int addLines() {
        idx.move(1);
        return NEXT;
    }

    private int addOne() {
        if (Compare.compare(orderQty.at(idx.intValue()), 0L) == 0) {
            return ADD_LINES_EXIT;
        }
        lineTotal.store(Num.multiply(orderQty.at(idx.intValue()).value(), orderPrice.at(idx.intValue()).value()), false, false);
        grandTotal.store(Num.add(grandTotal.value(), lineTotal.value()), false, false);
        Display.line(idx, " ", orderQty.at(idx.intValue()), " ", lineTotal);
        if (Compare.compare(lineTotal, 1000L) > 0) {
            flag.move("Y");
        }
        idx.store(Num.add(idx.value(), Num.of(1)), false, false);
        return ADD_ONE;
    }
}
