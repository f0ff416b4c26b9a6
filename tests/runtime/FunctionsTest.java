final class FunctionsTest {
    private FunctionsTest() {}

    static void run(Check check) {
        check.suite("functions");
    }
}
