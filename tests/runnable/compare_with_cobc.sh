#!/usr/bin/env bash
# Runs one COBOL program both ways and compares what it prints and its exit
# status: built with `cobc -x`, and converted with `cobridge --runnable`,
# compiled with javac against the runtime the conversion writes, run with java.
# Usage: compare_with_cobc.sh COBRIDGE PROGRAM_FOLDER WORK_FOLDER
# The program folder holds one COBOL source (and an optional `stdin` file).
set -u
for tool in cobc javac java; do
  command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
done
cobridge=$1
program=$2
work=$3
rm -rf "$work" && mkdir -p "$work/cobol" "$work/java" "$work/classes"
source=$(find "$program" -maxdepth 1 -type f \( -name '*.cob' -o -name '*.cbl' \) | head -1)
input=/dev/null
[ -f "$program/stdin" ] && input="$program/stdin"

cobc -x -o "$work/cobol/program" "$source" || { echo "cobc failed"; exit 1; }
(cd "$work/cobol" && ./program < "$input" > "$work/cobol.out" 2> "$work/cobol.err")
cobol_status=$?

mkdir -p "$work/in" && cp "$source" "$work/in/"
"$cobridge" -i "$work/in" -o "$work/java" --runnable > "$work/convert.log" 2>&1 || { cat "$work/convert.log"; exit 1; }
find "$work/java" -name '*.java' > "$work/sources"
if ! grep -q '/cobridge/runtime/' "$work/sources" && [ -z "${COBRIDGE_RUNTIME_DIR:-}" ]; then
  echo "skipped: no runtime sources embedded"
  exit 77
fi
# A runtime folder named in the environment stands in for the embedded one.
if [ -n "${COBRIDGE_RUNTIME_DIR:-}" ]; then
  grep -v '/cobridge/runtime/' "$work/sources" > "$work/sources.own"
  ls "$COBRIDGE_RUNTIME_DIR"/*.java >> "$work/sources.own"
  mv "$work/sources.own" "$work/sources"
fi
javac -nowarn -encoding UTF-8 -d "$work/classes" @"$work/sources" > "$work/javac.log" 2>&1 ||
  { echo "javac failed"; cat "$work/javac.log"; exit 1; }
main=$(grep -l "public static void main" $(grep -v '/cobridge/runtime/' "$work/sources") | head -1)
class=$(sed -n 's/^package \(.*\);/\1/p' "$main").$(basename "$main" .java)
(cd "$work/cobol" && java -cp "$work/classes" "$class" < "$input" > "$work/java.out" 2> "$work/java.err")
java_status=$?

if ! cmp -s "$work/cobol.out" "$work/java.out"; then
  echo "different output:"
  diff "$work/cobol.out" "$work/java.out" | head -20
  exit 1
fi
if [ "$cobol_status" != "$java_status" ]; then
  echo "different exit status: cobc $cobol_status, java $java_status"
  cat "$work/java.err"
  exit 1
fi
echo "same"
