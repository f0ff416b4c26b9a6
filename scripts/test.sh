#!/usr/bin/env bash
# Installs the dependencies and builds; runs the whole test suite under
# AddressSanitizer and UndefinedBehaviorSanitizer and gives each fuzz target of
# the same build a short run (build-asan/), and runs the whole suite on the
# normal build last, so that its summary ends the output. Any failure or
# sanitizer report fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/test-sanitized.sh
bash scripts/fuzz.sh --no-build 15
ctest --preset default -j "$(nproc)"
