#!/usr/bin/env bash
# Times arith_loop.cob built by cobc against ArithLoop.java (the generated shape) on the Java
# runtime, checks both print the same, and prints the user-CPU ratio (goal: Java within 3x).
# Usage: bench/runtime/runtime_bench.sh [work-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$(mktemp -d)}
mkdir -p "$work/classes"
cobc -x -o "$work/arith_loop" "$here/arith_loop.cob"
javac -d "$work/classes" "$root"/runtime/cobridge/runtime/*.java "$here/ArithLoop.java"
user_seconds() {
    local out
    out=$( { /usr/bin/time -f '%U' "$@" > "$work/out.$$" ; } 2>&1 )
    echo "$out" | tail -1
}
cobol=$(user_seconds "$work/arith_loop")
cp "$work/out.$$" "$work/cobol.out"
java=$(user_seconds java -cp "$work/classes" ArithLoop)
cp "$work/out.$$" "$work/java.out"
if cmp -s "$work/cobol.out" "$work/java.out"; then same=same; else same=DIFFERENT; fi
echo "cobc: ${cobol}s user  java: ${java}s user  ratio: $(echo "scale=2; $java / $cobol" | bc)  output: $same"
