/** Runs every runtime test suite; exits non-zero when a check fails. */
public final class RuntimeTests {
    private RuntimeTests() {}

    interface Suite {
        void run(Check check);
    }

    public static void main(String[] args) {
        Check check = new Check();
        Suite[] suites = {
            NumericStorageTest::run, DisplayFormsTest::run, MoveRulesTest::run, EditingTest::run,
            ArithmeticTest::run, CompareTest::run, ClassAndInitializeTest::run, ControlFlowTest::run,
            StringStatementsTest::run, FunctionsTest::run, AcceptTest::run,
        };
        for (Suite s : suites) {
            try {
                s.run(check);
            } catch (RuntimeException e) {
                check.unexpected("suite aborted", e);
                e.printStackTrace();
            }
        }
        for (String f : check.failures()) {
            System.out.println("FAIL " + f);
        }
        System.out.println(check.failures().isEmpty() ? "runtime tests passed" : check.failures().size() + " failures");
        System.exit(check.failures().isEmpty() ? 0 : 1);
    }
}
