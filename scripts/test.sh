#!/usr/bin/env bash
# Installs the dependencies, builds and runs the whole test suite; then runs it
# again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and
# gives each fuzz target a short run (build-fuzz/). Any failure or sanitizer
# report fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
bash scripts/test-sanitized.sh
bash scripts/fuzz.sh 15
