#!/usr/bin/env bash
# Throughput of cobridge against GnuCOBOL's front end, side by side on one generated COBOL tree.
#
#   bash bench/throughput.sh [LINES] [--seed S] [--runs R] [--scaling] [--build DIR] [--tree DIR]
#
# LINES (default 1000000) is the size of the generated tree. --tree DIR measures a tree of real
# sources instead: the files below DIR that cobc -fsyntax-only accepts on their own (with DIR and
# their own folder as copybook folders), copied into a work tree. Each command runs R times (default
# 3); the fastest wall time and the largest peak memory are reported. --scaling also times cobridge
# on a tree of a tenth of the size, to check that the cost grows linearly. Needs a build with the
# bench targets (bash scripts/build.sh), cobc (Debian package gnucobol3), GNU time (package time)
# and, for the system calls per class file, strace (package strace).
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
# - cobc's start-up (one run over a minimal program, best of R) is taken off once per cobc process,
#   so that its rate is the front end's own.
set -euo pipefail
cd "$(dirname "$0")/.."

lines=1000000
seed=1
runs=3
scaling=0
build=build
real_tree=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --scaling) scaling=1; shift ;;
    --build) build=$2; shift 2 ;;
    --tree) real_tree=$2; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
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
if [ -n "$real_tree" ]; then
  # The real files cobc accepts, each checked on its own: in a batch cobc stops at the first
  # file it rejects.
  [ -d "$real_tree" ] || { echo "not a folder: $real_tree" >&2; exit 1; }
  real_tree=$(cd "$real_tree" && pwd)
  # Copybooks come along, and both tools search every folder that holds some.
  while IFS= read -r -d '' copybook; do
    relative=${copybook#"$real_tree"/}
    mkdir -p "$tree/$(dirname "$relative")"
    cp "$copybook" "$tree/$relative"
  done < <(find "$real_tree" -type f \( -iname '*.cpy' -o -iname '*.copy' \) -print0)
  copy_args=()
  if [ -d "$tree" ]; then
    while IFS= read -r folder; do copy_args+=(-I "$folder"); done \
      < <(find "$tree" -type f \( -iname '*.cpy' -o -iname '*.copy' \) -printf '%h\n' | sort -u)
  fi
  while IFS= read -r -d '' source; do
    relative=${source#"$real_tree"/}
    if cobc -fsyntax-only "${copy_args[@]}" "$source" >/dev/null 2>&1; then
      mkdir -p "$tree/$(dirname "$relative")"
      cp "$source" "$tree/$relative"
    fi
  done < <(find "$real_tree" -type f \( -name '*.cbl' -o -name '*.cob' -o -name '*.cobol' -o -name '*.CBL' \
           -o -name '*.COB' \) -print0 | sort -z)
  [ -d "$tree" ] || { echo "cobc accepts no file below $real_tree" >&2; exit 1; }
  twin=$tree
  origin="real sources from $real_tree that cobc accepts"
else
  generate "$tree" "$lines" "$twin"
  generate "$work/again" "$lines"
  diff -rq "$tree" "$work/again" >/dev/null || { echo "the corpus generator is not deterministic" >&2; exit 1; }
  rm -rf "$work/again"
  origin="generated, seed $seed"
fi
[ -n "${copy_args+x}" ] || copy_args=()
sources=(-type f \( -name '*.cbl' -o -name '*.cob' -o -name '*.cobol' -o -name '*.CBL' -o -name '*.COB' \))
files=$(find "$tree" "${sources[@]}" | wc -l)
total=$(find "$tree" "${sources[@]}" -exec cat {} + | wc -l)
cores=$(nproc)

echo "cobridge throughput benchmark"
echo "  tree:  $files files, $total lines ($origin); best of $runs runs on $cores cores"
echo

# The front-end anchor: its start-up, then the tree. Each cobc process xargs starts notes itself,
# so that the start-up is taken off once per process.
printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. EMPTY.\n' >"$work/empty.cbl"
measure cobc-start - cobc -fsyntax-only "$work/empty.cbl"
cobc_start=$wall
: >"$work/cobc.calls"
# shellcheck disable=SC2016 # $1, $0 and $@ expand in the inner shells
measure cobc - sh -c 'calls=$1 twin=$2; shift 2
  find "$twin" -type f \( -name "*.cbl" -o -name "*.cob" -o -name "*.cobol" -o -name "*.CBL" -o -name "*.COB" \) -print0 |
    xargs -0 sh -c '"'"'echo >>"$0"; exec cobc -fsyntax-only "$@"'"'"' "$calls" "$@"' sh "$work/cobc.calls" "$twin" \
  "${copy_args[@]}"
calls=$(( $(wc -l <"$work/cobc.calls") / runs ))
[ "$calls" -gt 0 ] || calls=1
cobc_wall=$(awk -v w="$wall" -v s="$cobc_start" -v n="$calls" 'BEGIN { t = w - s * n; printf "%.3f", (t > 0 ? t : w) }')
cobc_rate=$(rate "$total" "$cobc_wall")
cobc_note="batched"
[ "$status" -eq 0 ] || cobc_note="REJECTED FILES (see below): rate not comparable"
cobc_status=$status

printf '  %-30s %9s %9s %12s %9s %9s\n' "command" "wall s" "cpu s" "lines/s" "vs cobc" "peak MB"
row "cobc -fsyntax-only" "$cobc_wall" "$cpu" "$cobc_rate" "1.00" "$peak" \
  "$cobc_note; start-up ${cobc_start} s x $calls taken off"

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
    measure "$name" "$work/out" "$cobridge" -i "$tree" -o "$work/out" -j "$jobs" "${copy_args[@]}"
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
  measure rerun - "$cobridge" -i "$tree" -o "$work/out-j1" -j 1 "${copy_args[@]}"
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

# ---- System calls per class file -------------------------------------------------------------
# One traced run on one worker into an empty folder, as a first conversion: every folder below the
# output root is new. The writer's calls are those on the output tree (strace -y names the file of
# every descriptor); the others read the sources, write the console and start the process.
syscalls_per_class=''
if command -v strace >/dev/null; then
  traced="$work/strace-out"
  strace -f -y -o "$work/strace.txt" "$cobridge" -i "$tree" -o "$traced" -j 1 "${copy_args[@]}" \
    >/dev/null 2>&1 || true
  classes=$(find "$traced" -type f -name '*.java' | wc -l)
  new_folders=$(( $(find "$traced" -type d | wc -l) - 1 ))
  rm -rf "$traced"
  if [ "$classes" -gt 0 ]; then
    # Lines of the trace that are calls (not signals, exits or the resumption of a call).
    awk -v out="$traced" '$2 ~ /^[a-z_0-9]+\(/ {
        name = $2; sub(/\(.*/, "", name)
        if (index($0, out) == 0) { other++; next }
        # A folder costs its mkdir and the open that holds it for the run.
        if (name ~ /^mkdir/ || (name == "openat" && index($0, "O_DIRECTORY") > 0)) { folder++; next }
        writer[name]++; mine++
      }
      END {
        for (n in writer) printf "call %s %d\n", n, writer[n]
        printf "writer %d\nfolder %d\nother %d\n", mine, folder, other
      }' "$work/strace.txt" >"$work/strace.counts"
    writer_calls=$(awk '$1 == "writer" { print $2 }' "$work/strace.counts")
    other_calls=$(awk '$1 == "other" { print $2 }' "$work/strace.counts")
    folder_calls=$(awk '$1 == "folder" { print $2 }' "$work/strace.counts")
    syscalls_per_class=$(ratio "$writer_calls" "$classes")
    echo
    echo "system calls of a first conversion on one worker ($classes class files, $new_folders new folders):"
    printf '  %-46s %8s\n' "on the output tree, per class file" "$syscalls_per_class"
    printf '  %-46s %8s\n' "per folder (mkdir, open), per new folder" "$(ratio "$folder_calls" "$new_folders")"
    printf '  %-46s %8s\n' "all others (sources, console, start-up)" \
      "$(ratio "$other_calls" "$classes") per class file"
    awk -v c="$classes" '$1 == "call" { printf "    %-12s %6.2f per class file\n", $2, $3 / c }' \
      "$work/strace.counts" | sort -k2,2 -rn
  fi
else
  echo
  echo "system calls per class file: not measured (strace is missing: Debian package strace)"
fi

echo
echo "targets (ratios measured side by side in this run):"
single_ratio=$(ratio "$single_rate" "$cobc_rate")
printf '  %-42s %10s  %s\n' "one worker >= 10x cobc" "${single_ratio}x" "$(verdict "$single_ratio" 10 '>=')"
if [ -n "$parallel_rate" ]; then
  speedup=$(ratio "$parallel_rate" "$single_rate")
  printf '  %-42s %10s  %s\n' "-j $cores >= 1.9x one worker" "${speedup}x" "$(verdict "$speedup" 1.9 '>=')"
else
  printf '  %-42s %10s  %s\n' "-j on every core >= 1.8x single thread" "n/a" "no -j/--jobs option in this build"
fi
printf '  %-42s %10s  %s\n' "peak memory < 64 MB" "$(mb "$max_peak") MB" "$(verdict "$max_peak" 65535 '<=')"
if [ -n "$syscalls_per_class" ]; then
  # All calls on the output tree against 5 per class file plus one per new folder.
  budget=$(awk -v w="$writer_calls" -v f="$folder_calls" -v c="$classes" -v n="$new_folders" \
    'BEGIN { printf "%.2f", (w + f) / (5 * c + n) }')
  printf '  %-42s %10s  %s\n' "system calls <= 5 per class file + 1/folder" "${budget}x" \
    "$(verdict "$budget" 1 '<=') of the budget ($writer_calls + $folder_calls calls, $classes files, $new_folders folders)"
fi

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
write_share=''
if [ -x "$build/stage_profile" ]; then
  "$build/stage_profile" "$tree" --runs "$runs" >"$work/stages.txt"
  sed 's/^/  /' "$work/stages.txt"
  write_share=$(awk '$1 == "write" { print $3 }' "$work/stages.txt")
else
  echo "  not measured: $build/stage_profile is not built yet"
fi

echo
echo "summary: cobridge ${single_rate} lines/s on one worker, cobc -fsyntax-only ${cobc_rate} lines/s" \
  "(start-up taken off), ratio ${single_ratio}x; write stage ${write_share:-n/a} of the time;" \
  "${syscalls_per_class:-n/a} system calls per class file"
# ----------------------------------------------------------------------------------------------

if [ "$cobc_status" -ne 0 ]; then
  echo
  echo "cobc rejected some files (first messages):"
  grep -m 10 'error' "$work/cobc.err" | sed 's/^/  /' || true
fi
