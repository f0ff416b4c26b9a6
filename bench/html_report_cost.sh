#!/usr/bin/env bash
# What writing the HTML report adds to a batch, on the throughput benchmark's generated tree.
#
#   bash bench/html_report_cost.sh [LINES] [--runs R] [--jobs J] [--build DIR]
#
# LINES (default 213000) is the size of the tree. The batch runs R times (default 5) without and R
# times with --html-report, the two kinds taking turns so that a shared machine's load falls on
# both alike; the fastest wall time of each is compared. The goal: the report adds at most 30 %.
set -euo pipefail
cd "$(dirname "$0")/.."

lines=213000
runs=5
jobs=0
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    [0-9]*) lines=$1; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

cobridge="$build/cobridge"
generator="$build/cobridge_corpus"
for tool in "$cobridge" "$generator"; do
  [ -x "$tool" ] || { echo "missing $tool: build first (bash scripts/build.sh)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/cobridge-html-cost.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$generator" --lines "$lines" --seed 1 --out "$work/tree" >/dev/null
files=$(find "$work/tree" -type f | wc -l)
total=$(find "$work/tree" -type f -exec cat {} + | wc -l)

# run NAME [OPTIONS...]: one batch into a fresh output folder; prints its wall seconds.
run() {
  local name=$1; shift
  rm -rf "$work/out-$name" "$work/site"
  local start end
  start=$(date +%s%N)
  "$cobridge" -i "$work/tree" -o "$work/out-$name" -j "$jobs" "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }'
}

best_plain=''
best_html=''
for ((r = 0; r < runs; r++)); do
  plain=$(run plain)
  html=$(run html --html-report "$work/site")
  if [ -z "$best_plain" ] || awk -v a="$plain" -v b="$best_plain" 'BEGIN { exit !(a < b) }'; then best_plain=$plain; fi
  if [ -z "$best_html" ] || awk -v a="$html" -v b="$best_html" 'BEGIN { exit !(a < b) }'; then best_html=$html; fi
done
size=$(du -sk "$work/site" 2>/dev/null | cut -f1 || echo 0)
added=$(awk -v h="$best_html" -v p="$best_plain" 'BEGIN { printf "%.1f", (p > 0 ? (h - p) / p * 100 : 0) }')
verdict=$(awk -v a="$added" 'BEGIN { print (a <= 30 ? "ok" : "MISSED") }')
echo "HTML report cost: $files files, $total lines; best of $runs runs each, taking turns"
printf '  %-28s %8s s\n' "without the report" "$best_plain" "with --html-report" "$best_html"
printf '  %-28s %8s %%   (goal: at most 30 %%) %s\n' "added" "$added" "$verdict"
printf '  %-28s %8s MB\n' "report size" "$(awk -v k="$size" 'BEGIN { printf "%.1f", k / 1024 }')"
