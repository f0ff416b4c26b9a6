#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (no window, no benchmarks) and runs it. Every report is fatal: the
# checks abort the test that triggers them, and leaks fail at exit.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 with line tables: quicker to build than the release flags, and every report
# still names its source lines.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" -DCOBRIDGE_SANITIZE=ON \
  -DCOBRIDGE_BUILD_GUI=OFF -DCOBRIDGE_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-asan
cd build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -j "$(nproc)"
