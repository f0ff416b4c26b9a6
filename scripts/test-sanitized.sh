#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (no window, no benchmarks) and runs it. Every report is fatal: the
# checks abort the test that triggers them, and leaks fail at exit.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The "asan" preset: -O1 with line tables, quicker to build than the release flags,
# and every report still names its source lines.
cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
