#!/usr/bin/env bash
# Assembles the seed corpus of each fuzz target in DIR/<target>/ (default
# build-asan/seeds): the example programs, the string literals of the tests that
# drive each stage, and a few command lines. Generated, never committed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-asan/seeds}"
rm -rf "$out"
mkdir -p "$out"/{fuzz_pipeline,fuzz_exec,fuzz_converters,fuzz_command_line,fuzz_casing}

# Each double-quoted literal of the given sources, one seed file per literal.
literals() {
  local target="$1" prefix="$2"
  shift 2
  local n=0
  grep -ohE '"([^"\\]|\\.)*"' "$@" | while IFS= read -r literal; do
    literal="${literal:1:${#literal}-2}"
    [ ${#literal} -lt 3 ] && continue
    n=$((n + 1))
    printf '%b' "$literal" >"$out/$target/$prefix-$n"
  done
}

# Whole programs: the examples, and each test source's literals joined as lines
# (the parser tests spell their programs as one literal per line).
for f in $(find examples -type f \( -name '*.cbl' -o -name '*.cob' \)); do
  cp "$f" "$out/fuzz_pipeline/example-$(basename "$f")"
done
for f in tests/cobol_parser/*.cpp tests/java_generator/*.cpp tests/oop_transformer/*.cpp \
  tests/app/several_programs_test.cpp; do
  grep -ohE '"([^"\\]|\\.)*"' "$f" | sed -e 's/^"//' -e 's/"$//' >"$out/fuzz_pipeline/test-$(basename "$f" .cpp)" || true
done

literals fuzz_exec exec tests/vendor_extensions/exec_*_test.cpp tests/vendor_extensions/dli_gnucobol_test.cpp \
  tests/java_generator/interop_test.cpp
literals fuzz_converters conv tests/java_generator/converters_test.cpp tests/java_generator/control_flow_test.cpp \
  tests/java_generator/data_statements_test.cpp

literals fuzz_casing name tests/cobol_parser/naming_test.cpp

# Command lines: words separated by NUL bytes.
n=0
while IFS= read -r line; do
  n=$((n + 1))
  printf '%s' "$line" | tr ' ' '\0' >"$out/fuzz_command_line/cli-$n"
done <<'LINES'
-i in -o out
--input=in --output=out --package com.acme.billing --vendor ibm --no-bigdecimal
-i in -o out -e shift_jis --ext .cbl, --no-services --no-filehandlers
--inp in --outp out --no-j --no-g --no-t --no-c --no-en --no-s --no-f
-h
--vendor bogus -i in
-i
-o out stray
--ext= -p= -i in -o out
LINES

for d in "$out"/*; do echo "$(basename "$d"): $(ls "$d" | wc -l) seeds"; done
