#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds the executable
# and the window only, converts the bundled examples/ tree into out/examples-java and
# writes the HTML report of that run into out/examples-report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --build-only
# No tests or benchmarks: they need the test packages and most of the build time.
# The window is built when Qt is there. scripts/build.sh turns them back on.
bash scripts/build.sh -DCOBRIDGE_BUILD_TESTS=OFF -DCOBRIDGE_BUILD_BENCH=OFF

java_dir=out/examples-java
report_dir=out/examples-report
./build/cobridge -i examples -o "$java_dir" --html-report "$report_dir"
echo
echo "Java sources: $PWD/$java_dir"
echo "HTML report:  $PWD/$report_dir/index.html"
