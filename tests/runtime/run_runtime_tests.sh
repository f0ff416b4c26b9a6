#!/usr/bin/env bash
# Compiles the Java runtime and its tests with javac and runs them; 77 (skipped) without a JDK.
set -euo pipefail
source_dir=$1
work_dir=$2
command -v javac >/dev/null && command -v java >/dev/null || exit 77
rm -rf "$work_dir" && mkdir -p "$work_dir"
javac -Xlint:all -Werror -d "$work_dir" "$source_dir"/runtime/cobridge/runtime/*.java "$source_dir"/tests/runtime/*.java
java -cp "$work_dir" RuntimeTests
