#!/usr/bin/env bash
# Throughput of cobridge against GnuCOBOL's front end, side by side on one generated COBOL tree.
#
#   bash bench/throughput.sh [LINES] [--seed S] [--runs R] [--scaling] [--build DIR]
#
# LINES (default 1000000) is the size of the generated tree. Each command runs R times (default 3);
# the fastest wall time and the largest peak memory are reported. --scaling also times cobridge on a
# tree of a tenth of the size, to check that the cost grows linearly. Needs a build with the bench
# targets (bash scripts/build.sh), cobc (Debian package gnucobol3) and GNU time (package time).
#
# Fairness of the cobc anchor:
# - cobc gets all files on one command line (through xargs; normally a single process), because
#   cobridge also converts the whole tree in one process: both pay process start-up once, and the
#   ratio compares front-end work. One cobc process per file would add its start-up (about 10 ms)
#   to every file and flatter cobridge.
# - cobc reads the generator's twin tree, where every EXEC block is turned into comment lines (with
#   a CONTINUE where the block was a statement). Without a precompiler cobc rejects EXEC blocks, and
#   in a batch it stops at the first rejected file. The twin has the same files and the same number
#   of lines; the programs without EXEC blocks are byte for byte the same.
set -euo pipefail
cd "$(dirname "$0")/.."

lines=1000000
seed=1
runs=3
scaling=0
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --scaling) scaling=1; shift ;;
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    [0-9]*) lines=$1; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

cobridge="$build/cobridge"
generator="$build/cobridge_corpus"
for tool in "$cobridge" "$generator"; do
  [ -x "$tool" ] || { echo "missing $tool: build first (bash scripts/build.sh)" >&2; exit 1; }
done
command -v cobc >/dev/null || { echo "missing cobc (Debian package gnucobol3)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/cobridge-throughput.XXXXXX")
trap 'rm -rf "$work"' EXIT

# generate DIR LINES [TWIN]: writes a tree and checks that the generator is deterministic.
generate() {
  local dir=$1 size=$2 twin=${3:-}
  if [ -n "$twin" ]; then
    "$generator" --lines "$size" --seed "$seed" --out "$dir" --cobc-twin "$twin" >/dev/null
  else
    "$generator" --lines "$size" --seed "$seed" --out "$dir" >/dev/null
  fi
}

# measure NAME OUT COMMAND...: runs COMMAND $runs times and sets the globals wall (best seconds), cpu
# (user+system seconds of that run), peak (largest resident set in KB) and status (exit status of the
# last run). Output goes to $work/NAME.out/.err. OUT, when not "-", is made empty before each run by
# moving what is there aside (into old/ beside it, removed at exit) rather than deleting it: a file
# system creates files more slowly right after many were deleted, which would slow every later run.
old=0
measure() {
  local name=$1 out=$2; shift 2
  wall='' cpu='' peak=0 status=0
  local r start end seconds
  for ((r = 0; r < runs; r++)); do
    if [ "$out" != - ] && [ -e "$out" ]; then
      mkdir -p "$(dirname "$out")/old"
      mv "$out" "$(dirname "$out")/old/$((old += 1))"
    fi
    start=$(date +%s%N)
    status=0
    /usr/bin/time -f '%M %U %S' -o "$work/$name.time" "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    end=$(date +%s%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    read -r kb user sys < <(tail -n 1 "$work/$name.time")
    if [ -z "$wall" ] || awk -v s="$seconds" -v w="$wall" 'BEGIN { exit !(s < w) }'; then
      wall=$seconds
      cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
    fi
    if [ "$kb" -gt "$peak" ]; then peak=$kb; fi
  done
}

rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.0f", (s > 0 ? n / s : 0) }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
verdict() { awk -v v="$1" -v t="$2" -v op="$3" 'BEGIN { ok = (op == ">=" ? v >= t : v <= t); print (ok ? "ok" : "MISSED") }'; }

row() {  # row LABEL WALL CPU RATE RATIO PEAK_KB NOTE
  printf '  %-30s %9s %9s %12s %8sx %9s  %s\n' "$1" "$2" "$3" "$4" "$5" "$(mb "$6")" "$7"
}

tree="$work/tree"
twin="$work/twin"
generate "$tree" "$lines" "$twin"
generate "$work/again" "$lines"
diff -rq "$tree" "$work/again" >/dev/null || { echo "the corpus generator is not deterministic" >&2; exit 1; }
rm -rf "$work/again"
files=$(find "$tree" -type f | wc -l)
total=$(find "$tree" -type f -exec cat {} + | wc -l)
cores=$(nproc)

echo "cobridge throughput benchmark"
echo "  tree:  $files files, $total lines (seed $seed); best of $runs runs on $cores cores"
echo

# The front-end anchor.
# shellcheck disable=SC2016 # $1 expands in the inner shell
measure cobc - sh -c 'find "$1" -type f -print0 | xargs -0 cobc -fsyntax-only' sh "$twin"
cobc_wall=$wall
cobc_rate=$(rate "$total" "$wall")
cobc_note="batched"
[ "$status" -eq 0 ] || cobc_note="REJECTED FILES (see below): rate not comparable"
cobc_status=$status

printf '  %-30s %9s %9s %12s %9s %9s\n' "command" "wall s" "cpu s" "lines/s" "vs cobc" "peak MB"
row "cobc -fsyntax-only" "$cobc_wall" "$cpu" "$cobc_rate" "1.00" "$peak" "$cobc_note"

# cobridge, single thread and on every core when the build has the jobs option.
if "$cobridge" --help 2>&1 | grep -q -- '--jobs'; then
  configurations=("1")
  if [ "$cores" -gt 1 ]; then configurations+=("$cores"); fi
else
  configurations=("")
fi
single_rate=''
parallel_rate=''
max_peak=0
for jobs in "${configurations[@]}"; do
  # Every configuration writes to the same folder, so that their console output can be compared.
  if [ -n "$jobs" ]; then
    label="cobridge -j $jobs"
    name="j$jobs"
    measure "$name" "$work/out" "$cobridge" -i "$tree" -o "$work/out" -j "$jobs"
  else
    label="cobridge (one thread)"
    name=single
    measure "$name" "$work/out" "$cobridge" -i "$tree" -o "$work/out"
  fi
  mv "$work/out" "$work/out-$name"
  note=""
  [ "$status" -eq 0 ] || note="exit status $status: $(grep -c '\[ERROR\]' "$work/$name.out" || true) files failed"
  this_rate=$(rate "$total" "$wall")
  row "$label" "$wall" "$cpu" "$this_rate" "$(ratio "$this_rate" "$cobc_rate")" "$peak" "$note"
  if [ "$peak" -gt "$max_peak" ]; then max_peak=$peak; fi
  if [ -z "$single_rate" ]; then single_rate=$this_rate; single_wall=$wall; else parallel_rate=$this_rate; fi
done

# A re-run over the output of the first configuration, as when a team tunes its conversion: class
# files whose text is unchanged are left alone.
if [ -n "${configurations[0]}" ]; then
  measure rerun - "$cobridge" -i "$tree" -o "$work/out-j1" -j 1
  rerun_rate=$(rate "$total" "$wall")
  row "cobridge -j 1, re-run" "$wall" "$cpu" "$rerun_rate" "$(ratio "$rerun_rate" "$cobc_rate")" "$peak" \
    "over its own earlier output"
  if [ "$peak" -gt "$max_peak" ]; then max_peak=$peak; fi
fi

if [ -n "$parallel_rate" ]; then
  if diff -rq "$work/out-j1" "$work/out-j$cores" >/dev/null && cmp -s "$work/j1.out" "$work/j$cores.out" \
     && cmp -s "$work/j1.err" "$work/j$cores.err"; then
    echo "  -j 1 and -j $cores: identical output files, standard output and standard error"
  else
    echo "  -j 1 and -j $cores: OUTPUT DIFFERS"
  fi
fi

echo
echo "targets (ratios measured side by side in this run):"
single_ratio=$(ratio "$single_rate" "$cobc_rate")
printf '  %-42s %10s  %s\n' "single thread >= 30x cobc" "${single_ratio}x" "$(verdict "$single_ratio" 30 '>=')"
if [ -n "$parallel_rate" ]; then
  speedup=$(ratio "$parallel_rate" "$single_rate")
  printf '  %-42s %10s  %s\n' "-j $cores >= 1.8x single thread" "${speedup}x" "$(verdict "$speedup" 1.8 '>=')"
else
  printf '  %-42s %10s  %s\n' "-j on every core >= 1.8x single thread" "n/a" "no -j/--jobs option in this build"
fi
printf '  %-42s %10s  %s\n' "peak memory < 64 MB" "$(mb "$max_peak") MB" "$(verdict "$max_peak" 65535 '<=')"

if [ "$scaling" -eq 1 ]; then
  small=$((lines / 10))
  generate "$work/small" "$small"
  small_lines=$(find "$work/small" -type f -exec cat {} + | wc -l)
  if [ -n "${configurations[0]}" ]; then
    measure small "$work/out" "$cobridge" -i "$work/small" -o "$work/out" -j 1
  else
    measure small "$work/out" "$cobridge" -i "$work/small" -o "$work/out"
  fi
  growth=$(awk -v big="$single_wall" -v little="$wall" -v n="$total" -v m="$small_lines" \
    'BEGIN { printf "%.2f", (little > 0 ? (big / little) * (10 * m / n) : 0) }')
  printf '  %-42s %10s  %s\n' "10x the lines take <= 11x the time" "${growth}x" \
    "$(verdict "$growth" 11 '<=') ($small_lines lines: $wall s, $total lines: $single_wall s)"

  # The same check with the output in memory (tmpfs), when there is room: it separates cobridge's own
  # cost from the disk file system's, whose cost per new file grows with the number of files in a
  # folder and on the disk.
  shm=/dev/shm
  need_kb=$((lines / 2))  # generously 500 bytes of Java per line
  if [ -n "${configurations[0]}" ] && [ -d "$shm" ] && [ -w "$shm" ] \
     && [ "$(df -Pk "$shm" | awk 'NR == 2 { print $4 }')" -gt "$need_kb" ]; then
    memory=$(mktemp -d "$shm/cobridge-throughput.XXXXXX")
    trap 'rm -rf "$work" "$memory"' EXIT
    measure small-memory "$memory/out" "$cobridge" -i "$work/small" -o "$memory/out" -j 1
    small_memory_wall=$wall
    measure big-memory "$memory/out" "$cobridge" -i "$tree" -o "$memory/out" -j 1
    rm -rf "$memory"
    growth=$(awk -v big="$wall" -v little="$small_memory_wall" -v n="$total" -v m="$small_lines" \
      'BEGIN { printf "%.2f", (little > 0 ? (big / little) * (10 * m / n) : 0) }')
    printf '  %-42s %10s  %s\n' "  the same, output in memory (tmpfs)" "${growth}x" \
      "$(verdict "$growth" 11 '<=') ($small_lines lines: $small_memory_wall s, $total lines: $wall s)"
  fi
fi

# ---- Per-stage times of cobridge -------------------------------------------------------------
# Stages: read and decode, normalise and parse, detect, transform, render, write. The in-process
# profiler (build/stage_profile) runs the per-file pipeline of one thread over the same tree and
# keeps the fastest time of each stage over the runs.
echo
echo "per-stage times of cobridge (read and decode, normalise and parse, detect, transform, render, write):"
if [ -x "$build/stage_profile" ]; then
  "$build/stage_profile" "$tree" --runs "$runs" | sed 's/^/  /'
else
  echo "  not measured: $build/stage_profile is not built yet"
fi
# ----------------------------------------------------------------------------------------------

if [ "$cobc_status" -ne 0 ]; then
  echo
  echo "cobc rejected some files (first messages):"
  grep -m 10 'error' "$work/cobc.err" | sed 's/^/  /' || true
fi
