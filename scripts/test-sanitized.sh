#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (no window, no benchmarks) and runs it. Every report is fatal: the
# checks abort the test that triggers them, and leaks fail at exit.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/configure-asan.sh
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
