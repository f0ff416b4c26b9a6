#!/usr/bin/env bash
# Compiles the Java runtime with the file and sort tests and runs them.
# Status 77 (skipped) without a JDK, or while the runtime core is not in the tree.
set -euo pipefail
source_dir=$1
work_dir=$2
command -v javac >/dev/null && command -v java >/dev/null || { echo "no JDK: skipped"; exit 77; }
[ -f "$source_dir/runtime/cobridge/runtime/Storage.java" ] || { echo "runtime core missing: skipped"; exit 77; }
rm -rf "$work_dir" && mkdir -p "$work_dir"
javac -Xlint:all -Werror -d "$work_dir" "$source_dir"/runtime/cobridge/runtime/*.java "$source_dir"/tests/runtime/files/*.java
java -cp "$work_dir" FileTests
