#!/usr/bin/env bash
# Installs the dependencies, builds, and converts the bundled examples/ tree into out/examples-java.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
./build/cobridge -i examples -o out/examples-java
