package cobridge.runtime;

/**
 * A COBOL program: its paragraphs numbered in source order, run by a loop that follows fall-through,
 * GO TO (a paragraph returns its target's number) and PERFORM ranges (a Java call per PERFORM, so
 * only the innermost range's end returns, as COBOL's PERFORM stack does).
 */
public abstract class CobolProgram {
    /** runParagraph's result: the paragraph ended normally, go on to the next one. */
    public static final int NEXT = -1;
    /** EXIT SECTION: go on after the last paragraph of the current section. */
    public static final int EXIT_SECTION = -2;
    /** EXIT PROGRAM: back to the caller; ignored in the main program. */
    public static final int EXIT_PROGRAM = -3;
    /** GOBACK: back to the caller, or the end of the run in the main program. */
    public static final int GOBACK = -4;

    /** RETURN-CODE: S9(9) binary, shown by DISPLAY with nine digits and a sign. */
    private final BinaryField returnCode =
            new BinaryField(new Storage(4), 0, 9, 0, true, 4, BinaryKind.BINARY);
    private RunUnit runUnit;
    private boolean main;
    private boolean storageReady;

    protected CobolProgram() {
        returnCode.store(0);
    }

    /** VALUE clauses and default initial values of WORKING-STORAGE. */
    protected abstract void initializeStorage();

    /** Runs paragraph {@code p}: NEXT, a GO TO target's number, or EXIT_SECTION/EXIT_PROGRAM/GOBACK. */
    protected abstract int runParagraph(int p);

    protected abstract int paragraphCount();

    /** The last paragraph of p's section (EXIT SECTION); a program without sections needs none. */
    protected int sectionEnd(int p) {
        return p;
    }

    /** Binds the LINKAGE items to the USING arguments (a called program overrides it). */
    protected void bindLinkage(CallArg[] args) {}

    /** IS INITIAL programs start from their initial values on every call. */
    protected boolean isInitial() {
        return false;
    }

    /** The paragraph the PROCEDURE DIVISION starts with (after DECLARATIVES, for instance). */
    protected int firstParagraph() {
        return 0;
    }

    /** The PROCEDURE DIVISION: all paragraphs from the first, falling through. */
    protected void procedure() {
        if (paragraphCount() > firstParagraph()) {
            perform(firstParagraph(), paragraphCount() - 1);
        }
    }

    public static void runMain(CobolProgram p, String[] args) {
        runMain(p, args, ProgramRegistry.NONE);
    }

    public static void runMain(CobolProgram p, String[] args, ProgramRegistry registry) {
        int status = run(p, args, registry);
        System.exit(status);
    }

    /** Runs {@code p} as the main program of a run unit and gives the exit status, without exiting. */
    public static int run(CobolProgram p, String[] args, ProgramRegistry registry) {
        CommandLine.set(args);
        int status;
        try {
            p.runUnit = new RunUnit(registry);
            p.main = true;
            p.start(new CallArg[0]);
            status = p.returnCode.intValue();
        } catch (ControlSignal s) {
            status = s.status;
        } catch (CobolRuntimeException e) {
            Display.flush();
            // A COBOL run-time error reads as cobc's; an unsupported statement names itself.
            boolean own = e instanceof UnsupportedStatementException;
            System.err.println(own ? e.getMessage() : "libcob: error: " + e.getMessage());
            System.err.flush();
            status = 1;
        } catch (RuntimeException e) {
            // A fault of the runtime or of the generated code: what was displayed still goes out.
            Display.flush();
            e.printStackTrace();
            status = 1;
        }
        Display.flush();
        return status;
    }

    private void start(CallArg[] args) {
        if (!storageReady || isInitial()) {
            initializeStorage();
            storageReady = true;
        }
        bindLinkage(args);
        procedure();
    }

    /** PERFORM first THRU last: returns when control reaches the end of paragraph {@code last}. */
    protected final void perform(int first, int last) {
        int p = first;
        int count = paragraphCount();
        while (true) {
            int r = runParagraph(p);
            int ended;
            if (r >= 0) {
                p = r;
                continue;
            } else if (r == NEXT) {
                ended = p;
            } else if (r == EXIT_SECTION) {
                ended = sectionEnd(p);
            } else if (r == EXIT_PROGRAM) {
                exitProgram();
                ended = p;
            } else {
                goback();
                return;
            }
            if (ended == last) {
                return;
            }
            p = ended + 1;
            if (p >= count) {
                // Control fell off the end of the PROCEDURE DIVISION.
                goback();
                return;
            }
        }
    }

    protected final void perform(int paragraph) {
        perform(paragraph, paragraph);
    }

    protected final void performTimes(int first, int last, long times) {
        for (long i = 0; i < times; i++) {
            perform(first, last);
        }
    }

    /** The RETURN-CODE special register. */
    public final NumericField returnCode() {
        return returnCode;
    }

    public final void stopRun() {
        throw new ControlSignal(true, returnCode.intValue());
    }

    /** GOBACK: ends a called program, or the run in the main program. */
    public final void goback() {
        throw new ControlSignal(main, returnCode.intValue());
    }

    /** EXIT PROGRAM: ends a called program; has no effect in the main program. */
    public final void exitProgram() {
        if (!main) {
            throw new ControlSignal(false, 0);
        }
    }

    /** CALL name USING args; a missing program is a runtime error. */
    protected final void call(String name, CallArg... args) {
        if (!tryCall(name, args)) {
            throw new CobolRuntimeException("module '" + name + "' not found");
        }
    }

    /** CALL ... ON EXCEPTION: false when no program has that name. */
    protected final boolean tryCall(String name, CallArg... args) {
        Display.flush();
        CobolProgram callee = runUnit.find(name.trim());
        if (callee == null) {
            return false;
        }
        callee.runUnit = runUnit;
        try {
            callee.start(args);
        } catch (ControlSignal s) {
            if (s.stopRun) {
                throw s;
            }
        }
        returnCode.store(callee.returnCode.longValue());
        return true;
    }

    /** CALL of an identifier: the program named by the item's value. */
    protected final void call(Field name, CallArg... args) {
        call(name.displayText(), args);
    }

    protected final void cancel(String name) {
        runUnit.cancel(name.trim());
    }
}
