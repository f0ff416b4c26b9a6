import cobridge.runtime.*;
import java.math.BigDecimal;

/** bumper.cob in the generated shape: a called program with one LINKAGE item. */
public final class Bumper extends CobolProgram {
    private final Storage amountStorage = new Storage(11);
    final NumericDisplayField amount = new NumericDisplayField(amountStorage, 0, 11, 2, true);

    @Override
    protected void initializeStorage() {}

    @Override
    protected void bindLinkage(CallArg[] args) {
        if (args.length > 0 && args[0].field() != null) {
            amountStorage.bind(args[0].field());
        }
    }

    @Override
    protected int paragraphCount() {
        return 1;
    }

    @Override
    protected int runParagraph(int p) {
        amount.store(Num.add(amount.value(), new BigDecimal("0.01")), false, false);
        returnCode().move(9);
        goback();
        return NEXT;
    }
}
