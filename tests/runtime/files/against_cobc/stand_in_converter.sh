#!/usr/bin/env bash
# Stands in for `cobridge --runnable` in the harness: writes the hand-written Java of the fixture
# (the class in this folder named after the source) and the runtime sources of the tree, so that
# the files runtime is checked against cobc before and apart from the generator.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../../.." && pwd)
if [ "${1:-}" = "--help" ]; then echo "  --runnable  (stand-in)"; exit 0; fi
while [ $# -gt 0 ]; do
  case "$1" in
    -i) in=$2; shift ;;
    -o) out=$2; shift ;;
  esac
  shift
done
source_file=$(ls "$in" | head -1)
stem=${source_file%.*}
class=$(echo "${stem:0:1}" | tr '[:lower:]' '[:upper:]')$(echo "${stem:1}" | tr '[:upper:]' '[:lower:]')
[ -f "$here/$class.java" ] || { echo "error: no hand-written $class.java"; exit 1; }
mkdir -p "$out/com/migrated" "$out/cobridge/runtime"
cp "$here/$class.java" "$out/com/migrated/"
cp "$repo"/runtime/cobridge/runtime/*.java "$out/cobridge/runtime/"
