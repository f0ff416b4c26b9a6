#!/usr/bin/env bash
# The files runtime against cobc: the fixtures of tests/runnable/programs that have a hand-written
# translation here run as COBOL and as Java; every one must behave the same. Status 77 (skipped)
# without cobc or a JDK, or while the runtime core is not in the tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../../../.." && pwd)
[ -f "$repo/runtime/cobridge/runtime/Storage.java" ] || { echo "runtime core missing: skipped"; exit 77; }
only=()
for java in "$here"/*.java; do
  name=$(basename "$java" .java)
  only+=(--only "$(grep -il "program-id\. *$name" "$repo"/tests/runnable/programs/*/*.cbl | head -1 | xargs dirname | xargs basename)")
done
exec python3 "$repo/scripts/equivalence.py" --skip-missing-tools --require-all --cobridge "$here/stand_in_converter.sh" \
  "${only[@]}" "$repo/tests/runnable/programs"
