#!/usr/bin/env bash
# Builds the libFuzzer targets in build-asan/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), replays the kept regression inputs, and runs each
# target for SECONDS (default 60) on its corpus in build-asan/corpus/<target>,
# which is seeded on first use and grows from run to run.
#
#   scripts/fuzz.sh [--no-build] [SECONDS] [TARGET...]
#
# A crash, leak, sanitizer report or hang (an input running longer than 10 s)
# ends the script with a failure; the input is left in build-asan/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=true
if [ "${1:-}" = "--no-build" ]; then
  build=false
  shift
fi
seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_pipeline fuzz_exec fuzz_converters fuzz_command_line fuzz_casing)

if $build; then
  bash scripts/configure-asan.sh
  # Two compile jobs by default: the machine is shared.
  cmake --build build-asan -j "${FUZZ_JOBS:-2}" --target "${targets[@]}"
  # Inputs that once failed are replayed first; the folders are empty until one is kept.
  if compgen -G 'fuzz/regressions/*/*' >/dev/null; then
    (cd build-asan && ctest --output-on-failure -R '_regressions$')
  fi
fi

# Seeded again when a target has no seeds yet (one added since the last seeding).
for target in "${targets[@]}"; do
  [ -d build-asan/seeds/"$target" ] || { bash scripts/fuzz-seeds.sh build-asan/seeds >/dev/null; break; }
done
for target in "${targets[@]}"; do
  corpus="build-asan/corpus/$target"
  artifacts="build-asan/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: ${seconds}s"
  # Leak checks stay on; -rss_limit_mb keeps one input from taking the machine.
  set +e
  build-asan/"$target" "$corpus" build-asan/seeds/"$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" \
    >"build-asan/$target.log" 2>&1
  status=$?
  set -e
  grep -E '^(#[0-9]+.*(INITED|DONE)|stat::number_of_executed_units|SUMMARY)' "build-asan/$target.log" || true
  [ "$status" -eq 0 ] || tail -n 60 "build-asan/$target.log"
  [ "$status" -eq 0 ] || { echo "$target failed (status $status); inputs in $artifacts"; exit 1; }
done
