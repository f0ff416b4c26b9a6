final class StringStatementsTest {
    private StringStatementsTest() {}

    static void run(Check check) {
        check.suite("string statements");
    }
}
