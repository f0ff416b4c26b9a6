#!/usr/bin/env bash
# Whole-tree identity check for changes that must not change what cobridge writes.
#
#   bash bench/identity_check.sh REFERENCE_BINARY [CANDIDATE_BINARY] [--lines N] [--seed S] [--tree DIR]...
#
# Converts examples/ and a generated tree of N lines (default 200000) with both binaries
# (the candidate defaults to build/cobridge), at -j 1 and -j 2, with and without -I, and
# compares every output file, standard output, standard error and exit status byte for byte.
# Each --tree DIR adds a tree of real sources, converted with -I DIR.
# Build the reference from the commit the change starts from, for instance with
#   git worktree add /tmp/ref <commit> && bash /tmp/ref/scripts/build.sh
# Exits 0 when everything is identical, 1 on the first difference (and names it).
set -euo pipefail
cd "$(dirname "$0")/.."

reference=""
candidate=build/cobridge
lines=200000
seed=1
trees=()
while [ $# -gt 0 ]; do
  case "$1" in
    --lines) lines=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --tree) trees+=("$2"); shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) if [ -z "$reference" ]; then reference=$1; else candidate=$1; fi; shift ;;
  esac
done
[ -n "$reference" ] || { sed -n '2,12p' "$0" >&2; exit 2; }
for tool in "$reference" "$candidate" build/cobridge_corpus; do
  [ -x "$tool" ] || { echo "missing $tool" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/cobridge-identity.XXXXXX")
trap 'rm -rf "$work"' EXIT
build/cobridge_corpus --lines "$lines" --seed "$seed" --out "$work/tree" >/dev/null

# run NAME BINARY ARGS...: converts into $work/NAME, keeping stdout, stderr and the status.
run() {
  local name=$1 binary=$2; shift 2
  local status=0
  "$binary" -o "$work/$name/out" "$@" >"$work/$name.stdout" 2>"$work/$name.stderr" || status=$?
  echo "$status" >"$work/$name.status"
}

failed=0
# compare LABEL ARGS...: the same run with both binaries must leave the same traces.
compare() {
  local label=$1; shift
  run ref "$reference" "$@"
  run new "$candidate" "$@"
  # The output folder's name shows in the console lines; both runs use one of the same length.
  sed -i "s#$work/ref/out#OUT#g" "$work/ref.stdout" "$work/ref.stderr"
  sed -i "s#$work/new/out#OUT#g" "$work/new.stdout" "$work/new.stderr"
  local what
  for what in stdout stderr status; do
    if ! cmp -s "$work/ref.$what" "$work/new.$what"; then
      echo "DIFFERENT $label: $what"
      diff "$work/ref.$what" "$work/new.$what" | head -n 20
      failed=1
    fi
  done
  if ! diff -r "$work/ref/out" "$work/new/out" >"$work/tree.diff" 2>&1; then
    echo "DIFFERENT $label: output files"
    head -n 40 "$work/tree.diff"
    failed=1
  fi
  [ $failed = 1 ] || echo "identical: $label"
  rm -rf "$work/ref" "$work/new"
}

compare "examples -j 1" -i examples -j 1
compare "examples -j 2" -i examples -j 2
compare "examples -j 1 -I examples" -i examples -j 1 -I examples
compare "$lines-line tree -j 1" -i "$work/tree" -j 1
compare "$lines-line tree -j 2" -i "$work/tree" -j 2
compare "$lines-line tree -j 2 --no-services --no-bigdecimal" -i "$work/tree" -j 2 --no-services --no-bigdecimal
for tree in "${trees[@]}"; do
  compare "$tree -j 2 -I" -i "$tree" -j 2 -I "$tree"
done
exit $failed
