#!/usr/bin/env bash
# Compiles the Java runtime and its tests with javac and runs them; then, when cobc is there, runs
# the hand-written programs of programs/ against cobc's build of the same COBOL and compares their
# output and exit status. Exit 77 (skipped) without a JDK.
set -euo pipefail
source_dir=$1
work_dir=$2
command -v javac >/dev/null && command -v java >/dev/null || exit 77
rm -rf "$work_dir" && mkdir -p "$work_dir/classes"
runtime=("$source_dir"/runtime/cobridge/runtime/*.java)
javac -Xlint:all -Werror -d "$work_dir/classes" "${runtime[@]}" "$source_dir"/tests/runtime/*.java
java -cp "$work_dir/classes" RuntimeTests

command -v cobc >/dev/null || exit 0
programs=$source_dir/tests/runtime/programs
javac -Xlint:all -Werror -d "$work_dir/programs" "${runtime[@]}" "$programs"/*.java
# main class, then the COBOL sources (main program first)
check_program() {
    local main=$1
    shift
    cobc -x -o "$work_dir/$main" "$@"
    local cobol_status=0 java_status=0
    "$work_dir/$main" > "$work_dir/$main.cobol.out" 2>&1 || cobol_status=$?
    java -cp "$work_dir/programs" "$main" > "$work_dir/$main.java.out" 2>&1 || java_status=$?
    if ! diff "$work_dir/$main.cobol.out" "$work_dir/$main.java.out"; then
        echo "FAIL $main: output differs from cobc's"
        return 1
    fi
    if [ "$cobol_status" != "$java_status" ]; then
        echo "FAIL $main: exit status $java_status, cobc's $cobol_status"
        return 1
    fi
    echo "$main: same as cobc"
}
check_program Orders "$programs/orders.cob" "$programs/bumper.cob"
