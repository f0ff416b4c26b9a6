import cobridge.runtime.CallArg;
import cobridge.runtime.CobolProgram;
import cobridge.runtime.NumericDisplayField;
import cobridge.runtime.Storage;
import cobridge.runtime.Unsupported;

/**
 * Hand-written programs shaped as the generator writes them: PERFORM ranges with fall-through,
 * GO TO out of a range, EXIT SECTION, STOP RUN with RETURN-CODE, and CALL with a LINKAGE binding.
 */
final class ControlFlowTest {
    private ControlFlowTest() {}

    /**
     * MAIN-PARA. PERFORM A THRU B. PERFORM C. GO TO D.
     * A. (trace) B. (trace) C. (trace) PERFORM E. D. (trace) EXIT PROGRAM. (trace) MOVE 7 TO RETURN-CODE. STOP RUN.
     * SECTION S: E. (trace) EXIT SECTION. E2. (trace, skipped).
     */
    static final class Flow extends CobolProgram {
        final StringBuilder trace = new StringBuilder();

        @Override
        protected void initializeStorage() {}

        @Override
        protected int paragraphCount() {
            return 7;
        }

        @Override
        protected int sectionEnd(int p) {
            return p >= 5 ? 6 : p;
        }

        @Override
        protected int runParagraph(int p) {
            switch (p) {
                case 0:
                    perform(1, 2);
                    perform(3);
                    return 4;
                case 1:
                    trace.append("A");
                    return NEXT;
                case 2:
                    trace.append("B");
                    return NEXT;
                case 3:
                    trace.append("C");
                    perform(5, 6);
                    return NEXT;
                case 4:
                    trace.append("D");
                    exitProgram();
                    trace.append("+");
                    returnCode().store(7);
                    stopRun();
                    return NEXT;
                case 5:
                    trace.append("E");
                    return EXIT_SECTION;
                default:
                    trace.append("E2");
                    return NEXT;
            }
        }
    }

    /**
     * A GO TO inside a performed paragraph leaves the range: the PERFORM returns at the range's end
     * only, so here it runs to the end of the program.
     */
    static final class GoToOut extends CobolProgram {
        final StringBuilder trace = new StringBuilder();

        @Override
        protected void initializeStorage() {}

        @Override
        protected int paragraphCount() {
            return 4;
        }

        @Override
        protected int runParagraph(int p) {
            switch (p) {
                case 0:
                    perform(1);
                    trace.append("back");
                    goback();
                    return NEXT;
                case 1:
                    trace.append("1");
                    return 3;
                case 2:
                    trace.append("2");
                    return NEXT;
                default:
                    trace.append("3");
                    return NEXT;
            }
        }
    }

    /** The called program: adds 1 to its LINKAGE item and ends with GOBACK and RETURN-CODE 3. */
    static final class Callee extends CobolProgram {
        final Storage linkage = new Storage(3);
        final NumericDisplayField counter = new NumericDisplayField(linkage, 0, 3, 0, false);

        @Override
        protected void initializeStorage() {}

        @Override
        protected void bindLinkage(CallArg[] args) {
            linkage.bind(args[0].field());
        }

        @Override
        protected int paragraphCount() {
            return 1;
        }

        @Override
        protected int runParagraph(int p) {
            counter.store(counter.longValue() + 1);
            returnCode().store(3);
            goback();
            return NEXT;
        }
    }

    static final class Caller extends CobolProgram {
        final Storage ws = new Storage(3);
        final NumericDisplayField count = new NumericDisplayField(ws, 0, 3, 0, false);
        String seen = "";

        @Override
        protected void initializeStorage() {
            count.setValue(41);
        }

        @Override
        protected int paragraphCount() {
            return 1;
        }

        @Override
        protected int runParagraph(int p) {
            call("CALLEE", CallArg.byReference(count));
            seen = count.displayText() + "/" + returnCode().displayText();
            call("CALLEE", CallArg.byContent(count));
            seen += "/" + count.displayText();
            seen += "/" + tryCall("MISSING");
            return NEXT;
        }
    }

    /** A program whose only statement cannot run yet. */
    static final class Unrunnable extends CobolProgram {
        @Override
        protected void initializeStorage() {}

        @Override
        protected int paragraphCount() {
            return 1;
        }

        @Override
        protected int runParagraph(int p) {
            Unsupported.statement("PAY.cbl", 12, "EXEC SQL SELECT 1 END-EXEC");
            return NEXT;
        }
    }

    static void run(Check check) {
        check.suite("control flow");
        java.io.PrintStream savedErr = System.err;
        java.io.ByteArrayOutputStream err = new java.io.ByteArrayOutputStream();
        System.setErr(new java.io.PrintStream(err, true));
        int failed;
        try {
            failed = CobolProgram.run(new Unrunnable(), new String[0], cobridge.runtime.ProgramRegistry.NONE);
        } finally {
            System.setErr(savedErr);
        }
        check.equal("an unsupported statement stops the run", 1, failed);
        check.equal("and names the source, line and statement",
                "cobridge: not supported in runnable form: PAY.cbl:12: EXEC SQL SELECT 1 END-EXEC\n", err.toString());
        Flow flow = new Flow();
        int status = CobolProgram.run(flow, new String[0], cobridge.runtime.ProgramRegistry.NONE);
        check.equal("perform ranges, EXIT SECTION, GO TO; EXIT PROGRAM ignored in the main program", "ABCED+",
                flow.trace.toString());
        check.equal("STOP RUN status is RETURN-CODE", 7, status);

        GoToOut out = new GoToOut();
        CobolProgram.run(out, new String[0], cobridge.runtime.ProgramRegistry.NONE);
        check.equal("GO TO out of a performed paragraph runs on to the end of the program", "13", out.trace.toString());

        Caller caller = new Caller();
        int callStatus = CobolProgram.run(caller, new String[0], name -> name.equals("CALLEE") ? new Callee() : null);
        check.equal("BY REFERENCE changes, BY CONTENT does not, a missing program", "042/+000000003/042/false", caller.seen);
        check.equal("main program ends with its RETURN-CODE", 3, callStatus);
    }
}
